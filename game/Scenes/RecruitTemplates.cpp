// Template of the recruit popup: the survivor's portrait on a lit backdrop, the name and description,
// and the price under the buttons it belongs to (one cost with decline and recruit, or two costs each
// with its own button).
#include "game/Scenes/RecruitTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "game/DataAssets/IconStatRewardDatabase.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/DaySystemUI/UIHumanRenderer.h"
#include "game/UI/DaySystemUI/UIRecruitPopup.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

constexpr float kPanelW = 920;
constexpr float kPanelH = 1380;
constexpr float kPortraitW = 460;
constexpr float kPortraitH = 520;
constexpr float kPortraitY = 300;
// The portrait skeleton is authored at popup size, about 4.2 units from feet to hat: 420 px tall.
constexpr float kPortraitPixelsPerUnit = 100;
constexpr float kColumnX = 215;  // the two price columns, left and right of the centre
constexpr float kStatY = -385;
constexpr float kButtonY = -520;
constexpr float kButtonW = 360;
constexpr float kButtonH = 130;
constexpr engine::Color kChipPlate{0.13f, 0.11f, 0.09f, 1};
constexpr engine::Color kPortraitShade{0.12f, 0.10f, 0.08f, 1};

const LabelStyle kButtonText{.size = 46, .colour = kInk, .bold = true, .outline = true};

// One price: its stat icon and signed text on a dark pill.
UIEventStat* CostChip(GameObject* parent, const std::string& name, float x,
                      const std::shared_ptr<const IconStatRewardDatabase>& icons) {
    constexpr float w = 400, h = 92;
    auto* rt = Box(parent, name, x, kStatY, w, h);
    if (UISprite("pill"))
        AddImage(rt, "pill");
    else
        AddColour(rt, kChipPlate);
    auto* stat = rt->gameObject()->AddComponent<UIEventStat>();
    auto* icon = Box(rt->gameObject(), "Icon", 16, 0, h - 16, h - 16, {0, 0.5f});
    stat->_iconStat = icon->gameObject()->AddComponent<engine::Image>();
    stat->_iconStat->SetPreserveAspect(true);
    stat->_iconStat->SetRaycastTarget(false);
    stat->_tmpNum =
        Label(rt->gameObject(), "Num", h + 10, 0, w - h - 26, h, "",
              {.size = 38, .colour = kInk, .align = engine::TextAnchor::MiddleLeft, .bold = true}, {0, 0.5f});
    stat->_colorPositive = kGreen;
    stat->_colorNegative = kRed;
    stat->_outlinePositive = {true, {0.05f, 0.12f, 0.04f, 1}, 2};
    stat->_outlineNegative = {true, {0.18f, 0.04f, 0.03f, 1}, 2};
    stat->_iconDatabase = icons;
    return stat;
}

// A button row of one layout, shown through the group.
Orvik::UIZunToggle* ButtonRow(GameObject* rows, const std::string& name, Orvik::UIZunToggleGroup* group) {
    auto* row = Stretch(rows, name)->gameObject();
    auto* toggle = row->AddComponent<Orvik::UIZunToggle>();
    toggle->group = group;
    return toggle;
}

}  // namespace

GameObject* BuildRecruitPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "Recruit", kPanelW, kPanelH);
    // The day waits for the answer; closing around the popup counts as a refusal (no callback).
    parts.controller->CloseByClickOutside = false;
    auto* popup = parts.root->AddComponent<UIRecruitPopup>();
    GameObject* content = parts.content;
    engine::Ref<UIRecruitPopup> ref(popup);

    AddImage(Box(content, "Header", 0, -24, kPanelW - 80, 110, {0.5f, 1}), "panel_header");
    Label(content, "TxtTitle", 0, -24, kPanelW - 200, 110, "A survivor arrives",
          {.size = 54, .colour = kInk, .bold = true, .outline = true}, {0.5f, 1});

    // The portrait stands on the bottom edge of a lit backdrop.
    auto* frame = Box(content, "Portrait", 0, kPortraitY, kPortraitW, kPortraitH);
    if (UISprite("panel_light"))
        AddImage(frame, "panel_light");
    else
        AddColour(frame, kPortraitShade);
    auto* glow = Box(frame->gameObject(), "Glow", 0, 40, kPortraitW + 60, kPortraitW + 60);
    AddImage(glow, "glow")->SetColor({1, 0.86f, 0.55f, 0.55f});
    auto* figure = Box(frame->gameObject(), "Figure", 0, 36, kPortraitW, kPortraitH - 36, {0.5f, 0});
    figure->SetPivot({0.5f, 0});
    auto* graphic = figure->gameObject()->AddComponent<engine::SkeletonGraphic>();
    if (auto data = engine::Assets::LoadSkeletonData("survivor_portrait")) {
        graphic->SetSkeletonDataAsset(std::move(data));
        graphic->SetInitialSkinName("Man");
        graphic->SetStartingAnimation("idle", true);
    }
    graphic->SetPixelsPerUnit(kPortraitPixelsPerUnit);
    auto* portrait = figure->gameObject()->AddComponent<UIHumanRenderer>();
    portrait->_skeleton = graphic;
    popup->_rendererSurvivor = portrait;

    popup->_tmpName = Label(content, "TxtName", 0, 0, kPanelW - 120, 80, "",
                            {.size = 60, .colour = kGold, .bold = true, .outline = true});
    popup->_tmpDesc = Label(content, "TxtDesc", 0, -160, kPanelW - 140, 200, "",
                            {.size = 36, .colour = kInk, .align = engine::TextAnchor::UpperCenter});

    auto icons = std::make_shared<IconStatRewardDatabase>();
    icons->LoadFrom("data/IconStatRewardDatabase");
    const std::shared_ptr<const IconStatRewardDatabase> shared = icons;
    Label(content, "TxtPrice", 0, kStatY + 85, kPanelW - 120, 56, "Price",
          {.size = 34, .colour = kInkDim, .bold = true});
    // The second cost stands over the accepting button in both layouts.
    popup->_statCost2 = CostChip(content, "StatCost2", kColumnX, shared);

    auto* rows = Stretch(content, "Rows")->gameObject();
    rows->SetActive(false);  // the toggles take their group when first active
    auto* group = rows->AddComponent<Orvik::UIZunToggleGroup>();
    auto on = [ref](void (UIRecruitPopup::*handler)()) {
        return [ref, handler] {
            if (UIRecruitPopup* p = ref.Get()) (p->*handler)();
        };
    };

    Orvik::UIZunToggle* one = ButtonRow(rows, "RowOneOption", group);
    GameObject* oneRow = one->gameObject();
    MakeButton(oneRow, "BtnRecruitDecline", -kColumnX, kButtonY, kButtonW, kButtonH, "btn_orange", "Decline",
               on(&UIRecruitPopup::OnDeclineClick), kButtonText);
    MakeButton(oneRow, "BtnRecruitAccept", kColumnX, kButtonY, kButtonW, kButtonH, "btn_green", "Recruit",
               on(&UIRecruitPopup::OnAcceptClick), kButtonText);
    Label(oneRow, "TxtNoPrice", -kColumnX, kStatY, 340, 92, "Send them away",
          {.size = 34, .colour = kInkDim, .bold = true});
    popup->_tglOneOption = one;

    Orvik::UIZunToggle* two = ButtonRow(rows, "RowTwoOptions", group);
    GameObject* twoRow = two->gameObject();
    popup->_statCost1 = CostChip(twoRow, "StatCost1", -kColumnX, shared);
    MakeButton(twoRow, "BtnRecruitCost1", -kColumnX, kButtonY, kButtonW, kButtonH, "btn_green", "Pay",
               on(&UIRecruitPopup::OnDeclineClick), kButtonText);
    MakeButton(twoRow, "BtnRecruitCost2", kColumnX, kButtonY, kButtonW, kButtonH, "btn_green", "Pay",
               on(&UIRecruitPopup::OnAcceptClick), kButtonText);
    popup->_tglTwoOptions = two;
    rows->SetActive(true);
    return parts.root;
}

void RegisterRecruitTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("Recruit", BuildRecruitPopup);
}

}  // namespace Vantor
