// Resource lookups by name: templates, chapter pictures, the cached common atlas and the icon databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/DataAssets/BackgroundDialogDatabase.h"
#include "game/DataAssets/IconEventTypeDatabase.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"
#include "game/DataAssets/IconStatRewardDatabase.h"
#include "game/DataAssets/IconSurvivorDatabase.h"
#include "game/DataAssets/LuckySpriteDatabase.h"
#include "game/DataAssets/RaritySurvivorSpriteDatabase.h"
#include "game/ResourceManager.h"
#include "support/Headless.h"

namespace {

using namespace Vantor;
using engine::GameObject;

// Checks how ids and names become templates, sprites and database entries, mostly on small
// hand-made data. Tests fill the manager's lists or a database directly with Marker templates and
// Pic sprites, which carry little more than a name, then compare what the lookup returns. The
// loading tests go through engine::Assets instead, one with JSON written to a temporary folder and
// one with the shipped databases, and read the captured log to see which entries were refused.
std::shared_ptr<engine::Sprite> Pic(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr);
}

// The tag tells apart templates that share an object name, such as the two called Zombie1 with
// tags 2 and 3.
struct Marker : engine::Behaviour {
    int tag = 0;
};

// Gives each test a new ResourceManager, whose lists the test fills itself before looking anything
// up.
class ResourceManagerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        rm = GameObject::Create("Resources")->AddComponent<ResourceManager>();
    }
    // The name goes on the GameObject, which is what the lookups compare; the returned component
    // is what the lists hold.
    Marker* Template(const std::string& name, int tag) {
        auto* m = GameObject::Create(name)->AddComponent<Marker>();
        m->tag = tag;
        return m;
    }
    // Turns a failed lookup into -1, a value no template here uses, so one comparison covers both
    // found and missing. The cast holds only because these tests put nothing but Marker components
    // in the lists.
    static int Tag(engine::Component* c) { return c ? static_cast<Marker*>(c)->tag : -1; }
    ResourceManager* rm = nullptr;
};

TEST_F(ResourceManagerTest, TemplatesAreFoundByExactObjectNameFirstInListOrder) {
    rm->_lstEnemyPrefabs = {Template("Zombie2", 1), Template("Zombie1", 2), Template("Zombie1", 3)};
    // Chapter10 is there to show that the number is matched as a whole name: chapter 2 gives 20
    // and chapter 10 gives 100, neither by prefix nor by position.
    rm->_lstShelterPrefabs = {Template("Chapter1", 10), Template("Chapter2", 20), Template("Chapter10", 100)};
    rm->_lstTowerPrefabs = {Template("TowerFire", 7)};
    // The lower-case entry comes first, so a lookup that ignored case would return 4 instead of 5.
    rm->_lstProjectilePrefabs = {Template("bullet", 4), Template("Bullet", 5)};
    EXPECT_EQ(Tag(rm->GetEnemyPrefab(EnemyId::Zombie1)), 2);
    EXPECT_EQ(Tag(rm->GetEnemyPrefab(static_cast<EnemyId>(9999))), -1);  // looks for "9999"
    EXPECT_EQ(Tag(rm->GetShelter(2)), 20);
    EXPECT_EQ(Tag(rm->GetShelter(10)), 100);
    EXPECT_EQ(Tag(rm->GetShelter(3)), -1);
    EXPECT_EQ(Tag(rm->GetTowerPrefab("TowerFire")), 7);
    EXPECT_EQ(Tag(rm->GetProjectilePrefab(ProjectileId::Bullet)), 5);
    EXPECT_EQ(rm->GetExplosionPrefab(ExplosionId::BulletExplosion), nullptr);  // empty list

    // A destroyed template reads as gone, not as a dangling entry.
    engine::Object::DestroyImmediate(rm->_lstEnemyPrefabs[1]->gameObject());
    // The search passes the destroyed entry at index 1 and reaches the second Zombie1, at index 2.
    EXPECT_EQ(Tag(rm->GetEnemyPrefab(EnemyId::Zombie1)), 3);

    rm->_lstChapterBanner = {Pic("Chapter1"), Pic("Chapter2"), Pic("Chapter10")};
    EXPECT_EQ(rm->GetChapterBanner(2)->name(), "Chapter2");
    EXPECT_EQ(rm->GetChapterBanner(10)->name(), "Chapter10");
    EXPECT_EQ(rm->GetChapterBanner(0), nullptr);
}

TEST_F(ResourceManagerTest, PictureLookupsAskTheCommonAtlasForTheirNames) {
    auto atlas = std::make_shared<engine::SpriteAtlas>("common");
    // Pairs each expected atlas name with the call that should ask for it. The calls are kept as
    // functions because the atlas is attached only later. The sword's name is used as it is,
    // whatever the rarity, while titles, tags and locks get a prefix before the rarity's name; a
    // talent value without a name falls back to its number, so 77 gives Talent_77.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<engine::Sprite>()>>> cases = {
        {"Epic", [&] { return rm->GetEquipmentRarityBg(EquipmentRarity::Epic); }},
        {"Helmet", [&] { return rm->GetEquipmentTypeIcon(EquipmentType::Helmet); }},
        {"None", [&] { return rm->GetEquipmentTypeIcon(EquipmentType::None); }},
        {"E_Sword_01", [&] { return rm->GetEquipmentIcon("E_Sword_01", EquipmentRarity::Epic); }},
        {"Talent_Hp", [&] { return rm->GetTalentTypeIcon(TalentType::Hp); }},
        {"bg_banner", [&] { return rm->GetCommonIcon("bg_banner"); }},
        {"Gem", [&] { return rm->GetCurrencyIcon(VantorCurrencyName::Gem); }},
        {"SkillGun", [&] { return rm->GetHeroSkillIcon(HeroSkillId::SkillGun); }},
        {"title_Epic", [&] { return rm->GetEquipmentTitle(EquipmentRarity::Epic); }},
        {"tag_Epic", [&] { return rm->GetEquipmentTag(EquipmentRarity::Epic); }},
        {"lock_Epic", [&] { return rm->GetEquipmentLockIcon(EquipmentRarity::Epic); }},
        {"TowerFire", [&] { return rm->GetTowerIcon(TowerId::TowerFire); }},
        {"Talent_77", [&] { return rm->GetTalentTypeIcon(static_cast<TalentType>(77)); }},
    };
    // The pictures go in before the first lookup, since a miss would stay cached.
    for (const auto& [name, call] : cases) atlas->Add(Pic(name));
    rm->_sprAtlasCommon.Atlas = atlas;
    for (const auto& [name, call] : cases) {
        auto s = call();
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name(), name);
    }
}

// A miss is remembered only once an atlas is set: Gold, asked for too early, is found afterwards,
// while Late stays null even after it is added. An atlas therefore has to be complete before its
// names are first asked for.
TEST(SpriteAtlasContainerTest, CachesHitsAndMissesForTheContainersLife) {
    auto atlas = std::make_shared<engine::SpriteAtlas>("common");
    atlas->Add(Pic("Gold"));
    SpriteAtlasContainer c;
    EXPECT_EQ(c.GetSprite("Gold"), nullptr);  // no atlas yet: nothing cached
    c.Atlas = atlas;
    auto first = c.GetSprite("Gold");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(c.GetSprite("Gold"), first);  // the same cached object, not a new copy
    EXPECT_EQ(c.GetSprite("Late"), nullptr);
    atlas->Add(Pic("Late"));
    EXPECT_EQ(c.GetSprite("Late"), nullptr);  // cached as missing
}

TEST(IconDatabaseTest, LookupsGiveTheFirstMatchingEntryOrItsPicture) {
    IconSurvivorDatabase survivors;
    // Two entries share one id, so the result shows that the earlier one wins.
    survivors.database = {{SurvivorId::Doctor, Pic("doc1")}, {SurvivorId::Doctor, Pic("doc2")}};
    EXPECT_EQ(survivors.GetIcon(SurvivorId::Doctor)->name(), "doc1");
    EXPECT_EQ(survivors.GetIcon(SurvivorId::Man), nullptr);

    LuckySpriteDatabase lucky;
    lucky.database = {{Pic("big"), LuckType::BigFortune}};
    ASSERT_NE(lucky.GetSprite(LuckType::BigFortune), nullptr);
    // This lookup returns the entry, and the picture is read from its Icon; the survivor and
    // rarity lookups return the picture itself.
    EXPECT_EQ(lucky.GetSprite(LuckType::BigFortune)->Icon->name(), "big");
    EXPECT_EQ(lucky.GetSprite(LuckType::BadLuck), nullptr);

    RaritySurvivorSpriteDatabase rarity;
    rarity.database = {{Pic("rare"), SurvivorRarity::Rare}};
    EXPECT_EQ(rarity.GetSprite(SurvivorRarity::Rare)->name(), "rare");
}

class IconDatabaseLoadTest : public testsupport::HeadlessTest {
  protected:
    void TearDown() override {
        // The search folders are set through a static call and would outlast this test, so they
        // are reset before the folder they may point to is deleted.
        engine::Assets::SetSearchFolders({});
        // Does nothing when the folder was never created, as in the test of the shipped databases.
        std::filesystem::remove_all(dir_);
        HeadlessTest::TearDown();
    }
    // Only names the folder; the test that writes files creates it.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / "hmenuA_icondb";
};

TEST_F(IconDatabaseLoadTest, BadEntriesAreLoggedAndSkipped) {
    std::filesystem::create_directories(dir_ / "data");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it. Of the four entries only Doctor is kept: Nobody is not a known id,
    // Man has no Icon, and 7 is not an object.
    std::ofstream(dir_ / "data/Survivors.json") << R"({"database": [
        {"Id": "Doctor", "Icon": "icons/missing"},
        {"Id": "Nobody", "Icon": "icons/x"},
        {"Id": "Man"},
        7
    ]})";
    std::ofstream(dir_ / "data/Broken.json") << R"({"rows": []})";
    engine::Assets::SetSearchFolders({dir_});
    IconSurvivorDatabase db;
    db.LoadFrom("data/Survivors");
    // Fatal, because the next lines index the first entry.
    ASSERT_EQ(db.database.size(), 1u);
    EXPECT_EQ(db.database[0].Id, SurvivorId::Doctor);
    EXPECT_EQ(db.database[0].Icon, nullptr);  // the picture did not load
    // The entry is logged as parsed and written out again, not as typed: spaces are gone and Icon
    // comes before Id.
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, R"([data/Survivors]: bad entry {"Icon":"icons/x","Id":"Nobody"})"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[data/Survivors]: bad entry 7"));

    // The same database object is reused, so an empty list here also shows that a failed load
    // drops the Doctor entry from the load before.
    db.LoadFrom("data/Broken");
    EXPECT_TRUE(db.database.empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[data/Broken]: no database list"));
    db.LoadFrom("data/Absent");
    EXPECT_TRUE(db.database.empty());
}

TEST_F(IconDatabaseLoadTest, ShippedDatabasesNameOnlyKnownMembers) {
    // Counts log lines rather than entries, and has to be called after the loads. The second text
    // also matches the "no database list" message.
    auto bad = [this] {
        int n = 0;
        for (auto& l : log_)
            n += l.text.find("bad entry") != std::string::npos ||
                 l.text.find("no database") != std::string::npos;
        return n;
    };
    BackgroundDialogDatabase a;
    a.LoadFrom("data/BackgroundDialogDatabase");
    IconEventTypeDatabase b;
    b.LoadFrom("data/IconEventTypeDatabase");
    IconSkillBuffDatabase c;
    c.LoadFrom("data/IconSkillBuffDatabase");
    IconStatRewardDatabase d;
    d.LoadFrom("data/IconStatRewardDatabase");
    IconSurvivorDatabase e;
    e.LoadFrom("data/IconSurvivorDatabase");
    LuckySpriteDatabase f;
    f.LoadFrom("data/LuckySpriteDatabase");
    RaritySurvivorSpriteDatabase g;
    g.LoadFrom("data/RaritySurvivorSpriteDatabase");
    EXPECT_EQ(bad(), 0);
    // A database that loaded nothing could still leave the count of bad lines at zero, so the
    // sizes are checked as well.
    for (size_t n : {a.database.size(), b.database.size(), c.database.size(), d.database.size(),
                     e.database.size(), f.database.size(), g.database.size()})
        EXPECT_GT(n, 0u);
    EXPECT_NE(e.FindEntry(SurvivorId::Doctor), nullptr);
}

}  // namespace
