// PlayerEquipInven and PlayerEquipment: load checks, slot repair, Merge, Equip, Enhance and the sums.
#include <set>

#include "PlayerDataFixture.h"
#include "game/VantorUtils.h"

using namespace Vantor;

namespace playerdatatest {
namespace {

// Checks the item inventory and the six equipment slots together, from reading stored records to
// the attack computed from worn items. Slots hold uids only, so attack and perks are looked up in
// the inventory, and a merge there has to empty the slot of a consumed item. The load tests store
// a record first and then call SetupPlayer, which reads it. The EquipTest cases start from a
// finished setup and use the model's Version to tell whether a change was saved, and how often.
std::string SlotsJson(const std::vector<std::pair<const char*, const char*>>& slots) {
    std::string s = R"({"Version":3,"Slots":[)";
    for (size_t i = 0; i < slots.size(); ++i)
        s += std::string(i ? "," : "") + R"({"Type":")" + slots[i].first + R"(","EquipUid":")" +
             slots[i].second + "\"}";
    return s + "]}";
}

TEST_F(PlayerDataTest, SlotRepairAfterLoad) {
    struct Case {
        const char* name;
        // Pairs of slot type name and worn uid, in stored order.
        std::vector<std::pair<const char*, const char*>> stored;
        std::vector<std::string> uids;  // expected worn uids of the six slots
    };
    // Repair goes by position: slot i must have the type Define::EquipmentSlotTypes[i]. Missing
    // slots are appended empty and those past the sixth are dropped. In the mistyped case slot 0
    // says Armor, so it becomes Helmet and loses "a", while "b" in slot 1 is already right and
    // stays.
    const Case cases[] = {
        {"four slots gain Cuff and Shoes",
         {{"Helmet", "a"}, {"Armor", "b"}, {"Pant", ""}, {"Glove", "d"}},
         {"a", "b", "", "d", "", ""}},
        {"eight slots lose the last two",
         {{"Helmet", "a"},
          {"Armor", "b"},
          {"Pant", "c"},
          {"Glove", "d"},
          {"Cuff", "e"},
          {"Shoes", "f"},
          {"Helmet", "g"},
          {"Armor", "h"}},
         {"a", "b", "c", "d", "e", "f"}},
        {"a mistyped slot is retyped and emptied",
         {{"Armor", "a"}, {"Armor", "b"}, {"Pant", "c"}, {"Glove", "d"}, {"Cuff", "e"}, {"Shoes", "f"}},
         {"", "b", "c", "d", "e", "f"}},
        {"no slots", {}, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        Store("Equipment", SlotsJson(c.stored));
        // Setup is repeated for each case, after Store, because the repair happens while the
        // record is loaded.
        SetupPlayer();
        const auto& slots = manager_->Equipment->Slots();
        ASSERT_EQ(slots.size(), 6u) << c.name;
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(slots[i].Type, Define::EquipmentSlotTypes[i]) << c.name << " " << i;
            EXPECT_EQ(slots[i].EquipUid, c.uids[i]) << c.name << " " << i;
        }
        // Not saved by the load: the stored record is still the old one until the next change.
        EXPECT_EQ(*Stored("Equipment"), SlotsJson(c.stored)) << c.name;
    }
    // Continues from the last case, where all six slots came from the repair. Equip takes "z"
    // although no such item was added, so it does not check the inventory. The search below relies
    // on Type being written directly before EquipUid.
    manager_->Equipment->Equip(EquipmentType::Shoes, "z");
    EXPECT_NE(Stored("Equipment")->find(R"("Type":"Shoes","EquipUid":"z")"), std::string::npos);
}

TEST_F(PlayerDataTest, InventoryLoadSkipsItemsItCannotUse) {
    // Rarity may be a name or a number: 4 reads as Mythical, while 7 is out of range and costs
    // only that item. The id gone_9 is not in the equipment table, so u2 goes too.
    Store("EquipInven", R"({"Items":[)"
                        R"({"Uid":"u1","Id":"helmet_1","Level":2,"Rarity":"Rare"},)"
                        R"({"Uid":"u2","Id":"gone_9","Level":1,"Rarity":"Rare"},)"
                        R"({"Uid":"u3","Id":"armor_1","Level":1,"Rarity":7},)"
                        R"({"Uid":"u4","Id":"armor_1","Rarity":4}]})");
    SetupPlayer();
    const auto& items = manager_->EquipInven->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Uid, "u1");
    EXPECT_EQ(items[1].Uid, "u4");
    EXPECT_EQ(items[1].Level, 1);  // a missing field keeps its default
    EXPECT_EQ(items[1].Rarity, EquipmentRarity::Mythical);
    EXPECT_TRUE(LoggedErrorContaining("u2"));
    EXPECT_TRUE(LoggedErrorContaining("u3"));
    // One error for each dropped item and none for the missing Level of u4.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
}

TEST_F(PlayerDataTest, WithoutTheEquipmentTableNoItemIsDropped) {
    // A table with a header and no rows. Checking ids against it would throw away the whole
    // inventory, so the check is skipped and even gone_9 stays.
    ConfigManager::Instance()->_lstAssets = {
        {"ConfigEquipment", "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"}};
    // Must run before SetupPlayer, since the ids are checked against the table during the load.
    ConfigManager::Init();
    Store("EquipInven", R"({"Items":[{"Uid":"u1","Id":"helmet_1"},{"Uid":"u2","Id":"gone_9"}]})");
    SetupPlayer();
    EXPECT_EQ(manager_->EquipInven->Items().size(), 2u);
    EXPECT_TRUE(LoggedErrorContaining("ids not checked"));
}

TEST_F(PlayerDataTest, AnUnreadableInventoryLoadsEmptyAndIsKeptAside) {
    // An unknown rarity name makes the whole record unreadable, unlike an out-of-range number,
    // which drops a single item.
    const std::string bad = R"({"Items":[{"Uid":"u1","Id":"helmet_1","Rarity":"Shiny"}]})";
    Store("EquipInven", bad);
    SetupPlayer();
    EXPECT_TRUE(manager_->EquipInven->Items().empty());
    EXPECT_TRUE(LoggedError("Load Data Error EquipInven"));
    // Wait for pending writes, so that the query sees the copy that was set aside.
    Await(engine::SaveStore::Flush());
    EXPECT_EQ(Query("SELECT value FROM unreadable WHERE key = 'EquipInven'"), std::vector<std::string>{bad});
    EXPECT_TRUE(manager_->Gold != nullptr);  // the rest of Setup went on
}

class EquipTest : public PlayerDataTest {
  protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // The stores exist only after this call, so the pointers are taken afterwards. They are
        // borrowed from manager_, and a test that runs SetupPlayer again must fetch them anew.
        SetupPlayer();
        inven_ = manager_->EquipInven.get();
        slots_ = manager_->Equipment.get();
    }
    std::string Add(const char* id, EquipmentRarity rarity, int32_t level = 1) {
        // Returns the uid as a copy, which stays valid when the item list later grows or shrinks.
        return inven_->AddItem(id, rarity, level, false).Uid;
    }
    // Goes up by one for a saved change, so an equal value before and after means nothing was
    // saved.
    int32_t InvenVersion() const { return inven_->GetLocalModel()->Version; }
    PlayerEquipInven* inven_ = nullptr;
    PlayerEquipment* slots_ = nullptr;
};

TEST_F(EquipTest, Merge) {
    using R = EquipmentRarity;
    struct Case {
        const char* name;
        R main, food1, food2;
        const char* foodId2;  // id of the second food
        int pick;             // 0: two distinct foods; 1: a food repeated; 2: the main as food; 3: one food;
                              // 4: an unknown food
        bool merges;
    };
    // A merge needs exactly two different foods, both with the id and rarity of the main item, and
    // a main item below Mythical. Each refused row breaks one of these conditions.
    const Case cases[] = {
        {"Legendary with two Legendary copies", R::Legendary, R::Legendary, R::Legendary, "helmet_1", 0,
         true},
        {"Common with two Common copies", R::Common, R::Common, R::Common, "helmet_1", 0, true},
        {"a Mythical main", R::Mythical, R::Mythical, R::Mythical, "helmet_1", 0, false},
        {"a food of another rarity", R::Epic, R::Epic, R::Rare, "helmet_1", 0, false},
        {"a food of another id", R::Epic, R::Epic, R::Epic, "armor_1", 0, false},
        {"one food repeated", R::Epic, R::Epic, R::Epic, "helmet_1", 1, false},
        {"the main item as food", R::Epic, R::Epic, R::Epic, "helmet_1", 2, false},
        {"one food only", R::Epic, R::Epic, R::Epic, "helmet_1", 3, false},
        {"an unknown food", R::Epic, R::Epic, R::Epic, "helmet_1", 4, false},
    };
    for (const Case& c : cases) {
        // Emptied directly in the model, so that leftovers of the previous case do not count.
        inven_->GetLocalModel()->Items.clear();
        const std::string other1 = Add("armor_1", c.main);
        // The foods lie on both sides of the main item: the order is other1, food1, main, other2,
        // food2. Removing food1 moves main from index 2 to 1, so a merge that kept the old index
        // would raise the wrong item.
        const std::string food1 = Add("helmet_1", c.food1);
        const std::string main = Add("helmet_1", c.main, 3);
        const std::string other2 = Add("helmet_1", c.main);  // not named: stays
        const std::string food2 = Add(c.foodId2, c.food2);
        std::vector<std::string> foods{food1, food2};
        if (c.pick == 1) foods = {food1, food1};
        if (c.pick == 2) foods = {food1, main};
        if (c.pick == 3) foods = {food1};
        if (c.pick == 4) foods = {food1, "nobody"};
        const int32_t version = InvenVersion();
        inven_->Merge(main, foods);
        // Looked up again by uid, because the merge may have moved the item within the list.
        const EquipItemInfo* merged = inven_->GetItem(main);
        ASSERT_NE(merged, nullptr) << c.name;
        if (c.merges) {
            // One step up, for example Common (0) to Rare (1); level and id stay those of the main
            // item.
            EXPECT_EQ(static_cast<int>(merged->Rarity), static_cast<int>(c.main) + 1) << c.name;
            EXPECT_EQ(merged->Level, 3) << c.name;
            EXPECT_EQ(merged->Id, "helmet_1") << c.name;
            std::vector<std::string> left;
            for (const auto& i : inven_->Items()) left.push_back(i.Uid);
            EXPECT_EQ(left, (std::vector<std::string>{other1, main, other2})) << c.name;
            // Two removals and one raise are saved as a single change.
            EXPECT_EQ(InvenVersion() - version, 1) << c.name;
        } else {
            EXPECT_EQ(merged->Rarity, c.main) << c.name;
            // A refusal is all or nothing: even when food1 alone would qualify, it is not
            // consumed.
            EXPECT_EQ(inven_->Items().size(), 5u) << c.name;
            EXPECT_EQ(InvenVersion(), version) << c.name;
        }
    }
}

TEST_F(EquipTest, AWornFoodLeavesItsSlotEmpty) {
    const std::string main = Add("helmet_1", EquipmentRarity::Rare);
    const std::string food1 = Add("helmet_1", EquipmentRarity::Rare);
    const std::string food2 = Add("helmet_1", EquipmentRarity::Rare);
    slots_->Equip(EquipmentType::Helmet, food2);
    // The merge is called on the inventory but also reaches the slots: the one wearing food2 is
    // emptied, not handed to the main item, and the slot record is saved as well.
    inven_->Merge(main, {food1, food2});
    EXPECT_EQ(inven_->Items().size(), 1u);
    EXPECT_FALSE(slots_->IsEquipped(food2));
    EXPECT_TRUE(slots_->Slots()[0].EquipUid.empty());
    EXPECT_EQ(Stored("Equipment")->find(food2), std::string::npos);
}

TEST_F(EquipTest, EquipFillsOrReplacesAndRemoveEmpties) {
    const std::string a = Add("helmet_1", EquipmentRarity::Rare);
    const std::string b = Add("helmet_1", EquipmentRarity::Common);
    slots_->Equip(EquipmentType::Helmet, a);
    EXPECT_EQ(slots_->GetSlotByIndex(0)->EquipUid, a);
    slots_->Equip(EquipmentType::Helmet, b);
    EXPECT_EQ(slots_->GetSlotByIndex(0)->EquipUid, b);
    EXPECT_NE(inven_->GetItem(a), nullptr);  // the replaced item stays owned
    EXPECT_FALSE(slots_->IsEquipped(a));
    const int32_t version = slots_->GetLocalModel()->Version;
    // An uid that no slot wears changes nothing and must not cause a save.
    slots_->Remove("nobody");
    EXPECT_EQ(slots_->GetLocalModel()->Version, version);
    slots_->Remove(b);
    EXPECT_FALSE(slots_->IsEquipped(b));
    EXPECT_EQ(slots_->GetLocalModel()->Version, version + 1);

    // No slot has the type None, so the call has no effect.
    slots_->Equip(EquipmentType::None, a);
    EXPECT_FALSE(slots_->IsEquipped(a));
    // The valid indexes are 0 to 5; one past either end gives null and logs an error.
    EXPECT_EQ(slots_->GetSlotByIndex(6), nullptr);
    EXPECT_EQ(slots_->GetSlotByIndex(-1), nullptr);
    EXPECT_TRUE(LoggedErrorContaining("GetSlotByIndex"));
}

TEST_F(EquipTest, EnhanceStopsAtTheTopLevel) {
    const std::string a = Add("helmet_1", EquipmentRarity::Rare, 2);
    inven_->Enhance(a);
    EXPECT_EQ(inven_->GetItem(a)->Level, 3);
    // Taken at the top level 3, so neither the further Enhance nor the unknown uid may save.
    const int32_t version = InvenVersion();
    inven_->Enhance(a);
    inven_->Enhance("nobody");
    EXPECT_EQ(inven_->GetItem(a)->Level, 3);
    EXPECT_EQ(InvenVersion(), version);
}

TEST_F(EquipTest, Removals) {
    const std::string a = Add("helmet_1", EquipmentRarity::Rare);
    const std::string b = Add("armor_1", EquipmentRarity::Rare);
    const std::string c = Add("shoes_1", EquipmentRarity::Rare);
    // One unknown uid refuses the whole list, so "a" stays although it is owned.
    EXPECT_FALSE(inven_->RemoveLstItem({a, "nobody"}));
    EXPECT_EQ(inven_->Items().size(), 3u);
    // The uids are given in a different order from the inventory, so removal cannot rely on list
    // order.
    EXPECT_TRUE(inven_->RemoveLstItem({c, a}));
    ASSERT_EQ(inven_->Items().size(), 1u);
    EXPECT_EQ(inven_->Items()[0].Uid, b);
    EXPECT_FALSE(inven_->RemoveItem(a));
    EXPECT_TRUE(inven_->RemoveItem(b));
    EXPECT_TRUE(inven_->Items().empty());
}

TEST_F(EquipTest, RandomItemsAreNeverCommon) {
    const int32_t version = InvenVersion();
    inven_->Cheat(200);
    // 200 new items are saved once, not once per item.
    EXPECT_EQ(InvenVersion() - version, 1);
    ASSERT_EQ(inven_->Items().size(), 200u);
    std::set<EquipmentRarity> seen;
    std::set<std::string> uids;
    for (const auto& i : inven_->Items()) {
        EXPECT_NE(i.Rarity, EquipmentRarity::Common);
        EXPECT_EQ(i.Level, 1);
        seen.insert(i.Rarity);
        uids.insert(i.Uid);
        // The length of a UUID as text: 32 hex digits and 4 hyphens.
        EXPECT_EQ(i.Uid.size(), 36u);
    }
    // All four rarities above Common should turn up. This rests on random draws, but with even
    // odds the chance of missing one in 200 is about 4 x 0.75^200, which is negligible.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(uids.size(), 200u);
}

TEST_F(EquipTest, WornAttackAndPerksMakeTheHerosAttack) {
    EXPECT_EQ(VantorUtils::GetHeroTotalAtk(), 10);  // nothing worn, talent bonus 0, no perks
    const std::string helmet = Add("helmet_1", EquipmentRarity::Epic, 2);  // 10 x (1 + 1 + 0.1) = 21
    const std::string armor = Add("armor_1", EquipmentRarity::Common);     // 20
    slots_->Equip(EquipmentType::Helmet, helmet);
    slots_->Equip(EquipmentType::Armor, armor);
    EXPECT_DOUBLE_EQ(slots_->GetBaseEquipAtk(), 41);
    // Perks add up over the tiers: the Epic helmet brings both its Rare and its Epic perk, and the
    // Common armor brings none.
    const EquipmentPerkBonus perks = slots_->GetPerkBonus();  // Rare 0.1 + Epic 0.2
    EXPECT_FLOAT_EQ(perks.Atk, 0.3f);
    // (41 + 10 + 0) x (1 + 0.3f) = 66.3 -> 66
    EXPECT_EQ(VantorUtils::GetHeroTotalAtk(), 66);
    // Written directly into the model. The talent bonus joins the sum before the perk factor: 41 +
    // 10 + 3 = 54.
    manager_->Talent->GetLocalModel()->DctLevels[TalentType::Atk] = 2;  // bonus 3: 54 x 1.3f = 70.2 -> 70
    EXPECT_EQ(VantorUtils::GetHeroTotalAtk(), 70);

    // A worn item used up elsewhere counts as empty; the slot still names it.
    inven_->GetLocalModel()->Items.erase(inven_->GetLocalModel()->Items.begin());
    // The helmet was added first, so it is the item erased above. Bypassing the store leaves the
    // slot's uid in place, and the sums must cope with a uid that finds no item: 41 - 21 = 20,
    // with no perk left.
    EXPECT_TRUE(slots_->IsEquipped(helmet));
    EXPECT_DOUBLE_EQ(slots_->GetBaseEquipAtk(), 20);
    EXPECT_FLOAT_EQ(slots_->GetPerkBonus().Atk, 0);
}

}  // namespace
}  // namespace playerdatatest
