// The Equip tab built by its template: slots, total attack, the grid of unworn items and its sort, the
// cell's marks, the hero-stat popup, and the tutorial hooks.
#include <string>
#include <vector>

#include "EquipmentFixture.h"
#include "engine/platform/Format.h"
#include "engine/ui/RecycledListView.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "game/Notification/NotiEquipment.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentListPanel.h"
#include "game/UI/Equipment/UIEquipmentListPanelItem.h"
#include "game/UI/Equipment/UIEquipmentListPanelRow.h"
#include "game/UI/Equipment/UIEquipmentPopup.h"
#include "game/UI/Equipment/UIEquipmentRarity.h"
#include "game/UI/Equipment/UIEquipmentSlot.h"
#include "game/UI/Equipment/UIEquipmentType.h"
#include "game/UI/Equipment/UIHeroStatPopup.h"
#include "game/VantorUtils.h"

using namespace Vantor;

namespace equipmenttest {
namespace {

// Opens the Equip tab through the base fixture and compares what it shows with the player's
// stores. Most tests follow one path: add or equip items, show the popup, tap something, then read
// the slots, the grid and the attack text. Listed reads the sorted data behind the grid while
// Cells reads the visible widgets, so a test can tell a wrong order from a wrong display. Changes
// made directly in the stores are followed by Refresh or a new showing before the popup is read
// again.
class EquipmentPopupTest : public EquipmentTest {
  protected:
    UIEquipmentPopup* ShowEquipment() { return Show<UIEquipmentPopup>("Equipment"); }
    static engine::RecycledListView* List(UIEquipmentPopup* p) { return p->_lstPanel->_scroll.Get(); }
    // The shown cells of the row at `index` (which must be in view).
    static std::vector<UIEquipmentListPanelItem*> Cells(UIEquipmentPopup* p, int index) {
        std::vector<UIEquipmentListPanelItem*> cells;
        // A row out of view gives null and thus an empty result, which looks the same as a row
        // without cells.
        auto* row = List(p)->GetRow(index);
        if (!row) return cells;
        // A row holds a fixed set of cells and switches off those it does not need, so inactive
        // ones are skipped to count a partly filled last row correctly.
        for (auto& c : row->GetComponent<UIEquipmentListPanelRow>()->_lstItems)
            if (c && c->gameObject()->activeSelf()) cells.push_back(c.Get());
        return cells;
    }
    // Uids of the listed items in display order.
    static std::vector<std::string> Listed(UIEquipmentPopup* p) {
        std::vector<std::string> uids;
        // Taken from the panel's data rather than its rows, so items scrolled out of view are
        // included.
        for (auto& info : p->_lstPanel->_lstInfos) uids.push_back(info.Uid);
        return uids;
    }
    auto* InfoPopup() {
        // Null when the popup does not exist yet. A hidden one may still be returned, so callers
        // check its state too.
        return dynamic_cast<UIEquipmentItemInfoPopup*>(popups->GetPopup("EquipmentItemInfo"));
    }
};

TEST_F(EquipmentPopupTest, GridHasOneRowPerFourUnwornItems) {
    struct Case {
        const char* name;
        int items;
        int worn;  // the first ones of those are worn (at most 4: one per slot type)
        int rows;
        int lastRowCells;
        const char* emptyLine;  // the line over an empty grid; null: hidden
    };
    // Rows are the unworn items divided by four, rounded up: nine items give 4 + 4 + 1, so three
    // rows with one cell in the last; ten with two worn leave eight, so two full rows. The two
    // empty grids differ in their line, depending on whether anything is owned at all.
    const Case cases[] = {
        {"nothing owned", 0, 0, 0, 0, "No items yet"},
        {"everything worn", 2, 2, 0, 0, "Every item you own is worn"},
        {"one full row", 4, 0, 1, 4, nullptr},
        {"nine items", 9, 0, 3, 1, nullptr},
        {"worn items are left out", 10, 2, 2, 4, nullptr},
    };
    // Both lists have the same order, so that index i % 4 pairs each id with the slot type it
    // fits.
    const char* ids[] = {"Helmet_01", "Armor_01", "Shoes_01", "Glove_01"};
    const EquipmentType types[] = {EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Shoes,
                                   EquipmentType::Glove};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loops over a copy, because RemoveItem changes the list that Items returns.
        for (const auto& item : std::vector<EquipItemInfo>(data->EquipInven->Items()))
            data->EquipInven->RemoveItem(item.Uid);
        for (int i = 0; i < c.items; ++i) {
            const std::string uid = Add(ids[i % 4], EquipmentRarity::Common, 1);
            if (i < c.worn) data->Equipment->Equip(types[i % 4], uid);
        }
        auto* p = ShowEquipment();
        ASSERT_NE(p, nullptr);
        // Nothing hides the popup between cases, so it must be told to read the new items.
        p->Refresh();
        EXPECT_EQ(p->_lstPanel->_rowCount, c.rows);
        EXPECT_EQ(List(p)->itemCount(), c.rows);
        // An empty grid has no last row; the index would be -1.
        if (c.rows > 0) {
            EXPECT_EQ(Cells(p, c.rows - 1).size(), static_cast<size_t>(c.lastRowCells));
        }
        for (const auto& uid : Listed(p)) EXPECT_FALSE(data->Equipment->IsEquipped(uid));
        auto* empty = p->_lstPanel->_txtEmpty.Get();
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->gameObject()->activeInHierarchy(), c.emptyLine != nullptr);
        if (c.emptyLine) {
            EXPECT_EQ(empty->text(), c.emptyLine);
        }
    }
}

TEST_F(EquipmentPopupTest, SortButtonCyclesRarityLevelTypeAndBackToRarity) {
    // The three items are chosen so that rarity gives another order than level: the Mythical one
    // has the lowest level, the Rare one the highest.
    const std::string shoesMythic = Add("Shoes_01", EquipmentRarity::Mythical, 1);
    const std::string helmetRareL3 = Add("Helmet_01", EquipmentRarity::Rare, 3);
    const std::string armorEpicL2 = Add("Armor_01", EquipmentRarity::Epic, 2);
    auto* p = ShowEquipment();
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> byRarity{shoesMythic, armorEpicL2, helmetRareL3};
    const std::vector<std::string> byLevel{helmetRareL3, armorEpicL2, shoesMythic};
    // Type order is Helmet, Armor, Shoes. At first this equals the level order, so the level order
    // is changed before the type sort is checked.
    const std::vector<std::string> byType{helmetRareL3, armorEpicL2, shoesMythic};
    EXPECT_EQ(Listed(p), byRarity);

    // The shown cells follow the order without a rebuild of the list.
    auto* row = List(p)->GetRow(0);
    // The same row object and an unchanged count of created rows show that sorting refills the
    // existing cells.
    const int created = List(p)->createdRowCount();
    Press(p, "Container/BtnSort");
    EXPECT_EQ(p->_lstPanel->_sortType, UIEquipmentListPanel::SortType::Level);
    EXPECT_EQ(Listed(p), byLevel);
    EXPECT_EQ(Cells(p, 0)[0]->_uiItem->Info().Uid, helmetRareL3);
    EXPECT_EQ(List(p)->GetRow(0), row);
    EXPECT_EQ(List(p)->createdRowCount(), created);

    // Swap the level order away from the type order so the type sort is seen to act.
    data->EquipInven->Enhance(shoesMythic);
    data->EquipInven->Enhance(shoesMythic);
    data->EquipInven->Enhance(shoesMythic);
    // Refresh keeps the chosen sort. The shoes went from level 1 to 4, the last level in the
    // table, and now come before levels 3 and 2.
    p->Refresh();
    EXPECT_EQ(Listed(p), (std::vector<std::string>{shoesMythic, helmetRareL3, armorEpicL2}));
    Press(p, "Container/BtnSort");
    EXPECT_EQ(Listed(p), byType);
    // The third tap closes the cycle. Rarity did not change with the levels, so the first order
    // returns.
    Press(p, "Container/BtnSort");
    EXPECT_EQ(p->_lstPanel->_sortType, UIEquipmentListPanel::SortType::Rarity);
    EXPECT_EQ(Listed(p), byRarity);
}

TEST_F(EquipmentPopupTest, SlotsShowWornItemsAndEmptySlotsOpenNothing) {
    const std::string helmet = Add("Helmet_01", EquipmentRarity::Rare, 2);
    const std::string shoes = Add("Shoes_01", EquipmentRarity::Common, 1);
    data->Equipment->Equip(EquipmentType::Helmet, helmet);
    data->Equipment->Equip(EquipmentType::Shoes, shoes);
    data->EquipInven->RemoveItem(shoes);  // the Shoes slot names an item no longer owned
    auto* p = ShowEquipment();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->_lstSlots.size(), 6u);
    // Slot 0 is the Helmet. The slot with the removed shoes must look as empty as those never
    // filled, though a uid is still stored for it.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto* slot = p->_lstSlots[i].Get();
        EXPECT_EQ(slot->_uiItem->gameObject()->activeSelf(), i == 0);
        EXPECT_EQ(slot->HasItem(), i == 0);
    }
    EXPECT_EQ(p->_lstSlots[0]->_uiItem->_txtLevel->text(), "Lv.2");
    EXPECT_EQ(p->_lstSlots[0]->_uiItem->_objEquipped->activeSelf(), false);  // slots show no mark

    // Tapping the worn item opens its info; removing it there empties the slot, whose tap does nothing.
    Press(p, "Container/Slot_Helmet");
    auto* info = InfoPopup();
    ASSERT_NE(info, nullptr);
    // The popup object exists before its opening transition ends, so the test waits for Shown
    // before using its buttons.
    ASSERT_TRUE(RunUntil([&] { return info->VisibilityState == Orvik::VisibilityState::Shown; }, 300));
    EXPECT_EQ(info->_param.Info.Uid, helmet);
    Press(info, "Container/Buttons/BtnRemove");
    EXPECT_FALSE(data->Equipment->IsEquipped(helmet));
    EXPECT_FALSE(p->_lstSlots[0]->HasItem());  // the opener refreshed through OnChange
    // Taking the helmet off puts it back in the grid, which lists unworn items.
    EXPECT_EQ(Listed(p), std::vector<std::string>{helmet});
    // Hidden at once, so that the last check can find the popup open only if one of the two taps
    // opened it.
    info->Hide(true);
    Press(p, "Container/Slot_Helmet");
    Press(p, "Container/Slot_Shoes");
    EXPECT_FALSE(IsShownOrShowing("EquipmentItemInfo"));
}

TEST_F(EquipmentPopupTest, CellTapOpensTheItemAndEquippingMovesItIntoItsSlot) {
    // Epic sorts before Common under the starting rarity sort, so the armor is the first cell.
    const std::string armor = Add("Armor_01", EquipmentRarity::Epic, 1);
    const std::string helmet = Add("Helmet_01", EquipmentRarity::Common, 1);
    auto* p = ShowEquipment();
    ASSERT_NE(p, nullptr);
    const std::string attackBefore = p->_txtBonusAtk->text();
    // The cell of a cloned row: its click reaches the clone's own cell.
    auto cells = Cells(p, 0);
    ASSERT_EQ(cells.size(), 2u);
    // Clicks the cell's own component instead of using Press, since the row was made by the list
    // and has no fixed path.
    cells[0]->GetComponent<Orvik::UIButton>()->ExecuteClick();
    auto* info = InfoPopup();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntil([&] { return info->VisibilityState == Orvik::VisibilityState::Shown; }, 300));
    EXPECT_EQ(info->_param.Info.Uid, armor);
    // This callback is how the info popup tells its opener to refresh; the checks after BtnEquip
    // depend on it, as the test never calls Refresh.
    ASSERT_TRUE(info->_param.OnChange);

    Press(info, "Container/Buttons/BtnEquip");
    EXPECT_TRUE(data->Equipment->IsEquipped(armor));
    EXPECT_TRUE(p->_lstSlots[1]->HasItem());
    EXPECT_EQ(p->_lstSlots[1]->_uiItem->Info().Uid, armor);
    EXPECT_EQ(Listed(p), std::vector<std::string>{helmet});
    EXPECT_NE(p->_txtBonusAtk->text(), attackBefore);
    // The text must equal the computed total as well as differ from the old one: a change alone
    // could still be a wrong number.
    EXPECT_EQ(p->_txtBonusAtk->text(), engine::Format("{0}", VantorUtils::GetHeroTotalAtk()));
}

TEST_F(EquipmentPopupTest, EquippedMarkNeedsTheSettingAUidAndAWornItem) {
    const std::string worn = Add("Helmet_01", EquipmentRarity::Common, 1);
    const std::string unworn = Add("Armor_01", EquipmentRarity::Common, 1);
    data->Equipment->Equip(EquipmentType::Helmet, worn);
    // The mark needs three things together: the cell allows it, the item has a uid, and that uid
    // is worn. Each unmarked case takes away one of them.
    struct Case {
        const char* name;
        std::string uid;
        bool showEquipped;
        bool marked;
    };
    const Case cases[] = {
        {"worn", worn, true, true},
        {"worn, mark off for this use", worn, false, false},
        {"not worn", unworn, true, false},
        {"preview without uid", "", true, false},
    };
    auto* holder = engine::GameObject::Create<engine::RectTransform>("Holder", canvas->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell is built directly, without a popup, so that the flag can be set for each case.
        auto* cell = BuildEquipmentItemCell(holder, "Cell", 0, 0, 200, c.showEquipped, false);
        // Id, level and rarity stay the same in each case, even with the Armor's uid, so the mark
        // can follow nothing but uid and flag. The preview shows that a cell draws fully without
        // an owned item.
        cell->Setup({c.uid, "Helmet_01", 3, EquipmentRarity::Epic});
        EXPECT_EQ(cell->_objEquipped->activeSelf(), c.marked);
        EXPECT_EQ(cell->_txtLevel->text(), "Lv.3");
        EXPECT_EQ(SpriteName(cell->_icon.Get()), "Helmet_01");
        EXPECT_EQ(SpriteName(cell->_uiRarity->_imgBg.Get()), "Epic");
        EXPECT_EQ(SpriteName(cell->_uiType->_img.Get()), "Helmet");
        EXPECT_FALSE(cell->_noti->gameObject()->activeSelf());
    }
}

TEST_F(EquipmentPopupTest, HeroStatsAddPerksToTheHerosBase) {
    // Base: attack speed 1.6, crit rate and damage 0. A Rare Helmet_01 adds crit rate 0.05; a Rare
    // Armor_01 adds an attack perk of 0.1.
    data->Equipment->Equip(EquipmentType::Helmet, Add("Helmet_01", EquipmentRarity::Rare, 1));
    auto* equipment = ShowEquipment();
    ASSERT_NE(equipment, nullptr);
    Press(equipment, "Container/BtnHeroStat");
    auto* stats = dynamic_cast<UIHeroStatPopup*>(popups->GetPopup("HeroStat"));
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(RunUntil([&] { return stats->VisibilityState == Orvik::VisibilityState::Shown; }, 300));
    // The Rare perk of 0.05 on a base of 0 is shown as a percentage. The helmet's crit damage perk
    // belongs to Legendary, so crit damage stays at 0%.
    EXPECT_EQ(stats->_txtCritRate->text(), "5%");
    EXPECT_EQ(stats->_txtCritDamage->text(), "0%");
    EXPECT_EQ(stats->_txtAtkSpeedBonus->text(), "1.6");
    EXPECT_EQ(stats->_txtBaseAtk->text(), engine::Format("{0}", VantorUtils::GetHeroTotalAtk()));
    // Popup and tab must show the same total attack.
    EXPECT_EQ(stats->_txtBaseAtk->text(), equipment->_txtBonusAtk->text());

    // Each showing reads the stores again.
    stats->Hide(true);
    data->Equipment->Equip(EquipmentType::Armor, Add("Armor_01", EquipmentRarity::Rare, 1));
    // Read after the armor is equipped but before the popup is shown again, so the text still
    // holds the old total. `stats` stays in use afterwards because the second showing reuses the
    // same popup object.
    const double before = std::stod(stats->_txtBaseAtk->text());
    Show<UIHeroStatPopup>("HeroStat");
    EXPECT_GT(std::stod(stats->_txtBaseAtk->text()), before);
}

TEST_F(EquipmentPopupTest, DebugButtonAddsTenItemsToTheGrid) {
    auto* p = ShowEquipment();
    ASSERT_NE(p, nullptr);
    // The player starts with no equipment, so the ten items counted below all come from the
    // button.
    EXPECT_EQ(p->_lstPanel->_rowCount, 0);
    Press(p, "Container/BtnCheat");
    EXPECT_EQ(data->EquipInven->Items().size(), 10u);
    EXPECT_EQ(p->_lstPanel->_lstInfos.size(), 10u);
    // Ten items at four to a row make 4 + 4 + 2, so three rows.
    EXPECT_EQ(List(p)->itemCount(), 3);
}

TEST_F(EquipmentPopupTest, TutorialHooksOpenTheFirstListedItem) {
    auto* p = ShowEquipment();
    ASSERT_NE(p, nullptr);
    p->OnTutorialTapItem();  // nothing listed: nothing opens
    EXPECT_FALSE(IsShownOrShowing("EquipmentItemInfo"));

    p->SetupTutorialEquipment();
    ASSERT_EQ(data->EquipInven->Items().size(), 1u);
    // A copy, since the inventory is used again before the uid and rarity are compared.
    const EquipItemInfo given = data->EquipInven->Items()[0];
    EXPECT_EQ(given.Id, "Helmet_01");
    EXPECT_EQ(given.Rarity, EquipmentRarity::Common);
    EXPECT_EQ(p->_lstPanel->_rowCount, 1);
    // The hook may run twice, as in a repeated tutorial, without handing out a second item.
    p->SetupTutorialEquipment();  // an unworn item exists: nothing more is given
    EXPECT_EQ(data->EquipInven->Items().size(), 1u);

    p->OnTutorialTapItem();
    auto* info = InfoPopup();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntil([&] { return info->VisibilityState == Orvik::VisibilityState::Shown; }, 300));
    EXPECT_EQ(info->_param.Info.Uid, given.Uid);
    info->OnTutorialEquip();
    EXPECT_TRUE(data->Equipment->IsEquipped(given.Uid));
    // The hook both equips and starts to close the popup; no frame has run since, so the state is
    // Hiding and not yet Hidden.
    EXPECT_EQ(info->VisibilityState, Orvik::VisibilityState::Hiding);
    EXPECT_TRUE(p->_lstSlots[0]->HasItem());
    // The only item is now worn, so the grid has no rows left.
    EXPECT_EQ(p->_lstPanel->_rowCount, 0);
}

TEST_F(EquipmentPopupTest, LayoutKeepsTheTutorialTargetsWhereDeclared) {
    // The first target is a grid cell, so at least one unworn item must exist.
    Add("Helmet_01", EquipmentRarity::Common, 1);
    auto* p = ShowEquipment();
    ASSERT_NE(p, nullptr);
    // Positions are valid only after a layout pass; the same is done again once the info popup is
    // open.
    engine::Canvas::ForceUpdateCanvases();
    // Takes the centre of the rect to world space and then into the canvas's own space, the one
    // the tutorial constants are compared in. Using the centre makes the result independent of
    // each object's pivot and anchors.
    auto centreOf = [&](engine::Transform* t) {
        auto* rt = engine::RectTransform::Of(t);
        auto* canvasRt = engine::RectTransform::Of(canvas->transform());
        const engine::Vector3 world =
            rt->TransformPoint(engine::Vector3{rt->rect().center().x, rt->rect().center().y, 0});
        const engine::Vector3 local = canvasRt->InverseTransformPoint(world);
        return engine::Vector2{local.x, local.y};
    };
    auto cells = Cells(p, 0);
    ASSERT_EQ(cells.size(), 1u);
    const auto first = centreOf(cells[0]->transform());
    // The constants are declared apart from the layout, so moving the grid or the button without
    // them fails here. One unit of difference is allowed for rounding.
    EXPECT_NEAR(first.x, kTutorialFirstItemPos.x, 1);
    EXPECT_NEAR(first.y, kTutorialFirstItemPos.y, 1);

    // Opened directly with an item and an empty OnChange, as just the layout matters here.
    auto* info = Show<UIEquipmentItemInfoPopup>(
        "EquipmentItemInfo", UIEquipmentItemInfoPopup::Param{data->EquipInven->Items()[0], {}});
    ASSERT_NE(info, nullptr);
    engine::Canvas::ForceUpdateCanvases();
    const auto equip = centreOf(info->_btnEquip->transform());
    EXPECT_NEAR(equip.x, kTutorialEquipButtonPos.x, 1);
    EXPECT_NEAR(equip.y, kTutorialEquipButtonPos.y, 1);
}

}  // namespace
}  // namespace equipmenttest
