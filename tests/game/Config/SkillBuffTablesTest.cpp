// Hero skill upgrade, stat buff, damage-over-time buff, projectile, explosion and event skill buff tables.
#include <gtest/gtest.h>

#include "GameTableTestSupport.h"
#include "game/Config/ConfigBuffDPS.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigExplosion.h"
#include "game/Config/ConfigHeroSkillBuff.h"
#include "game/Config/ConfigProjectile.h"

using namespace Vantor;
using gametables::LogCapture;
using gametables::TableText;

TEST(ConfigHeroSkillBuff, AllColumnsInOrder) {
    ConfigHeroSkillBuff table;
    // Columns are read by position and the header text is not used. The numbers all differ, so two
    // swapped numeric columns cannot pass unnoticed.
    table.LoadFromString(
        TableText({"GunExplosion|SkillGun|3|0.1|0.2|MortarExplosion|0.3|0.4|5|6|Burn|Slow|0.7|Bullet|8|0.9|"
                   "Freeze|1.1|1.2"}));
    const ConfigHeroSkillBuffRecord* r = table.GetById(HeroSkillBuffId::GunExplosion);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->SkillId, HeroSkillId::SkillGun);
    EXPECT_EQ(r->Stackable, 3);
    EXPECT_FLOAT_EQ(r->ProjectileDmgBonus, 0.1f);
    EXPECT_FLOAT_EQ(r->ProjectileDuration, 0.2f);
    EXPECT_EQ(r->ExplosionAdd, ExplosionId::MortarExplosion);
    EXPECT_FLOAT_EQ(r->ExplosionDmgBonus, 0.3f);
    EXPECT_FLOAT_EQ(r->ExplosionRangeBonus, 0.4f);
    EXPECT_EQ(r->ProjectileCountBonus, 5);
    EXPECT_EQ(r->Penetration, 6);
    EXPECT_EQ(r->ExplosionBuffAdd, BuffId::Burn);
    EXPECT_EQ(r->ProjectileBuffAdd, BuffId::Slow);
    EXPECT_FLOAT_EQ(r->KnockbackBonus, 0.7f);
    EXPECT_EQ(r->ProjectileChildId, ProjectileId::Bullet);
    EXPECT_EQ(r->ProjectileChildAdd, 8);
    EXPECT_FLOAT_EQ(r->ProjectileChildDmgBonus, 0.9f);
    EXPECT_EQ(r->DmgBuffId, BuffId::Freeze);
    EXPECT_FLOAT_EQ(r->DmgBuffBonus, 1.1f);
    EXPECT_FLOAT_EQ(r->DmgBuffDurAdd, 1.2f);
    // A valid id that has no row gives null, not a default record.
    EXPECT_EQ(table.GetById(HeroSkillBuffId::GunDmgBonus), nullptr);
}

TEST(ConfigHeroSkillBuff, EmptyEnumCellsReadAsSmallestMember) {
    ConfigHeroSkillBuff table;
    // All the enum cells are empty, the id included, and the numeric cells are 0. The size check
    // below shows that such a row is loaded and not refused.
    table.LoadFromString(TableText({"||0|0|0||0|0|0|0|||0||0|0||0|0"}));
    ASSERT_EQ(table.Records().size(), 1u);
    // The empty id cell reads as None, so the row is filed under None and can be found there.
    const ConfigHeroSkillBuffRecord* r = table.GetById(HeroSkillBuffId::None);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->SkillId, HeroSkillId::None);
    EXPECT_EQ(r->ExplosionAdd, ExplosionId::None);
    EXPECT_EQ(r->ExplosionBuffAdd, BuffId::None);
    // ProjectileId's None is -1, so an empty child cell names a real projectile.
    EXPECT_EQ(r->ProjectileChildId, ProjectileId::LightningDischarge);
}

TEST(ConfigBuffTables, StatAndDpsColumnsAndBothLookups) {
    ConfigBuffStat stat;
    // The bonuses rise in steps of 0.1 so that each column can be told apart, and SpeedBonus is
    // negative to show that the sign survives. The Burn row ends in "|", which leaves an empty
    // last cell for the effect.
    stat.LoadFromString(TableText(
        {"FireDmgBonus|Survivor|2|5.5|0.1|0.2|0.3|0.4|0.5|-0.6|Burning", "Burn|Hero|0|1|0|0|0|0|0|0|"}));
    const ConfigBuffStatRecord* s = stat.GetId(BuffId::FireDmgBonus);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Target, BuffTarget::Survivor);
    EXPECT_EQ(s->Stackable, 2);
    EXPECT_FLOAT_EQ(s->Duration, 5.5f);
    EXPECT_FLOAT_EQ(s->DmgBonus, 0.1f);
    EXPECT_FLOAT_EQ(s->PhysDmgBonus, 0.2f);
    EXPECT_FLOAT_EQ(s->FireDmgBonus, 0.3f);
    EXPECT_FLOAT_EQ(s->IceDmgBonus, 0.4f);
    EXPECT_FLOAT_EQ(s->LightningDmgBonus, 0.5f);
    EXPECT_FLOAT_EQ(s->SpeedBonus, -0.6f);
    EXPECT_EQ(s->EffectId, VisualEffectId::Burning);
    EXPECT_EQ(stat.GetId(BuffId::Slow), nullptr);

    ConfigBuffDPS dps;
    // Burn also has a row in the stat table above. The two tables are loaded and searched
    // separately, so neither row replaces the other.
    dps.LoadFromString(TableText({"Burn|1|3|0.25|2|Fire|Burning"}));
    const ConfigBuffDPSRecord* d = dps.GetId(BuffId::Burn);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Stackable, 1);
    EXPECT_FLOAT_EQ(d->Duration, 3.f);
    EXPECT_FLOAT_EQ(d->DamageFactor, 0.25f);
    EXPECT_FLOAT_EQ(d->DPS, 2.f);
    EXPECT_EQ(d->Element, DamageElement::Fire);
    EXPECT_EQ(d->Effect, VisualEffectId::Burning);
    // A buff with rows in both tables is found in both; callers ask ConfigBuffDPS first.
    EXPECT_NE(stat.GetId(BuffId::Burn), nullptr);
    // FireDmgBonus has a row only in the stat table, so null here tells a caller to look there
    // next.
    EXPECT_EQ(dps.GetId(BuffId::FireDmgBonus), nullptr);
}

TEST(ConfigProjectile, ColumnsAndBooleanForms) {
    ConfigProjectile table;
    // The last three cells of each row are flags. Between them the rows try "TRUE", "True",
    // "false", "1", "0" and " False " with blanks, all of which are accepted whatever the letter
    // case.
    table.LoadFromString(TableText({
        "Mortar|MortarExplosion|2.5|3|IceBullet|4|0.5|1.5|Slow|Freeze|0.25|Burn|Burning|2|TRUE|false|1",
        "Bullet|None|1|0|None|0|0|1|None|None|0|None|None|0| False |0|True",
        "Cyclone||1|0||0|0|1|||0|||0|yes|0|0",  // "yes" is no boolean: the row is refused
    }));
    // Three rows went in and two are kept. A refused row is left out as a whole and does not undo
    // the rows read before it.
    ASSERT_EQ(table.Records().size(), 2u);
    const ConfigProjectileRecord* m = table.GetById(ProjectileId::Mortar);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ExplosionId, ExplosionId::MortarExplosion);
    EXPECT_FLOAT_EQ(m->TimeLife, 2.5f);
    EXPECT_EQ(m->Penetration, 3);
    EXPECT_EQ(m->ChildId, ProjectileId::IceBullet);
    EXPECT_EQ(m->ChildCount, 4);
    EXPECT_FLOAT_EQ(m->KnockBack, 0.5f);
    EXPECT_FLOAT_EQ(m->InstantDmg, 1.5f);
    EXPECT_EQ(m->InstantBuffId, BuffId::Slow);
    EXPECT_EQ(m->InstantEffectId, VisualEffectId::Freeze);
    EXPECT_FLOAT_EQ(m->DPSDmg, 0.25f);
    EXPECT_EQ(m->DPSBuffId, BuffId::Burn);
    EXPECT_EQ(m->DPSEffectId, VisualEffectId::Burning);
    EXPECT_FLOAT_EQ(m->DPS, 2.f);
    EXPECT_TRUE(m->DealDPS);
    EXPECT_FALSE(m->DealCol);
    EXPECT_TRUE(m->DealEnd);

    const ConfigProjectileRecord* b = table.GetById(ProjectileId::Bullet);
    ASSERT_NE(b, nullptr);
    // The cell spells out "None", which gives the real None member. As the ConfigHeroSkillBuff
    // test shows, an empty ProjectileId cell reads as LightningDischarge instead, so a row without
    // a child should name None.
    EXPECT_EQ(b->ChildId, ProjectileId::None);
    EXPECT_FALSE(b->DealDPS);
    EXPECT_FALSE(b->DealCol);
    EXPECT_TRUE(b->DealEnd);
    // The refused row must not be reachable by id either.
    EXPECT_EQ(table.GetById(ProjectileId::Cyclone), nullptr);
}

TEST(ConfigExplosion, ColumnsInOrder) {
    ConfigExplosion table;
    // "Freeze" stands in two neighbouring cells on purpose: the first is read as a BuffId and the
    // second as a VisualEffectId. The last two cells are the flags DealInstant and DealDPS, set to
    // 1 and 0 so that a swap would show.
    table.LoadFromString(TableText({"IceBallExplosion|0.5|2|Freeze|Freeze|0.1|Slow|Paralyze|4|1|0"}));
    const ConfigExplosionRecord* e = table.GetById(ExplosionId::IceBallExplosion);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->LifeTime, 0.5f);
    EXPECT_FLOAT_EQ(e->InstantDmg, 2.f);
    EXPECT_EQ(e->InstantBuffId, BuffId::Freeze);
    EXPECT_EQ(e->InstantEffectId, VisualEffectId::Freeze);
    EXPECT_FLOAT_EQ(e->DPSDmg, 0.1f);
    EXPECT_EQ(e->DPSBuffId, BuffId::Slow);
    EXPECT_EQ(e->DPSEffectId, VisualEffectId::Paralyze);
    EXPECT_FLOAT_EQ(e->DPS, 4.f);
    EXPECT_TRUE(e->DealInstant);
    EXPECT_FALSE(e->DealDPS);
    EXPECT_EQ(table.GetById(ExplosionId::None), nullptr);
}

TEST(ConfigEventSkillBuff, ColumnsAndDuplicateIdKeepsFirst) {
    ConfigEventSkillBuff table;
    LogCapture log;
    // The third row repeats the id of the first with other values in all its cells, so each check
    // below also proves that nothing was overwritten.
    table.LoadFromString(TableText({"GunExplosion|Boom|Legendary|HeroSkillBuff|Adds a blast|GunDmgBonus|2|1",
                                    "GunDmgBonus|Sharp|Common|Buff|More damage||1|0",
                                    "GunExplosion|Second|Mythical|Skill|x|None|9|9"}));
    // Only the start of the message is compared, so the rest of its text can change without
    // breaking this test.
    EXPECT_TRUE(log.HasErrorStartingWith("Trung id: "));
    const ConfigEventSkillBuffRecord* r = table.GetById(EventBuffId::GunExplosion);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name, "Boom");
    EXPECT_EQ(r->Rarity, EventBuffRarity::Legendary);
    EXPECT_EQ(r->Type, EventBuffType::HeroSkillBuff);
    EXPECT_EQ(r->Description, "Adds a blast");
    // A requirement is itself an EventBuffId, so it can point to another row of this table, here
    // the second one.
    EXPECT_EQ(r->RequiredSkillBuff, EventBuffId::GunDmgBonus);
    EXPECT_EQ(r->RequiredChapter, 2);
    EXPECT_EQ(r->RequiredSurvivor, 1);
    ASSERT_NE(table.GetById(EventBuffId::GunDmgBonus), nullptr);
    // The second row leaves this cell empty, and for EventBuffId that reads as None, meaning that
    // no other buff is named.
    EXPECT_EQ(table.GetById(EventBuffId::GunDmgBonus)->RequiredSkillBuff, EventBuffId::None);
}
