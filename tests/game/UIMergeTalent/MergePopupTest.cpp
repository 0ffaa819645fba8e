// The "EquipmentMerge" popup built by its template: picking, the candidate grid, the filter, merging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MergeTalentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecycledListView.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/UI/Equipment/UIEquipmentFilterPanel.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentMergePickItem.h"
#include "game/UI/Equipment/UIEquipmentMergePickPanel.h"
#include "game/UI/Equipment/UIEquipmentMergePickRow.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"
#include "game/UI/Equipment/UIEquipmentMergeUpgradeInfo.h"

namespace mergetalenttest {
namespace {

using Vantor::EquipItemInfo;
using Vantor::EquipmentRarity;
using Vantor::EquipmentType;
using Vantor::UIEquipmentMergePickItem;
using Vantor::UIEquipmentMergePopup;

// Follows the popup through two lists, the candidates in the pick panel and the foods chosen for
// the main item. Items are added to the inventory before the popup is shown, and taps go through
// the cell's own button, so the template's wiring is tested too.
class MergePopupTest : public MenuPopupTest {
  protected:
    // Returns a copy of the new item, which the tests use mainly for its Uid. A merge does not
    // change the copy, so the state afterwards has to be read from the inventory.
    EquipItemInfo Add(const std::string& id, EquipmentRarity rarity, int32_t level = 1) {
        return data->EquipInven->AddItem(id, rarity, level, false);
    }
    // Uids of the listed candidates, in order.
    static std::vector<std::string> Candidates(UIEquipmentMergePopup* popup) {
        // Read from the panel's list and not from the cells, so candidates in rows that are not
        // shown count too.
        std::vector<std::string> uids;
        for (const auto& info : popup->_pickPanel->_lstInfos) uids.push_back(info.Uid);
        return uids;
    }
    // The grid cell showing candidate `index` (rows of four), or null when its row is not shown.
    static UIEquipmentMergePickItem* Cell(UIEquipmentMergePopup* popup, int index) {
        // With four per row, index 5 is row 1, cell 1. A cell past the last candidate of a shown
        // row is returned as well, but inactive.
        const int perRow = popup->_pickPanel->ItemsPerRow();
        auto* row = popup->_pickPanel->_scroll->GetRow(index / perRow);
        auto* r = row ? row->GetComponent<Vantor::UIEquipmentMergePickRow>() : nullptr;
        return r ? r->_lstItems[static_cast<size_t>(index % perRow)].Get() : nullptr;
    }
    // A tap on a grid cell through the button the template put on it.
    static void Tap(UIEquipmentMergePopup* popup, int index) {
        // A failed ASSERT leaves only this helper and the test goes on, so a missing cell can
        // cause further failures in the checks after the tap.
        auto* cell = Cell(popup, index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        ASSERT_TRUE(cell->gameObject()->activeInHierarchy()) << "cell " << index;
        cell->GetComponent<Orvik::UIButton>()->ExecuteClick();
    }
    static bool Checked(UIEquipmentMergePopup* popup, int index) {
        auto* cell = Cell(popup, index);
        // A cell that is not shown counts as unchecked, so false alone does not prove that the
        // cell exists.
        return cell && cell->_objCheck->activeSelf();
    }
    static std::vector<std::string> FoodUids(UIEquipmentMergePopup* popup) {
        std::vector<std::string> uids;
        for (const auto& f : popup->_lstFood) uids.push_back(f.Uid);
        return uids;
    }
    static void PressMerge(UIEquipmentMergePopup* popup) {
        // Inactive children are searched as well, so the button is found even if it is hidden. The
        // loop returns at the first match, and the failure below is reached only without one.
        for (auto* b : popup->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name() == "BtnMerge") return b->Press();
        ADD_FAILURE() << "no merge button";
    }
};

TEST_F(MergePopupTest, PickingAndDroppingTheMainItemAndItsFoods) {
    // The other items differ from this one in level, type or rarity, to show what makes a match:
    // b, c and d have another level and still count as copies, while the armor and the rare helmet
    // do not.
    const auto a = Add("Helmet_01", EquipmentRarity::Common, 7);
    const auto b = Add("Helmet_01", EquipmentRarity::Common);
    const auto c = Add("Helmet_01", EquipmentRarity::Common);
    const auto d = Add("Helmet_01", EquipmentRarity::Common);
    const auto armor = Add("Armor_01", EquipmentRarity::Common);
    const auto rare = Add("Helmet_01", EquipmentRarity::Rare);
    auto* popup = Show<UIEquipmentMergePopup>("EquipmentMerge");
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> all{a.Uid, b.Uid, c.Uid, d.Uid, armor.Uid, rare.Uid};
    EXPECT_EQ(Candidates(popup), all);
    EXPECT_TRUE(popup->_ztgWarningText->Visible());
    EXPECT_FALSE(popup->_curItem->gameObject()->activeSelf());

    // The main item: only copies of its id and rarity stay listed, the main item first.
    Tap(popup, 0);
    // Fatal, since the next line dereferences the optional.
    ASSERT_TRUE(popup->CurInfo());
    EXPECT_EQ(popup->CurInfo()->Uid, a.Uid);
    EXPECT_EQ(Candidates(popup), (std::vector<std::string>{a.Uid, b.Uid, c.Uid, d.Uid}));
    EXPECT_TRUE(popup->_ztgInfo->Visible());
    EXPECT_FALSE(popup->_ztgWarningText->Visible());
    EXPECT_TRUE(popup->_curItem->gameObject()->activeSelf());
    EXPECT_EQ(popup->_txtName->text(), "Iron Cap");
    EXPECT_EQ(popup->_txtBonusAtk->text(), "+5");  // 10 x (1 + 0.5 + 0.6) - 10 x (1 + 0.6)
    EXPECT_TRUE(Checked(popup, 0));

    // Two foods; a third is refused; a chosen food tapped again is removed.
    Tap(popup, 1);
    // Picking a food leaves the candidate list as it is, so indices 1, 2 and 3 still mean b, c and
    // d; the choice shows in the check marks.
    Tap(popup, 2);
    Tap(popup, 3);
    EXPECT_EQ(FoodUids(popup), (std::vector<std::string>{b.Uid, c.Uid}));
    EXPECT_TRUE(Checked(popup, 1));
    EXPECT_TRUE(Checked(popup, 2));
    EXPECT_FALSE(Checked(popup, 3));
    Tap(popup, 1);
    EXPECT_EQ(FoodUids(popup), std::vector<std::string>{c.Uid});
    // Removing b moves c from the second food slot to the first, and the second slot is hidden.
    EXPECT_EQ(popup->_lstFoodItems[0]->Info().Uid, c.Uid);
    EXPECT_TRUE(popup->_lstFoodItems[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_lstFoodItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(Checked(popup, 1));

    // Another id than the main item's is ignored when picked from outside the grid.
    popup->PickAItem(armor);
    EXPECT_EQ(FoodUids(popup), std::vector<std::string>{c.Uid});

    // The main item tapped again drops it and its foods.
    Tap(popup, 0);
    // Dropping the main item has to reset what depends on it: the foods and their container, the
    // preview, the warning and the check mark. The full list of six then returns.
    EXPECT_FALSE(popup->CurInfo());
    EXPECT_TRUE(popup->_lstFood.empty());
    EXPECT_FALSE(popup->_curItem->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_objFoodContainer->activeSelf());
    EXPECT_FALSE(popup->_upgradeInfo->gameObject()->activeSelf());
    EXPECT_TRUE(popup->_ztgWarningText->Visible());
    EXPECT_EQ(Candidates(popup), all);
    EXPECT_FALSE(Checked(popup, 0));
}

TEST_F(MergePopupTest, TheFilterNarrowsTheListOnlyWhileNoMainItemIsChosen) {
    const auto helmet = Add("Helmet_01", EquipmentRarity::Epic);
    const auto armor1 = Add("Armor_01", EquipmentRarity::Common);
    // Expected in none of the cases below, not even under None, because a mythical item is no
    // candidate. The worn helmet added later does stay listed.
    Add("Helmet_01", EquipmentRarity::Mythical);
    const auto armor2 = Add("Armor_01", EquipmentRarity::Common);
    const auto worn = Add("Helmet_01", EquipmentRarity::Epic);
    data->Equipment->Equip(EquipmentType::Helmet, worn.Uid);
    auto* popup = Show<UIEquipmentMergePopup>("EquipmentMerge");
    ASSERT_NE(popup, nullptr);
    auto* filter = popup->_pickPanel->_filterPanel.Get();
    ASSERT_NE(filter, nullptr);

    struct Case {
        EquipmentType type;
        std::vector<std::string> listed;
    };
    // Within a case the items keep the order in which they were added. None sets no restriction,
    // and a type without items gives an empty list.
    const Case cases[] = {{EquipmentType::Helmet, {helmet.Uid, worn.Uid}},
                          {EquipmentType::Armor, {armor1.Uid, armor2.Uid}},
                          {EquipmentType::Shoes, {}},
                          {EquipmentType::None, {helmet.Uid, armor1.Uid, armor2.Uid, worn.Uid}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        filter->Select(c.type);  // the template rebuilds the list on every change
        EXPECT_EQ(Candidates(popup), c.listed);
    }

    // With a main item chosen the filter does not apply.
    filter->Select(EquipmentType::Armor);
    // Index 1 under the armor filter is armor2. Once chosen it leads the list, so armor1 comes
    // after it although it was added first.
    Tap(popup, 1);
    ASSERT_TRUE(popup->CurInfo());
    EXPECT_EQ(popup->CurInfo()->Uid, armor2.Uid);
    filter->Select(EquipmentType::Helmet);
    EXPECT_EQ(Candidates(popup), (std::vector<std::string>{armor2.Uid, armor1.Uid}));
    // Dropping the main item brings the filter back into effect, with the Helmet choice that was
    // made in the meantime.
    Tap(popup, 0);
    EXPECT_EQ(Candidates(popup), (std::vector<std::string>{helmet.Uid, worn.Uid}));
}

TEST_F(MergePopupTest, AMergeRaisesTheRarityKeepsTheLevelAndRemovesTheFoods) {
    // The main item and the foods differ in level, so the 7 found after the merge can only be the
    // main item's.
    const auto main = Add("Helmet_01", EquipmentRarity::Common, 7);
    const auto food1 = Add("Helmet_01", EquipmentRarity::Common, 3);
    const auto food2 = Add("Helmet_01", EquipmentRarity::Common);
    const auto other = Add("Armor_01", EquipmentRarity::Common);
    data->Equipment->Equip(EquipmentType::Helmet, food2.Uid);  // a worn item can be a food
    auto* popup = Show<UIEquipmentMergePopup>("EquipmentMerge");
    ASSERT_NE(popup, nullptr);

    Tap(popup, 0);
    Tap(popup, 1);
    // One food: the merge does nothing.
    PressMerge(popup);
    // Four items remain and the main item is still chosen: a merge that is one food short leaves
    // both the inventory and the choice as they were.
    EXPECT_EQ(data->EquipInven->Items().size(), 4u);
    EXPECT_EQ(popup->CurInfo()->Uid, main.Uid);

    Tap(popup, 2);
    ASSERT_EQ(popup->_lstFood.size(), 2u);
    // The preview: the same item one rarity up, at the same level, not an owned item.
    auto* preview = popup->_upgradeInfo.Get();
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_EQ(preview->_upgradeInfo.Rarity, EquipmentRarity::Rare);
    EXPECT_EQ(preview->_upgradeInfo.Level, 7);
    EXPECT_EQ(preview->_upgradeInfo.Id, "Helmet_01");
    EXPECT_TRUE(preview->_upgradeInfo.Uid.empty());
    EXPECT_EQ(preview->_upgradeItem->Info().Rarity, EquipmentRarity::Rare);

    PressMerge(popup);

    // Four items less two foods leave two. The merged item keeps the main item's Uid and is looked
    // up by it, while food2, which was worn, must also leave its equipment slot.
    const auto& items = data->EquipInven->Items();
    ASSERT_EQ(items.size(), 2u);
    const auto* merged = data->EquipInven->GetItem(main.Uid);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Rarity, EquipmentRarity::Rare);
    EXPECT_EQ(merged->Level, 7);
    EXPECT_EQ(data->EquipInven->GetItem(food1.Uid), nullptr);
    EXPECT_EQ(data->EquipInven->GetItem(food2.Uid), nullptr);
    EXPECT_FALSE(data->Equipment->IsEquipped(food2.Uid));
    EXPECT_NE(data->EquipInven->GetItem(other.Uid), nullptr);
    // The choice is cleared and the grid lists the new state.
    EXPECT_FALSE(popup->CurInfo());
    EXPECT_TRUE(popup->_lstFood.empty());
    EXPECT_TRUE(popup->_ztgWarningText->Visible());
    ASSERT_EQ(Candidates(popup), (std::vector<std::string>{main.Uid, other.Uid}));
    EXPECT_EQ(popup->_pickPanel->_lstInfos[0].Rarity, EquipmentRarity::Rare);
    // Row 0 is shown for the two remaining candidates, so Cell returns its third cell, which has
    // to be hidden now.
    EXPECT_FALSE(Cell(popup, 2)->gameObject()->activeSelf());
}

TEST_F(MergePopupTest, MythicalItemsAreNeitherListedNorPickedNorMerged) {
    const auto m1 = Add("Helmet_01", EquipmentRarity::Mythical);
    const auto m2 = Add("Helmet_01", EquipmentRarity::Mythical);
    const auto m3 = Add("Helmet_01", EquipmentRarity::Mythical);
    auto* popup = Show<UIEquipmentMergePopup>("EquipmentMerge");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Candidates(popup).empty());
    // With no candidates there is no cell to tap, so the pick is made directly, and the popup
    // itself has to refuse it.
    popup->PickAItem(m1);
    EXPECT_FALSE(popup->CurInfo());
    EXPECT_FALSE(popup->_upgradeInfo->gameObject()->activeSelf());

    // Forced in as a choice, the merge is still refused by the inventory.
    popup->_curInfo = m1;
    popup->_lstFood = {m2, m3};
    PressMerge(popup);
    EXPECT_EQ(data->EquipInven->Items().size(), 3u);
    EXPECT_EQ(data->EquipInven->GetItem(m1.Uid)->Rarity, EquipmentRarity::Mythical);
}

TEST_F(MergePopupTest, ThePreviewOpensTheReadOnlyItemInfoAndEveryShowingStartsEmpty) {
    const auto main = Add("Armor_01", EquipmentRarity::Epic, 2);
    auto* popup = Show<UIEquipmentMergePopup>("EquipmentMerge");
    ASSERT_NE(popup, nullptr);
    Tap(popup, 0);
    // The preview is there as soon as the main item is picked, with no foods yet. It shows the
    // armor one step above Epic, at its level 2, and the owned item stays Epic.
    popup->_upgradeInfo->GetComponent<engine::Button>()->Press();
    auto* info = WaitShown<Vantor::UIEquipmentItemInfoPopup>("EquipmentItemInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->ShownInfo().Uid.empty());
    EXPECT_EQ(info->ShownInfo().Rarity, EquipmentRarity::Legendary);
    EXPECT_EQ(info->ShownInfo().Level, 2);
    // No change callback is passed, so this popup has none to call back into the merge popup.
    EXPECT_FALSE(info->_param.OnChange);
    EXPECT_EQ(data->EquipInven->GetItem(main.Uid)->Rarity, EquipmentRarity::Epic);

    info->Hide(true);
    popup->Hide(true);
    Frames(3);
    // The popup was hidden with its main item still chosen, so the empty state checked below has
    // to come from hiding or showing it, not from an earlier drop.
    popup = Show<UIEquipmentMergePopup>("EquipmentMerge");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->CurInfo());
    EXPECT_TRUE(popup->_lstFood.empty());
    EXPECT_FALSE(popup->_upgradeInfo->gameObject()->activeSelf());
}

}  // namespace
}  // namespace mergetalenttest
