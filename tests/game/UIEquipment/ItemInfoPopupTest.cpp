// The item-info popup built by its template: enhance and its refusals, the cost block and buttons of
// owned items and previews, the perk rows, equipping over a worn item, copies of owned items, and the
// balance subscription.
#include <any>
#include <string>
#include <vector>

#include "EquipmentFixture.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/UI/Equipment/UIEquipmentInfoPerk.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentRarityTag.h"
#include "game/UI/UITextCost.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

using namespace Vantor;

namespace equipmenttest {
namespace {

// Each test puts items and a material balance into the fixture's data, opens the item-info popup
// through Open, presses its buttons by path and compares the labels and toggles with the stored
// state. The popup gets a callback that raises changes, so a test can tell how often an action was
// reported. Since that counter runs on through a test, it is set back to zero after opening and
// before the press being measured. Expected numbers rest on the fixture's tables for names, base
// attack, perks and level costs.
class ItemInfoPopupTest : public EquipmentTest {
  protected:
    // Shows the popup for info (hiding it first when shown); OnChange counts into changes.
    UIEquipmentItemInfoPopup* Open(const EquipItemInfo& info) {
        if (auto* shown = popups->GetPopup("EquipmentItemInfo")) shown->Hide(true);
        // The callback holds a pointer to the fixture, so the popup must not call it once the test
        // object is gone.
        UIEquipmentItemInfoPopup::Param p{info, [this] { ++changes; }};
        return Show<UIEquipmentItemInfoPopup>("EquipmentItemInfo", p);
    }
    UIEquipmentItemInfoPopup* OpenOwned(const std::string& uid) {
        // The item is passed on by reference to Open, which copies it into the parameter. The uid
        // has to belong to an owned item, because the result of the lookup is dereferenced at
        // once.
        return Open(*data->EquipInven->GetItem(uid));
    }
    // The label reads balance/cost, so "7/10" means 7 held and 10 needed for the next level.
    static std::string CostText(UIEquipmentItemInfoPopup* p) { return p->_txtEnhanceCost->_txtCost->text(); }
    // Reads the inventory and not the popup, so a label that changed without the stored item, or
    // the reverse, shows up as a difference.
    int32_t StoredLevel(const std::string& uid) { return data->EquipInven->GetItem(uid)->Level; }
    static std::vector<UIEquipmentInfoPerk*> Perks(UIEquipmentItemInfoPopup* p) {
        std::vector<UIEquipmentInfoPerk*> rows;
        // Rows are taken in list order, which the perk test relies on: index 0 is Rare, then Epic,
        // Legendary and Mythical.
        for (auto& go : p->_uiLstPerks->LstActiveItems())
            rows.push_back(go->GetComponent<UIEquipmentInfoPerk>());
        return rows;
    }

    int changes = 0;
};

TEST_F(ItemInfoPopupTest, EnhanceSpendsTheNextLevelsCostOnlyWhenItCanRise) {
    // Reaching level 2 costs 5, level 3 costs 10; level 4 is the top.
    struct Case {
        // Used as the trace text, so a failure inside the loop tells which case it came from.
        const char* name;
        int32_t level;
        double material;
        int32_t levelAfter;
        double materialAfter;
        bool alert;
    };
    // The cost depends on the level being reached: from level 2 with 25 the step to level 3 takes
    // 10 and leaves 15, while from level 1 with 4 the 5 needed are not there and nothing is taken.
    // The top level is refused without an alert, although 100 would be plenty.
    const Case cases[] = {
        {"exactly the cost", 1, 5, 2, 0, false}, {"one short", 1, 4, 1, 4, true},
        {"nothing at all", 2, 0, 2, 0, true},    {"more than enough", 2, 25, 3, 15, false},
        {"top level", 4, 100, 4, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case adds its own item and sets the balance afresh, so the level and material left
        // by the case before have no effect.
        const std::string uid = Add("Helmet_01", EquipmentRarity::Common, c.level);
        SetMaterial(c.material);
        auto* p = OpenOwned(uid);
        ASSERT_NE(p, nullptr);
        changes = 0;
        // Alerts are cleared right before the press, as the check below compares the whole list
        // and not just its last entry.
        ClearAlertTexts();
        Press(p, "Container/Buttons/BtnEnhance");
        Frames(1);
        EXPECT_EQ(StoredLevel(uid), c.levelAfter);
        EXPECT_EQ(data->EnhanceMat->Value(), c.materialAfter);
        EXPECT_EQ(p->_txtLevel->text(), std::to_string(c.levelAfter));
        // A refusal must not report a change; a successful enhance reports exactly one.
        EXPECT_EQ(changes, c.levelAfter != c.level ? 1 : 0);
        if (c.alert)
            EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Not enough enhance material!"});
        else
            EXPECT_TRUE(AlertTexts().empty());
        p->Hide(true);
        Frames(120);  // the toasts accept one alert every 1.5 s
    }
}

TEST_F(ItemInfoPopupTest, CostBlockAndButtonsFollowOwnershipLevelAndSlot) {
    const std::string unworn = Add("Helmet_01", EquipmentRarity::Common, 2);
    const std::string worn = Add("Armor_01", EquipmentRarity::Rare, 1);
    const std::string top = Add("Shoes_01", EquipmentRarity::Common, 4);
    // Worn before the cases are built and shown, so the popup finds the armour in its slot and
    // offers Remove.
    data->Equipment->Equip(EquipmentType::Armor, worn);
    // 7 lies between the two costs in play, 5 for reaching level 2 and 10 for level 3, so the
    // label is seen both with enough and with too little material.
    SetMaterial(7);
    // None stands for neither block visible, which differs from Max, where the top-level block
    // takes the place of the cost.
    enum class Block { None, Cost, Max };
    enum class Btn { None, Equip, Remove };
    struct Case {
        const char* name;
        EquipItemInfo info;
        Block block;
        Btn button;
        // Null where no cost block is visible; the label's text is then not looked at.
        const char* cost;
        // From the fixture's tables: the row's name, and base attack x (1 + rarity bonus + level bonus).
        const char* itemName;
        const char* atk;
    };
    const Case cases[] = {
        {"unworn, below the top", *data->EquipInven->GetItem(unworn), Block::Cost, Btn::Equip, "7/10",
         "Iron Cap", "11"},  // 10 x (1 + 0 + 0.1)
        {"worn", *data->EquipInven->GetItem(worn), Block::Cost, Btn::Remove, "7/5", "Leather Vest",
         "30"},  // 20 x (1 + 0.5 + 0)
        {"top level", *data->EquipInven->GetItem(top), Block::Max, Btn::Equip, nullptr, "Boots",
         "6"},  // 5 x (1 + 0 + 0.3) = 6.5, to even
        {"preview without uid",
         {"", "Helmet_01", 1, EquipmentRarity::Epic},
         Block::None,
         Btn::None,
         nullptr,
         "Iron Cap",
         "20"},  // 10 x (1 + 1 + 0)
        {"uid of no owned item",
         {"gone", "Helmet_01", 1, EquipmentRarity::Epic},
         Block::None,
         Btn::None,
         nullptr,
         "Iron Cap",
         "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* p = Open(c.info);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->_ztgEnhanceCost->Visible(), c.block == Block::Cost);
        EXPECT_EQ(p->_ztgMaxLevel->Visible(), c.block == Block::Max);
        EXPECT_EQ(p->_objBtnContainer->activeSelf(), c.button != Btn::None);
        // With the container inactive the two button toggles don't matter, so they are compared
        // only when a button is expected.
        if (c.button != Btn::None) {
            EXPECT_EQ(p->_ztgBtnEquip->Visible(), c.button == Btn::Equip);
            EXPECT_EQ(p->_ztgBtnRemove->Visible(), c.button == Btn::Remove);
        }
        if (c.cost) {
            EXPECT_EQ(CostText(p), c.cost);
        }
        // The details are shown in every case.
        EXPECT_EQ(p->_txtName->text(), c.itemName);
        EXPECT_EQ(p->_txtAtk->text(), c.atk);
        EXPECT_EQ(p->_uiTag->_txtRarity->text(), engine::EnumName(c.info.Rarity));
        EXPECT_EQ(SpriteName(p->_imgTitle.Get()), "title_" + engine::EnumName(c.info.Rarity));
        // The cell keeps the uid it was given, even "gone", which matches nothing in the
        // inventory.
        EXPECT_EQ(p->_uiItem->Info().Uid, c.info.Uid);
        // There are four rows whatever the item, even for one with fewer perks such as Armor_01.
        EXPECT_EQ(Perks(p).size(), 4u);
    }

    // The preview's details.
    auto* p = Open({"", "Helmet_01", 3, EquipmentRarity::Epic});
    // Unlike the previews in the table, this one is at level 3, so the level label is shown to
    // come from the argument and not from a default.
    EXPECT_EQ(p->_txtName->text(), "Iron Cap");
    EXPECT_EQ(p->_txtLevel->text(), "3");
    EXPECT_EQ(p->_txtType->text(), "Helmet");
    EXPECT_EQ(p->_uiTag->_txtRarity->text(), "Epic");
}

TEST_F(ItemInfoPopupTest, PerkRowsUnlockUpToTheItemsRarity) {
    // Helmet_01: Rare CritRate 0.05, Epic AtkRate 0.125, Legendary CritDmg 0.135, Mythical AtkSpd 0.2.
    auto* p = Open({"", "Helmet_01", 1, EquipmentRarity::Rare});
    ASSERT_NE(p, nullptr);
    auto rows = Perks(p);
    ASSERT_EQ(rows.size(), 4u);
    struct Row {
        const char* stat;
        const char* bonus;
        bool locked;
        const char* lock;
    };
    // Bonuses are shown as whole percents with halves going to the even number: 0.125 gives 12.5
    // and so 12%, 0.135 gives 13.5 and so 14%. With a Rare item just the first row is open, and
    // the lock picture of each other row names the rarity that would open it.
    const Row expected[] = {{"CritRate", "5%", false, nullptr},
                            {"Atk", "12%", true, "lock_Epic"},  // 12.5 made whole to even
                            {"CritDamage", "14%", true, "lock_Legendary"},
                            {"Atk Speed", "20%", true, "lock_Mythical"}};
    // The first row's palette serves as the reference for all four rows. The pointer leads into
    // that row's component, so it is used before the popup is opened again.
    const auto* colours = &rows[0]->_lstBgColors;
    ASSERT_EQ(colours->size(), 2u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->_txtStat->text(), expected[i].stat);
        EXPECT_EQ(rows[i]->_txtBonus->text(), expected[i].bonus);
        EXPECT_EQ(rows[i]->_objLock->activeSelf(), expected[i].locked);
        if (expected[i].lock) {
            EXPECT_EQ(SpriteName(rows[i]->_imgLock.Get()), expected[i].lock);
        }
        // Odd rarities (Rare, Legendary) take colour 0, even ones colour 1.
        EXPECT_EQ(rows[i]->_imgBg->color(), (*colours)[i % 2 == 0 ? 0 : 1]);
    }

    // A Mythical item unlocks every row; rows of a rarity without perks clear their stat name.
    p = Open({"", "Helmet_01", 1, EquipmentRarity::Mythical});
    for (auto* r : Perks(p)) EXPECT_FALSE(r->_objLock->activeSelf());
    p = Open({"", "Armor_01", 1, EquipmentRarity::Common});
    // Fetched again because the popup has been reopened for another item since the rows were first
    // read.
    rows = Perks(p);
    EXPECT_EQ(rows[0]->_txtStat->text(), "Atk");
    EXPECT_EQ(rows[0]->_txtBonus->text(), "10%");
    // Common lies below Rare, so even the row that has a perk is locked.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rows[i]->_objLock->activeSelf());
    // Helmet_01 filled these rows in the showing before, so a name left standing would be noticed
    // here.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(rows[i]->_txtStat->text(), "");
}

TEST_F(ItemInfoPopupTest, EquippingOverAWornItemReplacesItAndOffersRemove) {
    const std::string first = Add("Helmet_01", EquipmentRarity::Common, 1);
    const std::string second = Add("Helmet_01", EquipmentRarity::Rare, 1);
    data->Equipment->Equip(EquipmentType::Helmet, first);
    auto* p = OpenOwned(second);
    ASSERT_NE(p, nullptr);
    changes = 0;
    Press(p, "Container/Buttons/BtnEquip");
    EXPECT_TRUE(data->Equipment->IsEquipped(second));
    EXPECT_FALSE(data->Equipment->IsEquipped(first));
    // Slot 0 is the helmet slot; it must hold the new uid, not merely have lost the old one.
    EXPECT_EQ(data->Equipment->GetSlotByIndex(0)->EquipUid, second);
    // Taking off the first helmet and putting on the second counts as one change.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(p->_ztgBtnRemove->Visible());
    EXPECT_FALSE(p->_ztgBtnEquip->Visible());
    // The badge on the item cell has to follow the press without the popup being reopened.
    EXPECT_TRUE(p->_uiItem->_objEquipped->activeSelf());

    Press(p, "Container/Buttons/BtnRemove");
    EXPECT_FALSE(data->Equipment->IsEquipped(second));
    // The counter was not reset after equipping, so 2 means one more report for the removal.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(p->_ztgBtnEquip->Visible());
}

TEST_F(ItemInfoPopupTest, ACopyOfAnOwnedItemShowsAndEnhancesTheOwnedItem) {
    // A reward cell hands over a copy parsed from the full id; the stored item may differ from it.
    const std::string uid = Add("Helmet_01", EquipmentRarity::Rare, 1);
    // A copy by value, taken before the enhance below so that it stays at level 1.
    const EquipItemInfo copy = *data->EquipInven->GetItem(uid);
    data->EquipInven->Enhance(uid);  // the stored item is at level 2, the copy says 1
    // Set after the direct enhance, so the balance is 10 at this point whatever that call did to
    // it.
    SetMaterial(10);
    auto* p = Open(copy);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_txtLevel->text(), "2");
    EXPECT_EQ(CostText(p), "10/10");
    Press(p, "Container/Buttons/BtnEnhance");
    EXPECT_EQ(StoredLevel(uid), 3);
    // The cost is that of the stored level: going from 2 to 3 takes 10 and empties the balance.
    // Going by the copy's level 1 would have taken 5 and left 5.
    EXPECT_EQ(data->EnhanceMat->Value(), 0);
    EXPECT_EQ(p->_txtLevel->text(), "3");
    EXPECT_EQ(CostText(p), "0/20");
    EXPECT_EQ(p->_param.Info.Level, 1);  // the argument itself is left as given
}

TEST_F(ItemInfoPopupTest, CostLabelFollowsTheBalanceOnlyWhileShown) {
    const std::string uid = Add("Helmet_01", EquipmentRarity::Common, 1);
    SetMaterial(0);
    // Other listeners may already be there, so the checks compare with this count and not with
    // fixed numbers.
    const size_t listeners = data->EnhanceMat->OnChangeValue.Count();
    auto* p = OpenOwned(uid);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CostText(p), "0/5");
    EXPECT_EQ(data->EnhanceMat->OnChangeValue.Count(), listeners + 1);
    Press(p, "Container/Cost/EnhanceCost/BtnAddMat");
    EXPECT_EQ(data->EnhanceMat->Value(), 100);
    // The label changes with no reopening, which shows that the subscription reaches it.
    EXPECT_EQ(CostText(p), "100/5");

    p->Hide(true);
    EXPECT_EQ(data->EnhanceMat->OnChangeValue.Count(), listeners);
    data->EnhanceMat->Add(1, "Test");
    // The balance is now 101, but the hidden popup keeps its last text.
    EXPECT_EQ(CostText(p), "100/5");
    // A second showing subscribes once again, not twice.
    OpenOwned(uid);
    // Open hides the shown popup first, so its listener is gone before the next showing adds one.
    OpenOwned(uid);
    EXPECT_EQ(data->EnhanceMat->OnChangeValue.Count(), listeners + 1);
}

TEST_F(ItemInfoPopupTest, AnArgumentOfAnotherTypeShowsAnEmptyPreview) {
    // Goes around Open, which would always wrap the item in the proper parameter type.
    auto* p = Show<UIEquipmentItemInfoPopup>("EquipmentItemInfo", std::any(42));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->_objBtnContainer->activeSelf());
    EXPECT_FALSE(p->_ztgEnhanceCost->Visible());
    // At least one error, not exactly one, so other errors logged during the showing don't fail
    // the test.
    EXPECT_GE(CountLogged(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace equipmenttest
