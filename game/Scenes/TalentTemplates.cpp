// Template of the "Talent" tab popup.
#include "game/Scenes/TalentTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/ResourceManager.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Talent/UITalentItem.h"
#include "game/UI/Talent/UITalentPopup.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

using engine::GameObject;
using engine::RectTransform;
using namespace Build;

namespace {

// Layout (canvas units, centre origin, y up); the content sits between y = -740 and y = +790.
constexpr float kBannerY = 590, kBannerW = 900, kBannerH = 360;
constexpr float kBarY = 280, kBarW = 820, kBarH = 48;
constexpr float kRowsTop = 200, kRowW = 960, kRowH = 230, kRowGap = 30;

const LabelStyle kTitle{60, kInk, engine::TextAnchor::MiddleCenter, true, true};
const LabelStyle kName{40, kInk, engine::TextAnchor::MiddleLeft, true, true};
const LabelStyle kBodyLeft{36, kInk, engine::TextAnchor::MiddleLeft};
const LabelStyle kBonus{38, kGreen, engine::TextAnchor::MiddleLeft, true};
const LabelStyle kCost{38, kInk, engine::TextAnchor::MiddleCenter, true, true};

// Tab popups fade in briefly, keep no backdrop and close only through the tab bar.
void SetTabPopupController(Orvik::UIPopupController* c) {
    c->ShowOverlay = false;
    c->CloseByClickOutside = false;
    c->CloseByBackButton = false;
    auto& show = c->ShowBehavior.Animation;
    show.Scale.Enabled = false;
    show.Fade.Enabled = true;
    show.Fade.From = 0;
    show.Fade.To = 1;
    show.Fade.Duration = 0.15f;
}

// A common-atlas picture (none while the resource manager is missing).
engine::Image* AddCommonImage(RectTransform* rt, const std::string& name) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetRaycastTarget(false);
    img->SetPreserveAspect(true);
    if (ResourceManager::IsInstanceValid())
        if (auto sprite = ResourceManager::Instance()->GetCommonIcon(name)) img->SetSprite(std::move(sprite));
    return img;
}

// A click that survives the list's cloning: the framework button's action finds the row's T above the
// clicked object (in the clone), where an engine button's subscribers stay with the original row.
template <class T>
void AddCloneSafeClick(GameObject* go, void (T::*handler)()) {
    auto* b = go->AddComponent<Orvik::UIButton>();
    b->OnClick.Enabled = true;
    b->OnClick.OnTrigger.SetAction([handler](GameObject* source) {
        if (!source) return;
        if (auto* target = source->GetComponentInParent<T>()) (target->*handler)();
    });
}

// The authored row: icon, name, level, bonus, and the cost block with the buy button or the max marker.
GameObject* BuildTalentRow(GameObject* parent, UITalentPopup* popup) {
    auto* rowRt = Box(parent, "TalentRow", 0, 0, kRowW, kRowH);
    auto* rowGo = rowRt->gameObject();
    rowGo->SetActive(false);  // fields are set before the components wake
    AddImage(rowRt, "panel_light");
    auto* row = rowGo->AddComponent<UITalentItem>();
    row->_uiPopup = popup;

    auto* iconRt = Box(rowGo, "Icon", 30, 0, 160, 160, {0, 0.5f});
    row->_imgIcon = AddCommonImage(iconRt, "Talent_Hp");
    row->_txtType = Label(rowGo, "Type", 220, 55, 380, 60, "Hp", kName, {0, 0.5f});
    row->_txtLevel = Label(rowGo, "Level", 220, 0, 380, 50, "Level 1", kBodyLeft, {0, 0.5f});
    row->_txtBonus = Label(rowGo, "Bonus", 220, -55, 380, 50, "+0", kBonus, {0, 0.5f});

    auto* blockRt = Box(rowGo, "Upgrade", -30, 0, 300, 150, {1, 0.5f});
    auto* block = blockRt->gameObject();
    auto* group = block->AddComponent<Orvik::ZunToggleGroup>();

    auto* costRt = Stretch(block, "Cost");
    auto* buy = MakeButton(costRt->gameObject(), "BtnBuy", 0, 0, 300, 150, "btn_green", "", {});
    AddCloneSafeClick(buy->gameObject(), &UITalentItem::OnBtnClick);
    Label(buy->gameObject(), "Caption", 0, 38, 280, 50, "Upgrade",
          {32, kInk, engine::TextAnchor::MiddleCenter, true});
    AddCommonImage(Box(buy->gameObject(), "Gold", 50, -25, 64, 64, {0, 0.5f}), "Gold");
    row->_txtCost = Label(buy->gameObject(), "Cost", 30, -25, 170, 60, "0", kCost);

    auto* maxRt = Stretch(block, "Max");
    AddImage(maxRt, "btn_gray");
    Caption(maxRt->gameObject(), "MAX", {44, kGold, engine::TextAnchor::MiddleCenter, true, true});

    auto* ztgCost = costRt->gameObject()->AddComponent<Orvik::ZunToggle>();
    ztgCost->group = group;
    auto* ztgMax = maxRt->gameObject()->AddComponent<Orvik::ZunToggle>();
    ztgMax->group = group;
    row->_ztgCost = ztgCost;
    row->_ztgMax = ztgMax;

    rowGo->SetActive(true);
    return rowGo;
}

}  // namespace

GameObject* BuildTalentPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "Talent", 1080, 1920, "");
    SetTabPopupController(parts.controller);
    auto* popup = parts.root->AddComponent<UITalentPopup>();
    GameObject* content = parts.content;
    TabBackdrop(content);

    // The chapter banner, the screen's title under it.
    auto* banner = Box(content, "Chapter", 0, kBannerY, kBannerW, kBannerH);
    auto* bannerImg = banner->gameObject()->AddComponent<engine::Image>();
    bannerImg->SetPreserveAspect(true);
    bannerImg->SetRaycastTarget(false);
    popup->_imgChapter = bannerImg;
    Label(content, "Title", 0, kBannerY - kBannerH / 2 - 55, 700, 80, "Talents", kTitle);

    // The bar toward the next apprentice rank.
    Label(content, "ApprenticeCaption", -kBarW / 2 + 250, kBarY + 42, 500, 40, "Apprentice",
          {30, kInkDim, engine::TextAnchor::MiddleLeft, true}, {0.5f, 0.5f});
    auto* barRt = Box(content, "ApprenticeBar", 0, kBarY, kBarW, kBarH);
    AddImage(barRt, "bar_bg");
    auto* fillArea = Stretch(barRt->gameObject(), "FillArea", 6);
    auto* fill = Stretch(fillArea->gameObject(), "Fill");
    AddImage(fill, "bar_fill");
    auto* slider = barRt->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetInteractable(false);  // shows progress only
    slider->SetValueWithoutNotify(0);
    popup->_slider = slider;

    // The three talent rows, stacked from the top.
    constexpr float kRowsH = 3 * kRowH + 2 * kRowGap;
    auto* rows = Box(content, "Rows", 0, kRowsTop - kRowsH / 2, kRowW, kRowsH)->gameObject();
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(kRowGap);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    auto* authored = BuildTalentRow(rows, popup);
    auto* list = rows->AddComponent<Tarnel::ListItemGenerator>();
    list->_container = rows->transform();
    list->_lstAllItems.emplace_back(authored);
    popup->_uiLst = list;

    return parts.root;
}

void RegisterTalentTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("Talent", BuildTalentPopup);
}

}  // namespace Vantor
