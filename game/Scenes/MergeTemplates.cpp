// Template of the "EquipmentMerge" popup.
#include "game/Scenes/MergeTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Equipment/UIEquipmentFilterPanel.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentMergePickItem.h"
#include "game/UI/Equipment/UIEquipmentMergePickPanel.h"
#include "game/UI/Equipment/UIEquipmentMergePickRow.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"
#include "game/UI/Equipment/UIEquipmentMergeUpgradeInfo.h"

namespace Vantor {

using engine::GameObject;
using namespace Build;

namespace {

// Panel layout (canvas units, the panel's centre as origin, y up).
constexpr float kPanelW = 1000;
// Fits between the currency row (170 units) and the tab bar (220 units) of the 1920-unit screen.
constexpr float kPanelH = 1470;
constexpr float kChosenY = 470;  // the row of the main item, the foods and the preview
constexpr float kChosenSize = 180;
constexpr float kMainX = -360, kFood1X = -165, kFood2X = 30, kPreviewX = 330;
constexpr float kListTop = -40, kListBottom = -700, kListW = 920;
constexpr int kCellsPerRow = 4;
constexpr float kCellSize = 180, kCellPitch = 220, kRowHeight = 210;

const LabelStyle kTitle{60, kInk, engine::TextAnchor::MiddleCenter, true, true};
const LabelStyle kBody{38, kInk};
const LabelStyle kBonus{40, kGreen, engine::TextAnchor::MiddleCenter, true, true};
const LabelStyle kButton{40, kInk, engine::TextAnchor::MiddleCenter, true, true};

// A click that survives cloning: the framework button's action finds T on the clicked object (the
// clone), where an engine button's subscribers stay with the original.
template <class T>
void AddCloneSafeClick(GameObject* go, void (T::*handler)()) {
    auto* b = go->AddComponent<Orvik::UIButton>();
    b->OnClick.Enabled = true;
    b->OnClick.OnTrigger.SetAction([handler](GameObject* source) {
        if (!source) return;
        if (auto* target = source->GetComponent<T>()) (target->*handler)();
    });
}

// A handler on a live component; a destroyed one reads as null and nothing runs.
template <class T>
std::function<void()> Bind(T* target, void (T::*handler)()) {
    return [ref = engine::Ref<T>(target), handler] {
        if (T* t = ref.Get()) (t->*handler)();
    };
}

// The empty slot drawn under a chosen-item cell.
void EmptySlot(GameObject* parent, const std::string& name, float x, float y, float size) {
    AddImage(Box(parent, name, x, y, size, size), "slot_empty");
}

}  // namespace

GameObject* BuildEquipmentMergePopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "EquipmentMerge", kPanelW, kPanelH);
    auto* popup = parts.root->AddComponent<UIEquipmentMergePopup>();
    GameObject* content = parts.content;
    CloseButton(content, Bind<Orvik::UIPopup>(popup, &Orvik::UIPopup::OnCloseClick));
    Label(content, "Title", 0, 670, 700, 100, "Merge", kTitle);
    Label(content, "Rule", 0, 592, 900, 60, "Three of the same item make one of the next rarity",
          {30, kInkDim});

    // The main item, its two foods and, past the arrow, the result.
    EmptySlot(content, "SlotMain", kMainX, kChosenY, kChosenSize);
    EmptySlot(content, "SlotFood1", kFood1X, kChosenY, kChosenSize);
    EmptySlot(content, "SlotFood2", kFood2X, kChosenY, kChosenSize);
    AddImage(Box(content, "SlotResult", kPreviewX, kChosenY, kChosenSize, kChosenSize), "slot_result");
    AddImage(Box(content, "Arrow", (kFood2X + kPreviewX) / 2, kChosenY, 80, 80), "arrow_right");

    auto* main = BuildEquipmentItemCell(content, "MainItem", kMainX, kChosenY, kChosenSize, true, false);
    main->gameObject()->SetActive(false);
    popup->_curItem = main;

    auto* foods = Box(content, "Foods", 0, 0, kPanelW, kPanelH)->gameObject();
    for (float x : {kFood1X, kFood2X}) {
        auto* cell = BuildEquipmentItemCell(foods, "Food", x, kChosenY, kChosenSize, true, false);
        cell->gameObject()->SetActive(false);
        popup->_lstFoodItems.emplace_back(cell);
    }
    foods->SetActive(false);
    popup->_objFoodContainer = foods;

    auto* previewRt = Box(content, "Upgrade", kPreviewX, kChosenY, kChosenSize, kChosenSize);
    auto* preview = previewRt->gameObject();
    auto* upgrade = preview->AddComponent<UIEquipmentMergeUpgradeInfo>();
    upgrade->_uiPopup = popup;
    upgrade->_upgradeItem = BuildEquipmentItemCell(preview, "Item", 0, 0, kChosenSize, false, false);
    auto* previewButton = preview->AddComponent<engine::Button>();
    previewButton->onClick().Subscribe(Bind(upgrade, &UIEquipmentMergeUpgradeInfo::OnBtnClick));
    preview->SetActive(false);
    popup->_upgradeInfo = upgrade;

    // The hint while nothing is chosen, else the name and the attack gained (one group). Built asleep
    // so the toggles wake grouped.
    auto* hint = Box(content, "Hint", 0, 300, 900, 120)->gameObject();
    hint->SetActive(false);
    auto* group = hint->AddComponent<Orvik::ZunToggleGroup>();
    auto* warning = Stretch(hint, "Warning");
    Caption(warning->gameObject(), "Pick an item to merge", {38, kInkDim});
    auto* info = Stretch(hint, "Info");
    popup->_txtName = Label(info->gameObject(), "Name", -150, 0, 560, 110, "", kBody);
    Label(info->gameObject(), "AtkCaption", 230, 0, 120, 110, "ATK",
          {30, kInkDim, engine::TextAnchor::MiddleRight});
    popup->_txtBonusAtk = Label(info->gameObject(), "BonusAtk", 360, 0, 160, 110, "+0", kBonus);
    auto* ztgWarning = warning->gameObject()->AddComponent<Orvik::ZunToggle>();
    ztgWarning->group = group;
    auto* ztgInfo = info->gameObject()->AddComponent<Orvik::ZunToggle>();
    ztgInfo->group = group;
    popup->_ztgWarningText = ztgWarning;
    popup->_ztgInfo = ztgInfo;
    hint->SetActive(true);

    MakeButton(content, "BtnMerge", 0, 175, 380, 120, "btn_green", "Merge",
               Bind(popup, &UIEquipmentMergePopup::OnBtnMergeClick), kButton);

    // The candidate grid and the type filter that narrows it while no main item is chosen. The filter
    // comes after the grid so its bubble draws above it.
    auto* listRt = Box(content, "List", 0, (kListTop + kListBottom) / 2, kListW, kListTop - kListBottom);
    AddImage(listRt, "panel_light", true);
    listRt->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = listRt->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto* listContent = Box(listRt->gameObject(), "Content", 0, 0, kListW, 0, {0.5f, 1});
    scroll->SetContent(listContent);
    auto* recycled = listRt->gameObject()->AddComponent<engine::RecycledListView>();
    auto* panel = listRt->gameObject()->AddComponent<UIEquipmentMergePickPanel>();
    panel->_uiPopup = popup;
    panel->_scroll = recycled;
    popup->_pickPanel = panel;

    auto* rowRt = Box(listContent->gameObject(), "MergeRow", 0, 0, kListW, kRowHeight);
    auto* row = rowRt->gameObject()->AddComponent<UIEquipmentMergePickRow>();
    row->_uiPanel = panel;
    for (int i = 0; i < kCellsPerRow; ++i) {
        const float cx = -kCellPitch * (kCellsPerRow - 1) / 2 + kCellPitch * static_cast<float>(i);
        auto* cell = BuildEquipmentItemCell(rowRt->gameObject(), "Cell" + std::to_string(i), cx, 0, kCellSize,
                                            true, false);
        auto* check = Box(cell->gameObject(), "Check", -8, -8, 72, 72, {1, 1});
        AddImage(check, "check");
        check->gameObject()->SetActive(false);
        auto* item = cell->gameObject()->AddComponent<UIEquipmentMergePickItem>();
        item->_uiPopup = popup;
        item->_uiPanel = panel;
        item->_uiItem = cell;
        item->_objCheck = check->gameObject();
        AddCloneSafeClick(cell->gameObject(), &UIEquipmentMergePickItem::OnBtnClick);
        row->_lstItems.emplace_back(item);
    }
    rowRt->gameObject()->SetActive(false);  // a template: the list makes the shown rows from it
    panel->_rowTemplate = row;

    auto* filter = BuildEquipmentFilterPanel(content, 0, 45);
    filter->OnFilterChange.AddListener([ref = engine::Ref<UIEquipmentMergePickPanel>(panel)] {
        if (ref) ref->Setup();
    });
    panel->_filterPanel = filter;

    return parts.root;
}

void RegisterMergeTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("EquipmentMerge", BuildEquipmentMergePopup);
}

}  // namespace Vantor
