// The "Battle" popup template.
#include "game/Scenes/BattleTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/DataAssets/IconEventTypeDatabase.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/Scenes/DialogPanelTemplates.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Battle/UIBattleDayBar.h"
#include "game/UI/Battle/UIBattleEventBoard.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/Battle/UIBattleSkillBar.h"
#include "game/UI/Battle/UIBattleWaveBar.h"
#include "game/UI/Battle/UIShelterInfoBar.h"
#include "game/UI/Battle/UISkillBarItem.h"
#include "game/UI/DaySystemUI/UICheckPointProgress.h"
#include "game/UI/DaySystemUI/UIDayProgress.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UI/DaySystemUI/UINailDayInfo.h"
#include "game/UI/UICurrencyBar.h"
#include "game/UI/UIVantorButton.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::RectTransform;
using namespace Build;

// Canvas units (1080 x 1920 portrait, y up).
constexpr float kTopBarH = 180;
constexpr float kTopBarY = -16;  // from the top edge, on screen
// Measured from the top edge like kTopBarY. At 220 it is larger than the bar's height of 180, so
// the bar clears the screen when it slides up.
constexpr float kTopBarHiddenY = 220;
constexpr float kHudY = -204;  // the HUD bar under the top bar
// The top bar ends at 16 + 180 = 196 below the top edge and the HUD starts at 204, so a change to
// kTopBarY or kTopBarH has to be carried into kHudY by hand.
constexpr float kHudH = 200;
constexpr float kBotH = 900;         // the bottom panel; the battlefield shows above it
constexpr float kBotHiddenY = -720;  // a banner-height strip of it stays in view
// The strip: four checkpoints of kStep in view; the viewport's pivot sits the content's start offset in
// from its left edge, so the content's local x of -222 is the anchored x 0 the scroll counts from.
constexpr float kStep = 190;
// 4 * 190 = 760 units. The viewport's pivot is a fraction of this width, so BuildDayProgress has
// to derive it again whenever the width changes.
constexpr float kViewportW = 4 * kStep;
constexpr float kViewportH = 160;
constexpr float kPlate = 110;
constexpr float kGoldBarW = 250;
// The skill bar rides on the bottom panel's top edge, left of the banner button.
constexpr float kSkillCell = 124;  // a cell's plate
// The row sets no spacing of its own: the gap between plates is this step minus the plate, 140 -
// 124 = 16.
constexpr float kSkillStep = 140;
constexpr float kSkillBarH = 184;  // plate and cooldown bar or bullet strip
// Sizes the row to 5 * 140 = 700 units and caps nothing: the bar has no mask, so a sixth cell
// would simply run on past the right end.
constexpr int kSkillBarMaxCells = 5;  // the width the row is laid out in

const LabelStyle kValue{.size = 34, .colour = kInk, .bold = true, .outline = true};
const LabelStyle kDayNumber{.size = 26, .colour = kInk, .bold = true, .outline = true};

// Loads a fresh database on each call. BuildDayProgress calls it once and hands the same pointer
// to the checkpoint item and the next-nail box, so the strip reads its icon data a single time.
std::shared_ptr<const IconEventTypeDatabase> EventIcons() {
    auto db = std::make_shared<IconEventTypeDatabase>();
    db->LoadFrom("data/IconEventTypeDatabase");
    return db;
}

// A component on `go` wired by `wire` before its creation and enable steps run.
template <class T, class Wire>
T* AddWired(GameObject* go, Wire wire) {
    // The earlier state is kept because an object that was already off has to stay off afterwards;
    // switching it on regardless would show a look its group has hidden.
    const bool active = go->activeSelf();
    go->SetActive(false);
    auto* c = go->AddComponent<T>();
    // Runs while the object is off, which is what lets `wire` set fields the component's first
    // steps may read. It is called on the spot, so its captures need not outlive this call.
    wire(*c);
    go->SetActive(active);
    return c;
}

// Sets the toggle's group before the toggle comes alive. It leaves the group's `current` alone:
// the caller sets that, and switches off the looks that are not current.
template <class Toggle, class Group>
Toggle* GroupedToggle(GameObject* go, Group* group) {
    return AddWired<Toggle>(go, [group](Toggle& t) { t.group = group; });
}

// A 0..1 bar (or `min`..`max`) on `sprite` fill; shows progress only.
engine::Slider* Bar(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& fillSprite, engine::Vector2 anchor = {0.5f, 0.5f}) {
    auto* rt = Box(parent, name, x, y, w, h, anchor);
    AddImage(rt, "bar_bg");
    auto* area = Stretch(rt->gameObject(), "FillArea", 5);
    auto* fill = Stretch(area->gameObject(), "Fill");
    AddImage(fill, fillSprite);
    // The fill rectangle and the range go in before the value, so the starting 0 is applied to a
    // complete slider. The range is fixed at 0..1, so whoever drives the bar has to pass a ratio
    // and not raw points.
    auto* slider = rt->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetInteractable(false);
    // Set without notifying, so building the bar is not mistaken for a change of progress.
    slider->SetValueWithoutNotify(0);
    return slider;
}

engine::Image* Icon(GameObject* parent, const std::string& name, float x, float y, float size,
                    const std::string& sprite) {
    auto* img = AddImage(Box(parent, name, x, y, size, size), sprite);
    // The box is square; a picture of another shape is fitted inside it and not stretched.
    img->SetPreserveAspect(true);
    return img;
}

// An image without a picture yet (set at run time).
engine::Image* Picture(GameObject* parent, const std::string& name, float x, float y, float size) {
    auto* img = Box(parent, name, x, y, size, size)->gameObject()->AddComponent<engine::Image>();
    img->SetPreserveAspect(true);
    // The picture is decoration: with raycasts on it would take the touches meant for what lies
    // under it.
    img->SetRaycastTarget(false);
    return img;
}

// An icon box with its day number on a small badge under it.
UINailDayInfo* DayBox(GameObject* parent, const std::string& name, float x, float y, float size,
                      const std::string& plate, engine::Vector2 anchor,
                      const std::shared_ptr<const IconEventTypeDatabase>& icons) {
    auto* rt = Box(parent, name, x, y, size, size, anchor);
    AddImage(rt, plate);
    auto* info = rt->gameObject()->AddComponent<UINailDayInfo>();
    info->_iconDB = icons;
    // The icon takes 62% of the plate and sits 6 above its centre to leave room for the badge:
    // about 68 units on a 110 checkpoint, about 97 on the 156 next-nail box.
    info->_iconEvent = Picture(rt->gameObject(), "Icon", 0, 6, size * 0.62f);
    // The badge straddles the plate's lower edge by the same amount at any size. For a plate of
    // 110 its centre is at -55 + 6 = -49 and its half height is 17, so it reaches -66, 11 below
    // the plate.
    auto* badge = Box(rt->gameObject(), "DayBadge", 0, -size / 2 + 6, 60, 34);
    AddColour(badge, {0.12f, 0.10f, 0.08f, 0.9f});
    info->_tmpDay = Caption(badge->gameObject(), "0", kDayNumber);
    return info;
}

// One checkpoint item: its day box at the left, the link to the next one to its right.
UICheckPointProgress* CheckPointItem(GameObject* parent,
                                     const std::shared_ptr<const IconEventTypeDatabase>& icons) {
    // The item is exactly one kStep wide. The row keeps its children's own widths and adds no
    // spacing, so this width is what puts the checkpoints 190 apart.
    auto* rt = Box(parent, "CheckPoint", 0, 0, kStep, kViewportH, {0, 0.5f});
    auto* item = rt->gameObject()->AddComponent<UICheckPointProgress>();

    // Spans the gap between two plates: it starts at 110 + 2 = 112 and is 190 - 110 - 4 = 76 wide,
    // ending at 188, just short of the next item.
    auto* link = Box(rt->gameObject(), "Link", kPlate + 2, 8, kStep - kPlate - 4, 36, {0, 0.5f});
    // The link has two looks in the same place, a progress bar or three dots, and this group holds
    // the choice between them. The item keeps both toggles so that it can switch later.
    auto* group = link->gameObject()->AddComponent<Orvik::UIZunToggleGroup>();
    auto* sliderLook = Stretch(link->gameObject(), "SliderLook");
    item->_sldDayProgress =
        Bar(sliderLook->gameObject(), "Progress", 0, 0, kStep - kPlate - 4, 26, "bar_xp_fill");
    auto* tglSlider = GroupedToggle<Orvik::UIZunToggle>(sliderLook->gameObject(), group);
    auto* dotsLook = Stretch(link->gameObject(), "ThreeDotsLook");
    Icon(dotsLook->gameObject(), "Dots", 0, 0, 60, "three_dots");
    auto* tglDots = GroupedToggle<Orvik::UIZunToggle>(dotsLook->gameObject(), group);
    // Switched off after its toggle is added, and in step with `current` below: the visible look
    // and the group's record of it must agree from the start.
    dotsLook->gameObject()->SetActive(false);
    group->current = tglSlider;
    item->_tglSlider = tglSlider;
    item->_tglThreeDot = tglDots;
    // Hangs above the link and starts hidden. Its top is at 8 + 40 + 22 = 70 from the middle of
    // the row, inside the viewport's half height of 80, so the mask does not cut it.
    auto* indicator = Icon(link->gameObject(), "Indicator", 0, 40, 44, "day_indicator");
    indicator->gameObject()->SetActive(false);
    item->_indicatorObject = indicator->gameObject();

    // Built after the link so that it draws over it: the plate covers 6 to 116, hiding the first
    // units of the link, which starts at 112.
    item->_uiDayInfo = DayBox(rt->gameObject(), "DayInfo", 6, 8, kPlate, "checkpoint", {0, 0.5f}, icons);
    return item;
}

// The wave counter of the top bar.
UIBattleWaveBar* BuildWaveCounter(RectTransform* rt) {
    // The plate comes first because siblings draw in order; added later it would cover the icon
    // and the texts.
    AddImage(Stretch(rt->gameObject(), "Plate"), "strip_bg");
    auto* bar = rt->gameObject()->AddComponent<UIBattleWaveBar>();
    Icon(rt->gameObject(), "IconWave", -150, 0, 110, "icon_wave");
    Label(rt->gameObject(), "Caption", 60, 34, 300, 50, "Wave",
          {.size = 34, .colour = kInkDim, .bold = true});
    bar->_txtWaveInfo = Label(rt->gameObject(), "TxtWave", 60, -22, 300, 80, "1/1",
                              {.size = 60, .colour = kGold, .bold = true, .outline = true});
    return bar;
}

// The HUD bar: hit points and level on the left, food and attack on the right.
UIShelterInfoBar* BuildShelterInfoBar(GameObject* content) {
    auto* rt = Box(content, "ShelterInfoBar", 0, kHudY, 1060, kHudH, {0.5f, 1});
    AddImage(rt, "hud_panel");
    auto* go = rt->gameObject();
    auto* bar = go->AddComponent<UIShelterInfoBar>();
    Icon(go, "IconHeart", -470, 44, 76, "icon_heart");
    bar->_sliderHp = Bar(go, "HpBar", -140, 44, 600, 58, "bar_hp_fill");
    // The text is a child of the bar added after its fill, so the numbers stay readable on top of
    // it.
    bar->_txtHp = Caption(bar->_sliderHp->gameObject(), "0/0", kValue);
    bar->_txtLevel = Label(go, "TxtLevel", -400, -46, 160, 56, "Lv.1",
                           {.size = 36,
                            .colour = kGold,
                            .align = engine::TextAnchor::MiddleLeft,
                            .bold = true,
                            .outline = true});
    bar->_sliderLevel = Bar(go, "LevelBar", -60, -46, 520, 32, "bar_xp_fill");
    // Left-aligned so that a growing number extends away from its icon. The food icon ends at 270
    // + 35 = 305 and the text box starts at 400 - 85 = 315.
    const LabelStyle left{
        .size = 38, .colour = kInk, .align = engine::TextAnchor::MiddleLeft, .bold = true, .outline = true};
    Icon(go, "IconFood", 270, 44, 70, "icon_food");
    bar->_txtFood = Label(go, "TxtFood", 400, 44, 170, 60, "0", left);
    Icon(go, "IconAttack", 270, -46, 70, "icon_attack");
    bar->_txtAttackPower = Label(go, "TxtAttack", 400, -46, 170, 60, "0", left);
    return bar;
}

// The gold counter at the right edge, off screen until a gold flight slides it in.
UICurrencyBar* BuildGoldBar(GameObject* content) {
    auto* rt = Box(content, "GoldBar", 145, kHudY - kHudH - 70, kGoldBarW, 84, {1, 1});
    // With the pivot in the middle, x = 145 is the bar's centre past the right edge. Half the
    // width is 125, so the left end rests 20 units off screen; a wider bar needs a larger x or it
    // will peek in.
    rt->SetPivot({0.5f, 0.5f});
    AddImage(rt, "pill");
    auto* icon = Picture(rt->gameObject(), "Icon", -86, 0, 68);  // the currency's icon, set at its Init
    auto* value = Label(rt->gameObject(), "Value", 20, 0, 170, 84, "0", kValue);
    // The currency and both widgets must be in place before the bar's first steps, which is why it
    // is wired and not filled in after AddComponent.
    return AddWired<UICurrencyBar>(rt->gameObject(), [icon, value](UICurrencyBar& bar) {
        bar._currencyName = VantorCurrencyName::Gold;
        bar._imgIcon = icon;
        bar._txtValue = value;
    });
}

// One skill cell: the icon on its plate, then either the cooldown look (a shade with the seconds
// left and the bar under the plate) or the bullet look (a bullet and the count on a strip).
UISkillBarItem* SkillCell(GameObject* parent) {
    auto* rt = Box(parent, "SkillCell", 0, 0, kSkillStep, kSkillBarH, {0, 1});
    GameObject* go = rt->gameObject();
    auto* item = go->AddComponent<UISkillBarItem>();
    // The plate's centre, counted down from the cell's top: -62 - 4 = -66, so the plate covers -4
    // to -128. The shade and the seconds use the same value to stay centred on it.
    const float plateY = -kSkillCell / 2 - 4;
    auto* plate = Box(go, "Plate", 0, plateY, kSkillCell, kSkillCell, {0.5f, 1});
    // plateY is a centre, so each part placed by it gets a centred pivot; without that it would
    // sit half its height off.
    plate->SetPivot({0.5f, 0.5f});
    AddImage(plate, "skill_cell");
    item->_imgIcon = Picture(plate->gameObject(), "Icon", 0, 0, kSkillCell - 30);

    // A stretched layer over the whole cell, added after the plate. Both looks stretch over it in
    // turn, so offsets from the cell's top mean the same in them as on the plate.
    auto* looks = Stretch(go, "Looks");
    auto* group = looks->gameObject()->AddComponent<Orvik::ZunToggleGroup>();
    auto* coolRt = Stretch(looks->gameObject(), "CoolDown");
    GameObject* cool = coolRt->gameObject();
    auto* shade = Box(cool, "Shade", 0, plateY, kSkillCell - 22, kSkillCell - 22, {0.5f, 1});
    shade->SetPivot({0.5f, 0.5f});
    AddColour(shade, {0.05f, 0.03f, 0.02f, 0.45f});
    item->_txtCoolDown = Label(cool, "TxtCoolDown", 0, plateY, kSkillCell, 60, "0.0",
                               {.size = 40, .colour = kInk, .bold = true, .outline = true}, {0.5f, 1});
    // The label is anchored to the cell's top like the shade, and needs the same centred pivot for
    // the seconds to fall in the middle of the plate.
    RectTransform::Of(item->_txtCoolDown->transform())->SetPivot({0.5f, 0.5f});
    item->_sliderCoolDown =
        Bar(cool, "CoolDownBar", 0, -kSkillCell - 14, kSkillCell, 30, "bar_xp_fill", {0.5f, 1});
    item->_stgCoolDown = GroupedToggle<Orvik::ZunToggle>(cool, group);

    auto* bulletRt = Stretch(looks->gameObject(), "BulletCount");
    GameObject* bullet = bulletRt->gameObject();
    // Takes the place of the cooldown bar under the plate, which ends at -128. The two overlap
    // there, so a cell must show one look at a time.
    auto* strip = Box(bullet, "Strip", 0, -kSkillCell - 12, kSkillCell, 44, {0.5f, 1});
    AddImage(strip, "pill");
    Icon(strip->gameObject(), "IconBullet", -32, 0, 40, "icon_bullet");
    item->_txtBulletCount = Label(strip->gameObject(), "TxtBulletCount", 16, 0, 70, 56, "0",
                                  {.size = 34, .colour = kGold, .bold = true, .outline = true});
    item->_stgBulletCount = GroupedToggle<Orvik::ZunToggle>(bullet, group);
    // The cell starts in the cooldown look: the bullet look goes dark once its toggle is in the
    // group, and `current` names the one left on.
    bullet->SetActive(false);
    group->current = item->_stgCoolDown;
    return item;
}

// The skill bar: a row of cells, as many as the hero has skills.
UIBattleSkillBar* BuildSkillBar(GameObject* bottomPanel) {
    auto* rt =
        Box(bottomPanel, "SkillBar", 24, 16 + kSkillBarH, kSkillStep * kSkillBarMaxCells, kSkillBarH, {0, 1});
    GameObject* go = rt->gameObject();
    // The layout only places the cells. Control and expansion are off on both axes, so each cell
    // keeps its own 140 x 184 and a short row stays packed to the left.
    auto* row = go->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(engine::TextAnchor::UpperLeft);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto* cell = SkillCell(go);
    cell->gameObject()->SetActive(false);  // shown per skill
    auto* gen = go->AddComponent<Tarnel::ListItemGenerator>();
    gen->_container = go->transform();
    // The hidden cell is the generator's first item and the pattern for the row, so it must be
    // complete before it is handed over.
    gen->_lstAllItems = {cell->gameObject()};
    auto* bar = go->AddComponent<UIBattleSkillBar>();
    bar->_uiLst = gen;
    return bar;
}

template <class Handler>
UIVantorButton* RoundButton(GameObject* parent, const std::string& name, float x, float y,
                            const std::string& sprite, engine::Vector2 anchor, Handler onClick) {
    return MakeButton<UIVantorButton>(parent, name, x, y, 96, 96, sprite, "", std::move(onClick), {}, anchor);
}

}  // namespace

void BuildDayProgress(RectTransform* rt, UIDayProgress* strip) {
    GameObject* go = rt->gameObject();
    const auto icons = EventIcons();
    AddImage(Stretch(go, "Plate"), "strip_bg");

    auto* viewport = Box(go, "Viewport", 0, 0, kViewportW, kViewportH, {0, 0.5f});
    // The pivot is the start offset as a share of the width: with a start of -222 it is 222 / 760,
    // about 0.29. The anchored x adds the same 222 to the margin, 24 + 222 = 246, so the left edge
    // still lands 24 in from the strip's.
    viewport->SetPivot({-UIDayProgress::kContentStartX / kViewportW, 0.5f});
    viewport->SetAnchoredPosition({24 - UIDayProgress::kContentStartX, 0});
    // Cuts off the checkpoints that have scrolled out of the four-step window; the content is far
    // wider than the viewport.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // Forty steps wide, 7600 units. The layout starts at the left, so the spare width on the right
    // stays empty.
    auto* content = Box(viewport->gameObject(), "Content", 0, 0, kStep * 40, kViewportH, {0, 0.5f});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);  // the strip moves by itself only
    scroll->SetVertical(false);
    // Unrestricted, so the scroll view does not pull the content back when the strip is moved past
    // its bounds.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);

    auto* item = CheckPointItem(content->gameObject(), icons);
    auto* gen = go->AddComponent<Tarnel::ListItemGenerator>();
    gen->_container = content->transform();
    gen->_lstAllItems = {item->gameObject()};

    // A child of the strip and not of the content, so it stays put at the right end while the
    // checkpoints move.
    strip->_uiNailDay = DayBox(go, "NextNailDay", -30, 0, 156, "nail_box", {1, 0.5f}, icons);
    strip->_lstGen = gen;
    strip->_scroll = scroll;
    // The same first item that seeds the generator, so it must stay alive as long as the strip
    // refers to it.
    strip->_tranformItem = RectTransform::Of(item->transform());
    strip->_content = content;
}

// Builds the whole run screen and then ties its parts together. Build order is draw order within
// the container, and the cross links to the day system come last because they need the strip, the
// dialog panel and the popup to exist.
GameObject* BuildBattlePopup(engine::Transform* parent) {
    auto* root = Stretch(parent ? parent->gameObject() : nullptr, "Battle")->gameObject();
    root->AddComponent<engine::CanvasGroup>();
    auto* contentRt = Stretch(root, "Container");
    contentRt->gameObject()->AddComponent<engine::Canvas>();
    // A nested canvas needs a raycaster of its own, or the buttons under it get no touches.
    contentRt->gameObject()->AddComponent<engine::GraphicRaycaster>();
    GameObject* content = contentRt->gameObject();
    auto* controller = root->AddComponent<Orvik::UIPopupController>();
    controller->ShowOverlay = false;
    controller->CloseByClickOutside = false;  // the run screen closes only when the run ends
    controller->CloseByBackButton = false;
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.15f;
    auto* popup = root->AddComponent<UIBattlePopup>();
    // The button handlers hold this Ref and not the bare pointer, and do nothing when Get()
    // returns null, so a late click cannot reach a popup that is gone.
    engine::Ref<UIBattlePopup> ref(popup);

    // The bottom panel first: the HUD draws above it.
    auto* bot = Box(content, "BottomPanel", 0, 0, 1080, kBotH, {0.5f, 0});
    popup->_transBot = bot;
    popup->_showEventBannerPos = {0, 0, 0};
    // The panel is 900 high and drops by 720, which leaves 180 units in view. The skill bar and
    // the banner buttons are its children and ride down with it.
    popup->_hideEventBannerPos = {0, kBotHiddenY, 0};
    auto* feed = Stretch(bot->gameObject(), "Feed");
    AddImage(feed, "dialog_feed", true);  // taps on the feed never reach the battlefield
    popup->_eventBoard = feed->gameObject()->AddComponent<UIBattleEventBoard>();
    UIDialogControllerPanel* panel = BuildDialogPanel(Stretch(bot->gameObject(), "DialogArea", 12));
    // Hangs above the panel's top edge at the right, at the opposite end from the skill bar. Both
    // banner buttons sit at its centre, on the same spot.
    auto* bannerButtons = Box(bot->gameObject(), "BannerButtons", -24, 112, 96, 96, {1, 1});
    auto* bannerGroup = bannerButtons->gameObject()->AddComponent<Orvik::ZunToggleGroup>();
    auto* btnShow = RoundButton(bannerButtons->gameObject(), "BtnShowEventBanner", 0, 0, "btn_banner_show",
                                {0.5f, 0.5f}, [ref] {
                                    if (auto* p = ref.Get()) p->ShowEventBanner(true);
                                });
    auto* btnHide = RoundButton(bannerButtons->gameObject(), "BtnHideEventBanner", 0, 0, "btn_banner_hide",
                                {0.5f, 0.5f}, [ref] {
                                    if (auto* p = ref.Get()) p->HideEventBanner();
                                });
    for (auto* b : {btnShow, btnHide}) {
        auto* t = GroupedToggle<Orvik::ZunToggle>(b->gameObject(), bannerGroup);
        // Both buttons start hidden and the group gets no `current`, unlike the other groups here:
        // neither shows until the popup picks one through the toggles stored below.
        b->gameObject()->SetActive(false);
        (b == btnShow ? popup->_stgBtnShowEventBanner : popup->_stgBtnHideEventBanner) = t;
    }
    // Added after the feed and the dialog area so that it draws above them.
    BuildSkillBar(bot->gameObject());

    // The top bar: the day strip, or the wave counter during a battle.
    auto* top = Box(content, "TopBar", 0, kTopBarY, 1060, kTopBarH, {0.5f, 1});
    top->gameObject()->AddComponent<UIBattleDayBar>();
    popup->_transTop = top;
    // The two resting places the bar moves between; the shown one must equal the position the bar
    // was built at, or the first slide would start with a jump.
    popup->_showTopPos = {0, kTopBarY, 0};
    popup->_hideTopPos = {0, kTopBarHiddenY, 0};
    auto* topGroup = top->gameObject()->AddComponent<Orvik::UIZunToggleGroup>();
    auto* stripRt = Stretch(top->gameObject(), "DayProgress");
    auto* strip = stripRt->gameObject()->AddComponent<UIDayProgress>();
    // The strip component is added first and filled here; its link to the day system follows at
    // the end, once that exists.
    BuildDayProgress(stripRt, strip);
    popup->_tglProgressDay = GroupedToggle<Orvik::UIZunToggle>(stripRt->gameObject(), topGroup);
    auto* waveRt = Stretch(top->gameObject(), "WaveCounter");
    popup->_waveBar = BuildWaveCounter(waveRt);
    popup->_tglBattle = GroupedToggle<Orvik::UIZunToggle>(waveRt->gameObject(), topGroup);
    // The run opens on the day strip: the wave counter is built and grouped, then hidden, and
    // `current` names the strip to match.
    waveRt->gameObject()->SetActive(false);
    topGroup->current = popup->_tglProgressDay;

    popup->_shelterInfoBar = BuildShelterInfoBar(content);
    popup->_goldBar = BuildGoldBar(content);
    RoundButton(content, "BtnPause", 24, kHudY - kHudH - 24, "btn_pause", {0, 1}, [ref] {
        if (auto* p = ref.Get()) p->OnBtnPauseBattle();
    });
    // Placed one button and a gap of 20 to the right of pause: 24 + 96 + 20 = 140. Both hang 24
    // under the HUD bar.
    RoundButton(content, "BtnSetting", 24 + 96 + 20, kHudY - kHudH - 24, "btn_setting", {0, 1}, [ref] {
        if (auto* p = ref.Get()) p->OnBtnSettingClick();
    });

    // The run's day loop lives with its screen.
    auto* days = GameObject::Create("DaySystem", root->transform())->AddComponent<DaySystemManager>();
    // The day system sits under the popup's root, so it goes when the popup goes, and the pointers
    // between it, the strip, the panel and the popup share one lifetime.
    days->_dialogController = panel;
    days->_uiDayProgress = strip;
    popup->_daySystem = days;
    strip->_daySystem = days;
    // The dialog panel may be null; the day system then holds a null controller and the back links
    // are skipped.
    if (panel) {
        panel->_popup = popup;
        panel->_daySystem = days;
    }
    return root;
}

// Hands over the builder under its name; nothing is built here. The name must match the one used
// to open the popup.
void RegisterBattleTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("Battle", BuildBattlePopup);
}

}  // namespace Vantor
