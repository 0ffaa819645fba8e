// The dialog panel of the battle screen: the feed with its row template, the two button groups, the
// sparks, the warning banner, the idle hand and the gold icons.
#include "game/Scenes/DialogPanelTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/VisualEffect/ButtonSparkRenderer.h"
#include "game/Battle/VisualEffect/TextWarningRenderer.h"
#include "game/DataAssets/BackgroundDialogDatabase.h"
#include "game/DataAssets/IconStatRewardDatabase.h"
#include "game/DaySystem/DialogModel.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UI/DaySystemUI/UIDialogItem.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/UIVantorButton.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::RectTransform;
using namespace Build;

// Canvas units. The button area sits at the panel's bottom; the feed fills the rest.
constexpr float kButtonAreaHeight = 270;
// Free margin between the feed and the panel's left, right and top edges; at the bottom the feed
// ends at the button area instead.
constexpr float kFeedInset = 18;
constexpr float kRowSpacing = 12;
// A row: plate padding, caption, text and reward strip (the feed sizes each row from its line).
constexpr float kRowPadTop = 16, kRowPadBottom = 16, kRowGap = 6;
// This height and the two below are used twice, for the row's parts in BuildDialogRow and for the
// sum in RowHeight, so both follow when a value changes here.
constexpr float kCaptionHeight = 40;
constexpr float kContentHeight = 112;
constexpr float kRewardHeight = 60;
constexpr float kChipWidth = 300;

// The backdrop and the disabled shade are drawn as plain colours. The plate colours are the
// fallbacks given to Plate, seen only when the sprite is missing.
constexpr engine::Color kBackdrop{0.11f, 0.09f, 0.08f, 0.94f};
constexpr engine::Color kFeedPlate{0.07f, 0.06f, 0.05f, 0.85f};
constexpr engine::Color kRowPlate{0.22f, 0.18f, 0.15f, 1};
constexpr engine::Color kChipPlate{0.13f, 0.11f, 0.09f, 1};
constexpr engine::Color kDisabledShade{0.05f, 0.04f, 0.03f, 0.55f};
constexpr engine::Color kRisk{1.00f, 0.55f, 0.40f, 1};
constexpr engine::Color kBigGold{1.00f, 0.88f, 0.45f, 1};

const LabelStyle kButtonText{.size = 44, .colour = kInk, .bold = true, .outline = true};

// A UI sprite when it exists, else a plain colour (so a missing picture never shows as a white box).
engine::Image* Plate(RectTransform* rt, const std::string& sprite, engine::Color fallback,
                     bool raycast = false) {
    if (UISprite(sprite)) return AddImage(rt, sprite, raycast);
    return AddColour(rt, fallback, raycast);
}

// Makes a strip of the given height along the parent's bottom edge, as wide as the parent. The
// offsets are set last, so they decide the final edges whatever the anchor and pivot calls did to
// the rect.
RectTransform* StretchBottom(GameObject* parent, const std::string& name, float height) {
    auto* rt = Stretch(parent, name);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0.5f});  // children filling it rest at local position 0
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, height});
    return rt;
}

// Gives a child of a layout group a set height. Minimum and preferred are equal, so the group
// neither squeezes the child when space is short nor sizes it by its content.
engine::LayoutElement* Fixed(GameObject* go, float height) {
    auto* e = go->AddComponent<engine::LayoutElement>();
    e->SetPreferredHeight(height);
    e->SetMinHeight(height);
    return e;
}

// A button of the panel with its caption; `answer` runs on the panel.
struct ButtonParts {
    UIVantorButton* button = nullptr;
    // Stays null when the button was made with an empty caption and a style of size 0.
    engine::Text* caption = nullptr;
};
// Makes a button whose click calls `answer` on the panel. The panel is held by Ref and looked up
// at each click, so a click after the panel is gone does nothing.
ButtonParts PanelButton(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                        const std::string& sprite, const std::string& caption,
                        engine::Ref<UIDialogControllerPanel> panel, void (UIDialogControllerPanel::*answer)(),
                        LabelStyle style = kButtonText) {
    // Until its own picture exists a button takes the menu's green one.
    auto* b = MakeButton<UIVantorButton>(parent, name, x, y, w, h, UISprite(sprite) ? sprite : "btn_green",
                                         "", [panel, answer] {
                                             if (auto* p = panel.Get()) (p->*answer)();
                                         });
    ButtonParts parts{b, nullptr};
    // An empty caption still gets a text object, for the panel to fill later, unless the style's
    // size is 0. Callers that put their own labels on the button pass {.size = 0} to get none.
    if (!caption.empty() || style.size > 0) {
        parts.caption = Caption(b->gameObject(), caption, style);
        parts.caption->gameObject()->SetName("Text");
    }
    return parts;
}

// One stat change: icon and text on a dark chip.
UIEventStat* StatChip(GameObject* parent, const std::string& name, float w, float h, int textSize,
                      const std::shared_ptr<const IconStatRewardDatabase>& icons) {
    // The inner sizes follow from the chip's. For the feed's 300 x 60 chip the icon is 48 square
    // and starts at 10, and the text starts at 62 with a width of 228, so it ends at 290, 10 short
    // of the right edge.
    auto* rt = Box(parent, name, 0, 0, w, h);
    Plate(rt, "pill", kChipPlate);
    auto* stat = rt->gameObject()->AddComponent<UIEventStat>();
    auto* icon = Box(rt->gameObject(), "Icon", 10, 0, h - 12, h - 12, {0, 0.5f});
    stat->_iconStat = icon->gameObject()->AddComponent<engine::Image>();
    stat->_iconStat->SetPreserveAspect(true);
    stat->_iconStat->SetRaycastTarget(false);
    auto* num = Label(
        rt->gameObject(), "Num", h + 2, 0, w - h - 12, h, "",
        {.size = textSize, .colour = kInk, .align = engine::TextAnchor::MiddleLeft, .bold = true}, {0, 0.5f});
    stat->_tmpNum = num;
    // Both colours and both outlines are handed over up front, because the sign of the change is
    // known only when the chip is filled.
    stat->_colorPositive = kGreen;
    stat->_colorNegative = kRed;
    stat->_outlinePositive = {true, {0.05f, 0.12f, 0.04f, 1}, 2};
    stat->_outlineNegative = {true, {0.18f, 0.04f, 0.03f, 1}, 2};
    stat->_iconDatabase = icons;
    return stat;
}

// A luck look of a row: an accent strip down the plate's left edge and, except for the plain look,
// a tag at its top-right corner.
Orvik::UIZunToggle* LuckLook(GameObject* plate, const std::string& name, engine::Color accent,
                             const std::string& tag, Orvik::UIZunToggleGroup* group) {
    auto* look = Stretch(plate, name);
    // The look covers the whole plate, and the plate's layout group must not stack it under the
    // texts like another line.
    look->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* strip = Box(look->gameObject(), "Accent", 0, 0, 10, 0, {0, 0.5f});
    // The anchors and offsets replace the size given to Box: the strip is 10 wide and as tall as
    // the plate less 8 at each end, so it grows with the row.
    strip->SetAnchorMin({0, 0});
    strip->SetAnchorMax({0, 1});
    strip->SetOffsetMin({0, 8});
    strip->SetOffsetMax({10, -8});
    AddColour(strip, accent);
    if (!tag.empty())
        Label(look->gameObject(), "Tag", -18, -8, 300, 40, tag,
              {.size = 26, .colour = accent, .align = engine::TextAnchor::UpperRight, .bold = true}, {1, 1});
    auto* t = look->gameObject()->AddComponent<Orvik::UIZunToggle>();
    t->group = group;
    // Each look starts hidden; the row's toggles decide which one shows.
    look->gameObject()->SetActive(false);
    return t;
}

// The row template of the feed.
GameObject* BuildDialogRow(GameObject* parent,
                           const std::shared_ptr<const BackgroundDialogDatabase>& backgrounds,
                           const std::shared_ptr<const IconStatRewardDatabase>& icons) {
    // Builds the one row that the feed uses for its lines. The plate stacks three parts from top
    // to bottom, the day caption, the text body and the reward strip, while the luck looks lie
    // over the plate outside that stack. The parts are stored in the UIDialogItem, which fills
    // them for each line.
    auto* row = Stretch(parent, "DialogItem");
    row->SetSizeDelta({0, kRowPadTop + kContentHeight + kRowPadBottom});
    auto* item = row->gameObject()->AddComponent<UIDialogItem>();

    auto* plate = Stretch(row->gameObject(), "Background");
    // The plain line's plate until Setup picks the line's own; the menu's panel, dimmed, without one.
    const auto* plain = backgrounds->GetSprite(LuckType::Normal);
    if (plain && plain->Icon) {
        item->_imgBackground = plate->gameObject()->AddComponent<engine::Image>();
        item->_imgBackground->SetType(engine::Image::Type::Sliced);
        item->_imgBackground->SetSprite(plain->Icon);
        item->_imgBackground->SetRaycastTarget(false);
    } else {
        item->_imgBackground = Plate(plate, "panel", kRowPlate);
        item->_imgBackground->SetColor({0.55f, 0.50f, 0.46f, 1});
    }
    item->_bgDatabase = backgrounds;
    // The group sets the children's width and height, but without forced expansion in height each
    // part keeps what Fixed gave it. The left padding of 30 also keeps the texts clear of the 10
    // wide accent strip.
    auto* stack = plate->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetPadding({30, 24, kRowPadTop, kRowPadBottom});
    stack->SetSpacing(kRowGap);
    stack->SetChildControlWidth(true);
    stack->SetChildControlHeight(true);
    stack->SetChildForceExpandWidth(true);
    stack->SetChildForceExpandHeight(false);

    item->_tmpDay = Label(plate->gameObject(), "Day", 0, 0, 400, kCaptionHeight, "Day 1",
                          {.size = 32,
                           .colour = kGold,
                           .align = engine::TextAnchor::MiddleLeft,
                           .bold = true,
                           .outline = true});
    Fixed(item->_tmpDay->gameObject(), kCaptionHeight);

    // The text and the roll's window share this one box, so the stack counts them as a single part
    // of kContentHeight.
    auto* body = Box(plate->gameObject(), "Body", 0, 0, 900, kContentHeight);
    Fixed(body->gameObject(), kContentHeight);
    item->_tmpContent = Caption(body->gameObject(), "",
                                {.size = 32, .colour = kInk, .align = engine::TextAnchor::MiddleLeft});
    item->_tmpContent->gameObject()->SetName("Content");
    // The big-fortune roll runs in a window over the text.
    auto* window = Stretch(body->gameObject(), "SlotWindow");
    // Cuts the rolling text at the window's edges, so that it seems to come in at the top and
    // leave at the bottom.
    window->gameObject()->AddComponent<engine::RectMask2D>();
    item->_tmpContentSlotMachine = Caption(window->gameObject(), "",
                                           {.size = 34,
                                            .colour = kBigGold,
                                            .align = engine::TextAnchor::MiddleLeft,
                                            .bold = true,
                                            .outline = true});
    item->_tmpContentSlotMachine->gameObject()->SetName("SlotText");
    // Hidden by default: only a big-fortune line needs the roll, and the plain text would
    // otherwise lie under it.
    item->_tmpContentSlotMachine->gameObject()->SetActive(false);
    // The roll runs from 112 * 0.8 = 89.6 above the middle to 89.6 below it. The window reaches
    // only 56 either way, so a single line of text is out of sight at both ends.
    item->_posStart = {0, kContentHeight * 0.8f, 0};
    item->_posEnd = {0, -kContentHeight * 0.8f, 0};

    auto* rewards = Box(plate->gameObject(), "Rewards", 0, 0, 900, kRewardHeight);
    Fixed(rewards->gameObject(), kRewardHeight);
    auto* strip = rewards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    strip->SetSpacing(12);
    strip->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Control and expansion are off in both directions, so the chips keep their own 300 x 60 and
    // line up from the left with 12 between them.
    strip->SetChildControlWidth(false);
    strip->SetChildControlHeight(false);
    strip->SetChildForceExpandWidth(false);
    strip->SetChildForceExpandHeight(false);
    auto* gen = rewards->gameObject()->AddComponent<Tarnel::ListItemGenerator>();
    gen->_container = rewards->transform();
    // The generator starts with one ready chip, already a child of its container, as the pattern
    // for the strip's items.
    gen->_lstAllItems = {
        StatChip(rewards->gameObject(), "Stat", kChipWidth, kRewardHeight, 28, icons)->gameObject()};
    item->_listItemGen = gen;
    // The strip's object is stored as well as its generator, so the item can hide the whole strip.
    // A line without changes has no room for it, as RowHeight leaves its height out.
    item->_panelListReward = rewards->gameObject();

    auto* looks = plate->gameObject()->AddComponent<Orvik::UIZunToggleGroup>();
    // The plain look passes an empty tag, so it has the dim strip alone.
    item->_tglNormal = LuckLook(plate->gameObject(), "LookNormal", kInkDim, "", looks);
    item->_tglMinorFortune = LuckLook(plate->gameObject(), "LookMinorFortune", kGold, "Fortune", looks);
    item->_tglBigFortune = LuckLook(plate->gameObject(), "LookBigFortune", kBigGold, "Big fortune", looks);
    item->_tglBadluck = LuckLook(plate->gameObject(), "LookBadLuck", kRed, "Bad luck", looks);
    return row->gameObject();
}

// The height of the row of one line: caption, text and the reward strip when the line has changes.
float RowHeight(const DialogModel& d) {
    // Must agree with the stack in BuildDialogRow. The text alone gives 16 + 112 + 16 = 144; a day
    // caption adds 40 + 6 and a reward strip 60 + 6, so a line with both is 256 tall.
    float h = kRowPadTop + kContentHeight + kRowPadBottom;
    if (d.ShowDay) h += kCaptionHeight + kRowGap;
    // The list of changes may be null as well as empty; either way no strip is counted.
    if (d.StatRewardsShow && !d.StatRewardsShow->empty()) h += kRewardHeight + kRowGap;
    return h;
}

// Sets up the scrolling feed: a plate that takes the drags, a masked viewport inside it, and the
// content that the recycled list fills with rows made from one template.
void BuildFeed(GameObject* root, UIDialogControllerPanel* panel,
               const std::shared_ptr<const BackgroundDialogDatabase>& backgrounds,
               const std::shared_ptr<const IconStatRewardDatabase>& icons) {
    auto* feed = Stretch(root, "Feed");
    // Lower left corner at (18, 270) and upper right at (-18, -18) from the panel's corners, so
    // the feed ends exactly where the button area begins.
    feed->SetOffsetMin({kFeedInset, kButtonAreaHeight});
    feed->SetOffsetMax({-kFeedInset, -kFeedInset});
    Plate(feed, "dialog_feed", kFeedPlate, true);  // takes the drags that scroll the feed
    auto* viewport = Stretch(feed->gameObject(), "Viewport", 12);
    // Rows scrolled partly out of the viewport are cut here instead of running over the plate's
    // edge and the buttons.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    auto* content = Stretch(viewport->gameObject(), "Content");
    auto* scroll = feed->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto* list = feed->gameObject()->AddComponent<engine::RecycledListView>();
    list->SetScrollRect(scroll);
    list->SetSpacing(kRowSpacing);
    GameObject* templ = BuildDialogRow(content->gameObject(), backgrounds, icons);
    // The template is listed under its own object name, so renaming the row object changes the key
    // that rows are requested by.
    list->AddTemplate(templ->name(), templ);
    engine::Ref<UIDialogControllerPanel> ref(panel);
    // The height is worked out from the panel's current line each time the list asks, so nothing
    // is cached here. A missing panel, an index outside the lines or a null line gives 0 instead
    // of reading past the data.
    list->rowHeight = [ref](int index) {
        const auto* p = ref.Get();
        if (!p || index < 0 || index >= static_cast<int>(p->DialogItems().size())) return 0.f;
        const auto& d = p->DialogItems()[static_cast<size_t>(index)];
        return d ? RowHeight(*d) : 0.f;
    };
    panel->_loopListView = list;
    // The same object that the list has as its template, not a second copy.
    panel->_prefabDialog = templ;
}

// A row of one button group, hidden until the panel shows it.
GameObject* GroupRow(GameObject* container, const std::string& name, Orvik::ZunToggleGroup* group,
                     engine::Ref<Orvik::ZunToggle>& slot) {
    auto* row = Stretch(container, name);
    auto* t = row->gameObject()->AddComponent<Orvik::ZunToggle>();
    t->group = group;
    slot = t;
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

// The outer level of the button area: one of these covers a whole set of rows. It works like
// GroupRow, but with the UIZunToggle kind, and returns the toggle because the caller also builds
// the rows inside it.
Orvik::UIZunToggle* Container(GameObject* area, const std::string& name, Orvik::UIZunToggleGroup* group) {
    auto* rt = Stretch(area, name);
    auto* t = rt->gameObject()->AddComponent<Orvik::UIZunToggle>();
    t->group = group;
    rt->gameObject()->SetActive(false);
    return t;
}

// Fills the container for the moments with a single button: next day, confirm and battle. The
// three rows share one group and lie in the same place, so only one is meant to be on at a time.
void BuildSingleRows(Orvik::UIZunToggle* container, UIDialogControllerPanel* panel) {
    engine::Ref<UIDialogControllerPanel> ref(panel);
    GameObject* c = container->gameObject();
    auto* rows = c->AddComponent<Orvik::ZunToggleGroup>();
    constexpr float y = 10;

    // Next day: its enabled and disabled looks and the two outlines of a press.
    GameObject* next = GroupRow(c, "RowNextDay", rows, panel->_tglNextDay);
    // Size 0 leaves out the usual caption, as each of the two looks below brings its own.
    auto btn = PanelButton(next, "BtnNextDay", 0, y, 460, 130, "btn_next_day", "", ref,
                           &UIDialogControllerPanel::OnNextDayClick, {.size = 0});
    GameObject* b = btn.button->gameObject();
    // The looks get their own group on the button, apart from the group of the rows, so switching
    // between enabled and disabled leaves the choice of row alone.
    auto* looks = b->AddComponent<Orvik::UIZunToggleGroup>();
    auto* enable = Stretch(b, "LookEnable");
    Caption(enable->gameObject(), "Next Day", kButtonText);
    auto* tglEnable = enable->gameObject()->AddComponent<Orvik::UIZunToggle>();
    tglEnable->group = looks;
    auto* disable = Stretch(b, "LookDisable");
    // The shade lies over the button's picture, and the dim caption is added after it so that the
    // shade doesn't darken the text.
    AddColour(disable, kDisabledShade);
    Caption(disable->gameObject(), "Next Day", {.size = 44, .colour = kInkDim, .bold = true});
    auto* tglDisable = disable->gameObject()->AddComponent<Orvik::UIZunToggle>();
    tglDisable->group = looks;
    // Only this look is switched off; the enabled one is left active as the starting state.
    disable->gameObject()->SetActive(false);
    panel->_tglNextDayEnable = tglEnable;
    panel->_tglNextDayDisable = tglDisable;
    auto* white = Box(b, "OutlineWhite", 0, 0, 460, 130);
    panel->_outlineWhite = AddImage(white, "outline_white");
    // A filled image shows only the part given by its fill amount. It starts at 0, so the outline
    // is empty when first shown and can be drawn across the button by raising the amount to 1.
    panel->_outlineWhite->SetType(engine::Image::Type::Filled);
    panel->_outlineWhite->SetFillMethod(engine::Image::FillMethod::Horizontal);
    panel->_outlineWhite->SetFillAmount(0);
    white->gameObject()->SetActive(false);
    auto* yellow = Box(b, "OutlineYellow", 0, 0, 460, 130);
    panel->_outlineYellow = AddImage(yellow, "outline_yellow");
    yellow->gameObject()->SetActive(false);

    GameObject* confirm = GroupRow(c, "RowConfirm", rows, panel->_tglConfirm);
    auto btnConfirm = PanelButton(confirm, "BtnConfirm", 0, y, 560, 140, "btn_green", "Continue", ref,
                                  &UIDialogControllerPanel::OnConfirmClick);
    panel->_btnConfirm = btnConfirm.button;
    // The caption is kept by the panel along with the button, so "Continue" is only the starting
    // text.
    panel->_tmpButtonConfirm = btnConfirm.caption;

    GameObject* battle = GroupRow(c, "RowBattle", rows, panel->_tglBattle);
    // The fight button answers as the second option, the same method the accept buttons of the
    // choice rows call.
    auto btnBattle = PanelButton(battle, "BtnBattle", 0, y, 560, 140, "btn_orange", "Fight!", ref,
                                 &UIDialogControllerPanel::OnSecondOptionClick);
    panel->_btnBattle = btnBattle.button;
}

// Fills the container for the two-button moments. In each row the left button answers
// OnFirstOptionClick and the right one OnSecondOptionClick, so the panel needs no separate
// handlers for each row.
void BuildChoiceRows(Orvik::UIZunToggle* container, UIDialogControllerPanel* panel,
                     const std::shared_ptr<const IconStatRewardDatabase>& icons) {
    engine::Ref<UIDialogControllerPanel> ref(panel);
    GameObject* c = container->gameObject();
    auto* rows = c->AddComponent<Orvik::ZunToggleGroup>();
    // With centres at 262 either side and a width of 480, the buttons run from 22 to 502 each way:
    // a gap of 44 in the middle, and 38 left to the edge of a 1080 wide canvas.
    constexpr float x = 262, y = 10, w = 480, h = 150;
    using P = UIDialogControllerPanel;

    GameObject* ad = GroupRow(c, "RowAcceptDecline", rows, panel->_tglAcceptDecline);
    panel->_tmpButtonChoiceDecline =
        PanelButton(ad, "BtnDecline", -x, y, w, h, "btn_gray", "Decline", ref, &P::OnFirstOptionClick)
            .caption;
    panel->_tmpButtonChoiceAccept =
        PanelButton(ad, "BtnAccept", x, y, w, h, "btn_green", "Accept", ref, &P::OnSecondOptionClick).caption;

    GameObject* risky = GroupRow(c, "RowRiskyConfirm", rows, panel->_tglRiskyConfirm);
    panel->_tmpRiskyBtnDecline =
        PanelButton(risky, "BtnRiskyDecline", -x, y, w, h, "btn_gray", "Decline", ref, &P::OnFirstOptionClick)
            .caption;
    // This button carries two lines, so the single caption is left out. The name is centred at 22
    // and the rate at -36; with heights of 60 and 44 they end at -8 and begin at -14, and so don't
    // overlap.
    auto accept = PanelButton(risky, "BtnRiskyAccept", x, y, w, h, "btn_orange", "", ref,
                              &P::OnSecondOptionClick, {.size = 0});
    panel->_tmpRiskyBtnName =
        Label(accept.button->gameObject(), "Text", 0, 22, w - 40, 60, "Accept", kButtonText);
    panel->_tmpRiskyBtnRate = Label(accept.button->gameObject(), "Rate", 0, -36, w - 40, 44, "0% Risky",
                                    {.size = 30, .colour = kRisk, .bold = true, .outline = true});

    GameObject* stats = GroupRow(c, "RowStatOptions", rows, panel->_tglStatOptions);
    // Builds one stat button. The caption and the stat are references to the panel's fields, so
    // each call fills the pair that belongs to its side.
    auto option = [&](const std::string& name, float at, engine::Ref<engine::Text>& caption,
                      engine::Ref<UIEventStat>& stat, void (P::*answer)()) {
        auto parts = PanelButton(stats, name, at, y, w, h + 20, "btn_blue", "", ref, answer, {.size = 0});
        GameObject* b = parts.button->gameObject();
        caption = Label(b, "Text", 0, 36, w - 40, 56, "",
                        {.size = 38, .colour = kInk, .bold = true, .outline = true});
        UIEventStat* chip = StatChip(b, "Stat", w - 80, 62, 30, icons);
        // StatChip places its chip in the middle of the parent; it is moved down here to sit under
        // the text. It then covers -65 to -3, below the text's 8 to 64 and inside the 170 tall
        // button.
        RectTransform::Of(chip->transform())->SetAnchoredPosition({0, -34});
        stat = chip;
    };
    option("BtnStatOption1", -x, panel->_tmpStatOption1, panel->_uiStatOption1, &P::OnFirstOptionClick);
    option("BtnStatOption2", x, panel->_tmpStatOption2, panel->_uiStatOption2, &P::OnSecondOptionClick);
}

// Makes one hidden spark effect over the button area. An empty `minorBone` means that the effect
// has no bone to steer, and then the finish position keeps its default.
ButtonSparkRenderer* Spark(GameObject* parent, const std::string& name, const std::string& skeleton,
                           const std::string& minorBone) {
    auto* rt = Box(parent, name, 0, kButtonAreaHeight / 2, 500, 200, {0.5f, 0});
    auto* graphic = rt->gameObject()->AddComponent<engine::SkeletonGraphic>();
    // If the skeleton can't be loaded, the graphic is left without data, but the renderer is still
    // made and returned, so the panel's field is set either way.
    if (auto data = engine::Assets::LoadSkeletonData(skeleton))
        graphic->SetSkeletonDataAsset(std::move(data));
    auto* spark = rt->gameObject()->AddComponent<ButtonSparkRenderer>();
    spark->_skeleton = graphic;
    spark->_nameMinorBone = minorBone;
    if (!minorBone.empty()) spark->_finishPosition = {0, 1.1f};  // skeleton units: over the button's top edge
    rt->gameObject()->SetActive(false);
    return spark;
}

}  // namespace

// Builds the whole panel and wires its fields. Children are added from back to front, since later
// ones draw over earlier ones: backdrop, feed, buttons, then the hand, sparks, banner and gold.
// Moving a block therefore changes what covers what.
UIDialogControllerPanel* BuildDialogPanel(RectTransform* parent) {
    auto* rt = Stretch(parent ? parent->gameObject() : nullptr, "DialogPanel");
    GameObject* root = rt->gameObject();
    // Built inactive so every toggle has its group before it wakes.
    root->SetActive(false);
    auto* panel = root->AddComponent<UIDialogControllerPanel>();

    // Each database is loaded once and shared by the row template, the stat chips and the gold
    // icon. They must be loaded before BuildFeed, which already reads the plain plate from the
    // backgrounds.
    auto backgrounds = std::make_shared<BackgroundDialogDatabase>();
    backgrounds->LoadFrom("data/BackgroundDialogDatabase");
    auto icons = std::make_shared<IconStatRewardDatabase>();
    icons->LoadFrom("data/IconStatRewardDatabase");

    AddColour(Stretch(root, "Backdrop"), kBackdrop, true);  // the battlefield's taps stop here
    AddColour(Box(root, "Edge", 0, 0, 1080, 6, {0.5f, 1}), kPanelLight);
    BuildFeed(root, panel, backgrounds, icons);

    auto* area = StretchBottom(root, "Buttons", kButtonAreaHeight);
    // One group for the two containers, so the single button and the choice rows replace each
    // other in the same area.
    auto* containers = area->gameObject()->AddComponent<Orvik::UIZunToggleGroup>();
    auto* single = Container(area->gameObject(), "SingleButton", containers);
    auto* choice = Container(area->gameObject(), "ChoiceOption", containers);
    panel->_tglSingleButton = single;
    panel->_tglChoiceOption = choice;
    BuildSingleRows(single, panel);
    BuildChoiceRows(choice, panel, icons);

    auto* hand = Box(root, "TutHand", 170, 0, 140, 140, {0.5f, 0});
    AddImage(hand, "hand");
    hand->SetLocalEulerAngles({0, 0, 20});
    // The hand starts hidden; the panel gets the object itself, to show it when it is wanted.
    hand->gameObject()->SetActive(false);
    panel->_tutHand = hand->gameObject();

    panel->_normalVFX = Spark(root, "SparkNormal", "spark_normal", "");
    panel->_minorFortuneVFX = Spark(root, "SparkMinor", "spark_minor", "minor_text");
    panel->_bigFortuneVFX = Spark(root, "SparkBig", "spark_big", "");
    panel->_badLuckVFX = Spark(root, "SparkBad", "spark_bad", "");

    // The warning banner plays over the battlefield, above the panel.
    auto* banner = Box(root, "WarningBanner", 0, 260, 1000, 300, {0.5f, 1});
    // Box was given the top edge as its anchor; the pivot is then moved to the middle, so the
    // skeleton plays around the banner's centre.
    banner->SetPivot({0.5f, 0.5f});
    auto* bannerGraphic = banner->gameObject()->AddComponent<engine::SkeletonGraphic>();
    // As with the sparks, a missing skeleton leaves an empty graphic, not a missing renderer.
    if (auto data = engine::Assets::LoadSkeletonData("warning_banner"))
        bannerGraphic->SetSkeletonDataAsset(std::move(data));
    auto* warning = banner->gameObject()->AddComponent<TextWarningRenderer>();
    warning->_skeleton = bannerGraphic;
    banner->gameObject()->SetActive(false);
    panel->_warningVFX = warning;

    // The gold flight starts over the feed; icons are drawn above everything of the panel.
    auto* goldStart = Box(root, "GoldStart", 0, kButtonAreaHeight + 200, 10, 10, {0.5f, 0});
    // The icon is a child of the start point at offset 0, so it begins exactly where the flight
    // does. It serves as the pattern for the flying icons and stays hidden itself.
    auto* goldIcon = Box(goldStart->gameObject(), "GoldIcon", 0, 0, 72, 72);
    auto* goldImage = goldIcon->gameObject()->AddComponent<engine::Image>();
    goldImage->SetSprite(icons->GetIcon(EventStatsReward::Gold));
    goldImage->SetPreserveAspect(true);
    goldImage->SetRaycastTarget(false);
    goldIcon->gameObject()->SetActive(false);
    panel->_goldIconPrefab = goldIcon->gameObject();
    panel->_goldStartPos = goldStart;
    panel->_goldSpread = 30;  // this canvas's world units are screen pixels

    // Kept as the last step: waking the panel earlier would wake toggles that have no group yet
    // and a panel whose fields are only partly set.
    root->SetActive(true);
    return panel;
}

}  // namespace Vantor
