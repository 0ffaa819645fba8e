// Game enumerations: fixed numbers with their gaps, names as text keys, name round-trips.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigCell.h"

using namespace Vantor;

namespace {

// Checks that enumeration members keep their exact numbers, names and counts, and that converting
// between member and name works in both directions. One helper compares chosen members with a
// written table, and another walks a whole enumeration looking for failed conversions and
// duplicates. The last test treats several enumerations as linked, parsing the names of one as
// members of another. Adding, renaming or renumbering a member can therefore fail here even though
// everything compiles, and related enumerations have to be changed together.
template <class E>
struct NameValue {
    E value;
    int32_t number;
    const char* name;
};

// Checks only the members it is given, so a table should list those next to gaps and at block
// borders, where a shift would show. Members left out go unnoticed here.
template <class E>
void CheckTable(std::initializer_list<NameValue<E>> rows) {
    for (const auto& r : rows) {
        EXPECT_EQ(static_cast<int32_t>(r.value), r.number) << r.name;
        EXPECT_EQ(engine::EnumName(r.value), r.name);
        // The parse gives an optional, and an empty one never equals a value, so an unknown name
        // fails here too.
        EXPECT_EQ(engine::EnumParse<E>(r.name), r.value) << r.name;
    }
}

// Every member's name reads back to the member, and no two members share a name or a number.
template <class E>
void CheckRoundTrip(size_t expectedCount) {
    auto entries = engine::EnumEntries<E>();
    // The count catches members added or removed, which the loop alone would accept.
    EXPECT_EQ(entries.size(), expectedCount) << engine::ShortTypeName<E>();
    std::set<std::string_view> names;
    std::set<int32_t> numbers;
    for (const auto& e : entries) {
        EXPECT_EQ(engine::EnumParse<E>(engine::EnumName(e.value)), e.value) << e.name;
        // Inserting into a set reports false for a value already there, which exposes a repeated
        // name here and a repeated number below.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(numbers.insert(static_cast<int32_t>(e.value)).second) << e.name;
    }
}

}  // namespace

// ProjectileId::None is -1, so its underlying type has to be signed.
static_assert(sizeof(SFXName) == 4 && std::is_signed_v<std::underlying_type_t<ProjectileId>>);

// Several rows sit on both sides of a gap: SFXName goes from 48 to 50, ProjectileId from 4 to 6
// and ExplosionId from 1 to 3. Closing such a gap would renumber everything after it.
TEST(GameEnums, NumbersAndGaps) {
    CheckTable<SFXName>({{SFXName::None, 0, "None"},
                         {SFXName::bg_menu, 41, "bg_menu"},
                         {SFXName::bg_battle_chapter3, 47, "bg_battle_chapter3"},
                         {SFXName::character_run1, 48, "character_run1"},
                         {SFXName::character_run2, 50, "character_run2"},
                         {SFXName::sfx_spin, 53, "sfx_spin"}});
    CheckTable<ProjectileId>({{ProjectileId::None, -1, "None"},
                              {ProjectileId::LightningDischarge, 3, "LightningDischarge"},
                              {ProjectileId::Flamethrower, 4, "Flamethrower"},
                              {ProjectileId::Mortar, 6, "Mortar"},
                              {ProjectileId::IceBall, 14, "IceBall"}});
    CheckTable<ExplosionId>({{ExplosionId::MortarExplosion, 1, "MortarExplosion"},
                             {ExplosionId::ThermoBombExplosion, 3, "ThermoBombExplosion"},
                             {ExplosionId::IceBallExplosion, 6, "IceBallExplosion"}});
    CheckTable<EquipmentType>({{EquipmentType::None, -1, "None"},
                               {EquipmentType::Helmet, 0, "Helmet"},
                               {EquipmentType::Shoes, 5, "Shoes"}});
    CheckTable<BuffTarget>({{BuffTarget::None, -1, "None"}, {BuffTarget::All, 0, "All"}});
    CheckTable<EventBuffRarity>({{EventBuffRarity::Common, 1, "Common"},
                                 {EventBuffRarity::Legendary, 5, "Legendary"},
                                 {EventBuffRarity::Mythical, 7, "Mythical"}});
    CheckTable<SurvivorRarity>({{SurvivorRarity::Common, 1, "Common"}, {SurvivorRarity::Rare, 3, "Rare"}});
    CheckTable<EnemyId>(
        {{EnemyId::Boss2, 9, "Boss2"}, {EnemyId::Zombie6, 10, "Zombie6"}, {EnemyId::Boss6, 29, "Boss6"}});
    // EventBuffId repeats HeroSkillBuffId's numbers, then the unlocks and the damage buffs.
    CheckTable<EventBuffId>({{EventBuffId::CCDmgBuffBonus, 36, "CCDmgBuffBonus"},
                             {EventBuffId::SkillTB, 37, "SkillTB"},
                             {EventBuffId::AllSurvivorDmgBonus, 41, "AllSurvivorDmgBonus"},
                             {EventBuffId::AllSurvivorDmgBonus2, 47, "AllSurvivorDmgBonus2"},
                             {EventBuffId::LightningDmgBonus3, 58, "LightningDmgBonus3"}});
    EXPECT_EQ(static_cast<int32_t>(HeroSkillBuffId::CCDmgBuffBonus), 36);
    // The same name is number 58 in EventBuffId, so a cast between the two would pick another
    // member. They have to be converted by name.
    EXPECT_EQ(static_cast<int32_t>(BuffId::LightningDmgBonus3), 23);
}

TEST(GameEnums, NamesAreUsedUnchangedAndGapsPrintTheirNumber) {
    EXPECT_EQ(engine::EnumName(VantorPopupName::Reward), "Reward");
    EXPECT_EQ(engine::EnumName(VantorSceneName::scene_battle), "scene_battle");
    EXPECT_EQ(engine::EnumName(TutorialStepKey::Equip_TapItem), "Equip_TapItem");
    // A number without a member prints as its digits, but the parse below refuses those digits, so
    // a gap value does not survive a round trip through text.
    EXPECT_EQ(engine::EnumName(static_cast<SFXName>(49)), "49");
    EXPECT_EQ(engine::EnumName(static_cast<ProjectileId>(5)), "5");
    EXPECT_EQ(engine::EnumName(static_cast<ExplosionId>(2)), "2");
    EXPECT_FALSE(engine::EnumParse<SFXName>("49").has_value());
}

// Compared as unsigned, -1 becomes the largest value, so a None of -1 loses to every other member.
// An empty cell thus reads as Helmet (0) or LightningDischarge (3), and a table that means None
// has to say so.
TEST(GameEnums, EmptyTableCellsReadAsSmallestUnsignedMember) {
    EXPECT_EQ(Tarnel::ParseConfigEnum<ProjectileId>(""), ProjectileId::LightningDischarge);
    EXPECT_EQ(Tarnel::ParseConfigEnum<EquipmentType>(""), EquipmentType::Helmet);
    EXPECT_EQ(Tarnel::ParseConfigEnum<BuffTarget>(""), BuffTarget::All);
    // Surrounding spaces and letter case are ignored when a cell does contain a name.
    EXPECT_EQ(Tarnel::ParseConfigEnum<EventType>(" none "), EventType::None);
}

// These totals are exact, so a new member needs its number raised here.
TEST(GameEnums, EveryMemberRoundTrips) {
    CheckRoundTrip<VantorPopupName>(21);
    CheckRoundTrip<VantorSceneName>(3);
    CheckRoundTrip<SFXName>(57);
    CheckRoundTrip<ModelKey>(9);
    CheckRoundTrip<EquipmentType>(7);
    CheckRoundTrip<EventType>(19);
    CheckRoundTrip<ChoiceEventCatalog>(10);
    CheckRoundTrip<EventStatsReward>(13);
    CheckRoundTrip<EnemyId>(30);
    CheckRoundTrip<ProjectileId>(12);
    CheckRoundTrip<HeroSkillBuffId>(37);
    CheckRoundTrip<BuffId>(24);
    // The total fits the blocks checked further down: None, 36 upgrades (1 to 36), 4 unlocks (37
    // to 40) and 18 damage buffs (41 to 58) make 59.
    CheckRoundTrip<EventBuffId>(59);
    CheckRoundTrip<EnemyState>(8);
    CheckRoundTrip<UIEquipmentListPanelSortType>(3);
}

namespace {

// Members of E as (number, name) pairs in declaration order.
template <class E>
std::vector<std::pair<int32_t, std::string>> Members() {
    std::vector<std::pair<int32_t, std::string>> out;
    // Keeping declaration order makes a comparison of two lists strict: the same members in
    // another order do not match.
    for (const auto& e : engine::EnumEntries<E>())
        out.emplace_back(static_cast<int32_t>(e.value), std::string(e.name));
    return out;
}

// How many of the three id enumerations an event skill buff's name reaches.
int GrantTargets(std::string_view name) {
    // Each has_value counts as 0 or 1, so the sum runs from 0 to 3.
    return engine::EnumParse<HeroSkillBuffId>(name).has_value() +
           engine::EnumParse<BuffId>(name).has_value() + engine::EnumParse<HeroSkillId>(name).has_value();
}

}  // namespace

// Enumerations that share a member list agree member for member; the event skill buffs reach what they
// grant by name (the battle converts them with a name parse).
TEST(GameEnums, SharedMembersAgree) {
    EXPECT_EQ(Members<CPISpawNPCCPINPCId>(), Members<SurvivorId>());
    EXPECT_EQ(Members<CPINPCState>(), Members<CPICarState>());

    // Every hero-skill upgrade is an event skill buff with the same number.
    for (const auto& e : engine::EnumEntries<HeroSkillBuffId>()) {
        auto id = engine::EnumParse<EventBuffId>(e.name);
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(id.has_value()) << e.name;
        EXPECT_EQ(static_cast<int32_t>(*id), static_cast<int32_t>(e.value)) << e.name;
    }
    // Every unlockable skill and every damage buff has an offer; the damage-over-time buffs have none.
    const std::set<std::string_view> noOffer = {"SkillGun", "Paralyze",  "Slow",
                                                "Burn",     "Frostbite", "Freeze"};
    // Compares two yes-or-no answers, so it fails in both directions: a skill without an offer
    // that is not listed above, and a listed one that has gained an offer. For SkillGun both sides
    // are false and the check passes.
    for (const auto& e : engine::EnumEntries<HeroSkillId>())
        EXPECT_EQ(engine::EnumParse<EventBuffId>(e.name).has_value(), !noOffer.contains(e.name)) << e.name;
    for (const auto& e : engine::EnumEntries<BuffId>())
        EXPECT_EQ(engine::EnumParse<EventBuffId>(e.name).has_value(), !noOffer.contains(e.name)) << e.name;

    // Each offer other than None names exactly one thing to grant, in its numbered block.
    for (const auto& e : engine::EnumEntries<EventBuffId>()) {
        int32_t n = static_cast<int32_t>(e.value);
        // None grants nothing, so the rule of one target does not apply to it.
        if (n == 0) continue;
        // A result of 0 would be an offer that grants nothing; 2 or more would leave it unclear
        // which parse should win.
        EXPECT_EQ(GrantTargets(e.name), 1) << e.name;
        // The number must agree with the kind of grant: SkillTB at 37 has to be a hero skill, and
        // LightningDmgBonus3 at 58 a buff. A new offer put in the wrong block fails here even if
        // its name parses.
        if (n <= 36)
            EXPECT_TRUE(engine::EnumParse<HeroSkillBuffId>(e.name).has_value()) << e.name;
        else if (n <= 40)
            EXPECT_TRUE(engine::EnumParse<HeroSkillId>(e.name).has_value()) << e.name;
        else
            EXPECT_TRUE(engine::EnumParse<BuffId>(e.name).has_value()) << e.name;
    }
}
