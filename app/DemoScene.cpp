// The gallery scene "demo": every UI control, rich text in Vietnamese, 1,000 recycled rows, a masked
// panel, animated elements and a tween showcase, on a 1080 × 1920 portrait canvas.
#include "app/DemoScene.h"

#include <memory>
#include <string>
#include <utility>

#include "app/DemoLayout.h"
#include "app/DemoPages.h"
#include "app/DemoPopups.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "framework/UI/Scripts/UITab/UIZunTabFullEffect.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The muted palette of the gallery.
constexpr Color kBackground{0.13f, 0.14f, 0.15f, 1};
// DemoProbes takes its expected colours from these same constants, so a changed shade alters the
// picture and the expectation together.
constexpr Color kPanel{0.22f, 0.24f, 0.25f, 1};
constexpr Color kRust{0.66f, 0.33f, 0.20f, 1};
constexpr Color kOlive{0.42f, 0.47f, 0.24f, 1};
constexpr Color kSand{0.82f, 0.72f, 0.50f, 1};
constexpr Color kTeal{0.20f, 0.45f, 0.47f, 1};
constexpr Color kInk{0.92f, 0.90f, 0.85f, 1};

// Puts the text on a child that fills the parent, because the parent usually carries an image or a
// button of its own.
engine::Text* LabelIn(GameObject* parent, const std::string& text, int size, Color c) {
    return Label(Fill(parent, "Label"), text, size, c);
}

// Headings default to a 40 margin on both sides: 40 + 1000 leaves 40 of the 1080-wide canvas.
// Narrower widths are passed where two blocks share a row.
GameObject* Section(GameObject* canvas, const std::string& title, float y, float x = 40, float w = 1000) {
    auto* rt = Box(canvas, title, x, y, w, 40);
    Label(rt, title, 26, kSand, engine::TextAnchor::MiddleLeft);
    return rt->gameObject();
}

// The heading is 680 wide, matching the two buttons below it (40 to 340 and 380 to 680, a little
// short of its end), which leaves the space from 760 on for the skeleton panel.
void BuildButtons(GameObject* canvas) {
    Section(canvas, "Buttons", 300, 40, 680);
    auto* btnRt = Box(canvas, "ExploreButton", 40, 350, 300, 100);
    Solid(btnRt, kRust);
    btnRt->gameObject()->AddComponent<engine::Button>();
    // The framework button is added on top of the engine button on the same object; the first
    // brings the punch and the click kinds, the second is the plain clickable control.
    auto* ui = btnRt->gameObject()->AddComponent<Orvik::UIButton>();
    // Reset comes before the settings below, so whatever it puts back cannot undo them.
    ui->Reset();
    ui->OnClick.Enabled = true;
    ui->OnClick.PunchAnimation->Scale.Enabled = true;
    // The punch is 0.12 on x and y, which is about 36 on the 300 width and 12 on the 100 height; z
    // stays out of it because the button is flat.
    ui->OnClick.PunchAnimation->Scale.By = {0.12f, 0.12f, 0};
    ui->OnClick.OnTrigger.SetAction([](GameObject*) { engine::Debug::Log("demo: explore clicked"); });
    // Single, double and long click are separate behaviours on one button, and the separate log
    // lines show which of them fired.
    ui->OnDoubleClick.Enabled = true;
    ui->OnDoubleClick.OnTrigger.SetAction(
        [](GameObject*) { engine::Debug::Log("demo: explore double click"); });
    ui->OnLongClick.Enabled = true;
    ui->OnLongClick.OnTrigger.SetAction([](GameObject*) { engine::Debug::Log("demo: explore long click"); });
    LabelIn(btnRt->gameObject(), "Khám phá", 34, kInk);

    auto* offRt = Box(canvas, "DisabledButton", 380, 350, 300, 100);
    Solid(offRt, kRust);
    // The same look as the working button, but with interaction switched off, so the two states
    // can be compared side by side.
    offRt->gameObject()->AddComponent<engine::Button>()->SetInteractable(false);
    LabelIn(offRt->gameObject(), "Đã khóa", 34, kInk);
}

// The gallery's further pages, each a scene of its own.
void BuildPageLinks(GameObject* canvas) {
    Label(Box(canvas, "PagesCaption", 40, 215, 130, 60), "Pages", 28, kSand, engine::TextAnchor::MiddleLeft);
    // The second string is a scene name and has to equal the one its page registers, as
    // "demo_stores" does in RegisterDemoStores; the first is only the caption and part of the
    // object name.
    const std::pair<const char*, const char*> pages[] = {{"Widgets", "demo_widgets"},
                                                         {"Panels", "demo_panels"},
                                                         {"Stores", "demo_stores"},
                                                         {"Gestures", "demo_gestures"},
                                                         {"Tutorial", "demo_tutorial"}};
    // The links start after the caption, which ends at 170. Steps of 165 with a width of 155 leave
    // gaps of 10, and the fifth link runs from 835 to 990.
    float x = 175;
    for (const auto& [title, scene] : pages) {
        auto* rt = Box(canvas, std::string("Page") + title, x, 215, 155, 60);
        Solid(rt, kTeal);
        // The click handler outlives this loop, so it carries its own copy of the scene name.
        std::string name = scene;
        rt->gameObject()->AddComponent<engine::Button>()->onClick().Subscribe(
            [name] { engine::SceneManager::LoadScene(name); });
        LabelIn(rt->gameObject(), title, 26, kInk);
        x += 165;
    }
}

// Builds three controls from plain boxes: the parts are made first, then handed to the component
// that drives them, and the starting value is set last so that it is applied to parts already in
// place.
void BuildToggleSliderDropdown(GameObject* canvas) {
    Section(canvas, "Toggles, slider, drop-down", 480);
    auto* groupRt = Box(canvas, "ToggleGroup", 40, 530, 660, 80);
    // The group is what makes the three toggles exclusive, so it has to exist before the loop
    // passes it to them.
    auto* group = groupRt->gameObject()->AddComponent<engine::ToggleGroup>();
    const char* names[] = {"Nước", "Lửa", "Đồ ăn"};
    for (int i = 0; i < 3; ++i) {
        // Toggles are 200 wide at steps of 220, so the third one ends at 640 inside the 660-wide
        // group.
        auto* rt = Box(groupRt->gameObject(), names[i], i * 220.f, 0, 200, 80);
        auto* bg = Solid(rt, kPanel);
        auto* mark = Solid(Box(rt->gameObject(), "Check", 12, 20, 40, 40), kOlive);
        // The tick does not take the pointer, so a press on it reaches the background of the
        // toggle.
        mark->SetRaycastTarget(false);
        auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
        toggle->SetTargetGraphic(bg);
        toggle->SetGraphic(mark);
        toggle->SetGroup(group);
        // The first toggle starts on and the others off. The state is set without notifying, since
        // this is setup and not a choice by the player, and after the graphic and group are known.
        toggle->SetIsOnWithoutNotify(i == 0);
        auto* lbl = Label(Box(rt->gameObject(), "Label", 60, 0, 140, 80), names[i], 28, kInk);
        (void)lbl;
    }

    auto* sliderRt = Box(canvas, "Slider", 40, 640, 660, 40);
    Solid(sliderRt, kPanel);
    // The fill and the handle share this area as their parent, so the slider positions both within
    // the same width.
    auto* fillArea = Fill(sliderRt->gameObject(), "FillArea");
    auto* fill = Fill(fillArea->gameObject(), "Fill");
    Solid(fill, kTeal)->SetRaycastTarget(false);
    // The knob is 60 high on a 40-high track: starting at -10 it stands out by 10 above and below.
    auto* handle = Box(fillArea->gameObject(), "Handle", 0, -10, 30, 60);
    auto* knob = Solid(handle, kSand);
    auto* slider = sliderRt->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetTargetGraphic(knob);
    // Comes after the fill and the handle are assigned, so both show 0.6 from the start.
    slider->SetValueWithoutNotify(0.6f);

    // Stands at the right of the toggle group, which ends at 700.
    auto* ddRt = Box(canvas, "Dropdown", 740, 530, 300, 80);
    Solid(ddRt, kPanel);
    // Left empty here; RefreshShownValue fills it from the chosen option once the options are in.
    auto* caption = Label(Box(ddRt->gameObject(), "Caption", 16, 0, 268, 80), "", 28, kInk,
                          engine::TextAnchor::MiddleLeft);
    // The list pattern hangs directly below the closed control: it starts at 80, the height of the
    // control. It holds one item with a background, a toggle and a label.
    auto* templ = Box(ddRt->gameObject(), "Template", 0, 80, 300, 80);
    auto* item = Fill(templ->gameObject(), "Item");
    auto* itemBg = Solid(item, kPanel);
    auto* itemToggle = item->gameObject()->AddComponent<engine::Toggle>();
    itemToggle->SetTargetGraphic(itemBg);
    Label(Fill(item->gameObject(), "ItemLabel"), "", 28, kInk);
    // The template is a pattern for the opened list and not something to show, so it is switched
    // off before the drop-down is added.
    templ->gameObject()->SetActive(false);
    auto* dd = ddRt->gameObject()->AddComponent<engine::Dropdown>();
    dd->SetCaptionText(caption);
    dd->SetTemplate(templ);
    dd->AddOptions(std::vector<std::string>{"Ban ngày", "Hoàng hôn", "Ban đêm"});
    // Needed after the options are added, because the caption was created without text.
    dd->RefreshShownValue();
}

// Two groups work together: the tab group tracks the chosen tab and its colours, and the toggle
// group keeps one page showing. A click on a tab's button is what carries the choice over to its
// page. Both parents stay inactive until the fields of their children are filled in.
void BuildTabs(GameObject* canvas) {
    Section(canvas, "Tabs and exclusive toggles", 720);
    auto* bar = Box(canvas, "TabBar", 40, 770, 1000, 80);
    bar->gameObject()->SetActive(false);  // tabs and toggles take their group when they are created
    auto* tabs = bar->gameObject()->AddComponent<Orvik::UIZunTabGroup>();
    auto* pages = Box(canvas, "Pages", 40, 860, 1000, 140);
    // Inactive for the same reason as the bar: the group of a page toggle is assigned after the
    // component has been added.
    pages->gameObject()->SetActive(false);
    auto* pageGroup = pages->gameObject()->AddComponent<Orvik::UIZunToggleGroup>();
    const char* titles[] = {"Trại", "Bản đồ", "Kho"};
    // Used twice for the same index, as the page colour and as the highlight of its tab. The first
    // entry is what the "first tab page" probe expects.
    const Color colours[] = {kOlive, kTeal, kRust};
    for (int i = 0; i < 3; ++i) {
        auto* page = Fill(pages->gameObject(), std::string("Page") + titles[i]);
        Solid(page, colours[i]);
        LabelIn(page->gameObject(), std::string("Trang: ") + titles[i], 30, kInk);
        auto* toggle = page->gameObject()->AddComponent<Orvik::UIZunToggle>();
        // Set while the parent is still inactive, so the toggle already has its group when it
        // wakes.
        toggle->group = pageGroup;

        // Three tabs of 320 at steps of 340 fill the 1000-wide bar exactly: 2 × 340 + 320 = 1000.
        auto* tabRt = Box(bar->gameObject(), titles[i], i * 340.f, 0, 320, 80);
        auto* bg = Solid(tabRt, kPanel);
        auto* btn = tabRt->gameObject()->AddComponent<engine::Button>();
        // The tab effect colours this same background, so the button's own colour transition is
        // switched off to keep the two from overwriting each other.
        btn->SetTransition(engine::Selectable::Transition::None);
        LabelIn(tabRt->gameObject(), titles[i], 30, kInk);
        auto* fx = tabRt->gameObject()->AddComponent<Orvik::UIZunTabFullEffect>();
        // The entry pairs the background with two colours: the panel shade for a tab at rest and
        // the page's colour for the chosen one.
        fx->_lstImgs.push_back({bg, kPanel, colours[i]});
        auto* tab = tabRt->gameObject()->AddComponent<Orvik::UIZunTab>();
        tab->group = tabs;
        tab->effect = fx;
        // Makes the first tab the starting choice; the olive page has to be showing when the probe
        // reads its pixel.
        tab->isDefault = i == 0;
        // The click handler holds a reference it can test instead of a bare pointer, because the
        // page may be gone when a click arrives.
        engine::Ref<Orvik::UIZunToggle> pageRef(toggle);
        btn->onClick().Subscribe([pageRef] {
            if (pageRef) pageRef->Show();
        });
    }
    // The pages wake before the bar, so the page toggles are ready in their group by the time the
    // tabs start up.
    pages->gameObject()->SetActive(true);
    bar->gameObject()->SetActive(true);
}

void BuildRichTextAndMask(GameObject* canvas) {
    Section(canvas, "Masked panel", 1030, 40, 480);
    // The mask sits on the object that has the panel image, and the stripe and the moving square
    // are its children so that they are cut to the panel.
    auto* maskRt = Box(canvas, "MaskedPanel", 40, 1080, 480, 320);
    Solid(maskRt, kPanel);
    maskRt->gameObject()->AddComponent<engine::Mask>();
    // A stripe wider than the panel: only the part inside the panel shows.
    auto* stripe = Box(maskRt->gameObject(), "Stripe", -200, 120, 880, 80);
    // On the canvas the stripe spans x -160 to 720 and y 1200 to 1280, while the panel covers x 40
    // to 520. The probes use this: x 280 has to be sand and x 30, inside the stripe but outside
    // the panel, has to stay background.
    Solid(stripe, kSand)->SetRaycastTarget(false);
    // Placed below the stripe (1300 to 1380 on the canvas), so its movement cannot cross the
    // probed pixel at y 1240.
    auto* rider = Box(maskRt->gameObject(), "Rider", 20, 220, 80, 80);
    Solid(rider, kRust)->SetRaycastTarget(false);
    // Goes to x 380 and back along the same path without end; the sine ease slows it at both
    // turning points, so the reversal does not jerk.
    engine::AnchorPosXTo(rider, 380, 2.f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

// Rows are objects used again for other indexes while the list scrolls. The list gets its scroll
// view, its row template and its binding handler first, and the item count last.
void BuildRecycledList(GameObject* canvas) {
    Section(canvas, "1,000 recycled rows", 1030, 560, 480);
    auto* viewRt = Box(canvas, "List", 560, 1080, 456, 560);
    Solid(viewRt, kPanel);
    viewRt->gameObject()->AddComponent<engine::Mask>();
    auto* content = Box(viewRt->gameObject(), "Content", 0, 0, 0, 0);  // the list stretches it to the view
    // The list works from this row: it is fully built once and then switched off, so the pattern
    // itself is not seen among the rows.
    auto* row = Box(content->gameObject(), "RowTemplate", 0, 0, 480, 70);
    Solid(row, kBackground)->SetRaycastTarget(false);
    auto* rowLabel = Fill(row->gameObject(), "Label");
    // Insets the text by 20 at the left and right; the offset of the right edge is negative
    // because it is measured inwards from that edge.
    rowLabel->SetOffsetMin({20, 0});
    rowLabel->SetOffsetMax({-20, 0});
    Label(rowLabel, "", 28, kInk, engine::TextAnchor::MiddleLeft)
        ->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    row->gameObject()->SetActive(false);
    auto* scroll = viewRt->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    auto* list = viewRt->gameObject()->AddComponent<engine::RecycledListView>();
    list->SetScrollRect(scroll);
    list->AddTemplate("row", row->gameObject());
    list->SetSpacing(6);
    // A reused row still holds the text and colour of its last index, so both are set again on
    // each binding. Index 0 shows #1 on the panel colour, index 1 shows #2 on the background
    // colour.
    list->onBindRow = [](int index, GameObject* go) {
        if (auto* t = go->GetComponentInChildren<engine::Text>(true))
            t->SetText("Người sống sót #" + std::to_string(index + 1));
        // Even indexes get the panel colour and odd ones the background, so stripes follow the
        // item number and not the object that happens to show it.
        if (auto* img = go->GetComponent<engine::Image>()) img->SetColor(index % 2 ? kBackground : kPanel);
    };
    // Set after the handler, so no row can be made that would lack its text.
    list->SetItemCount(1000);

    // A child of the canvas and not of the list, because the mask on the list would cut it away:
    // the list ends at 1016 and the bar starts at 1020.
    auto* track = Box(canvas, "ListScrollbar", 1020, 1080, 20, 560);
    Solid(track, kPanel);
    auto* slidingArea = Fill(track->gameObject(), "SlidingArea");
    auto* handle = Fill(slidingArea->gameObject(), "Handle");
    auto* knob = Solid(handle, kSand);
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetTargetGraphic(knob);
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    // Connects the two, so that dragging the bar scrolls the list and scrolling the list moves the
    // knob.
    scroll->SetVerticalScrollbar(bar);
}

// Shows position, rotation, alpha and scale changing at once, each on its own square so that no
// two animations write to the same object. The first three are engine tweens, the fourth is a loop
// of the framework.
void BuildTweens(GameObject* canvas) {
    Section(canvas, "Tweens and animated elements", 1420);
    auto* area = Box(canvas, "TweenArea", 40, 1470, 480, 230);
    Solid(area, kPanel);
    auto* mover = Box(area->gameObject(), "Mover", 20, 20, 60, 60);
    Solid(mover, kTeal);
    // The ease runs past the target and settles back on it, so the square briefly goes beyond x
    // 400; the yoyo then brings it back.
    engine::AnchorPosXTo(mover, 400, 1.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutBack);
    auto* spinner = Box(area->gameObject(), "Spinner", 40, 120, 80, 80);
    Solid(spinner, kSand);
    // A target of 360 is the same orientation as the start, so the mode has to allow the full
    // turn. With a linear ease and a plain restart the end of one turn meets the start of the
    // next: 360 in 3 s is a steady 120 degrees a second.
    engine::LocalRotateTo(spinner, {0, 0, 360}, 3.f, engine::RotateMode::FastBeyond360)
        .SetLoops(-1)
        .SetEase(engine::Ease::Linear);
    auto* fader = Box(area->gameObject(), "Fader", 200, 120, 80, 80);
    Solid(fader, kRust);
    // The fade acts on a canvas group, so it would also cover children added to the square. It
    // stops at 0.2 and not 0, which keeps the square visible throughout.
    engine::FadeTo(fader->gameObject()->AddComponent<engine::CanvasGroup>(), 0.2f, 1.2f)
        .SetLoops(-1, engine::LoopType::Yoyo);

    // A framework element looping its scale.
    auto* pulse = Box(area->gameObject(), "Pulse", 360, 120, 80, 80);
    Solid(pulse, kOlive);
    pulse->gameObject()->AddComponent<engine::Canvas>();
    pulse->gameObject()->AddComponent<engine::GraphicRaycaster>();
    auto* anim = pulse->gameObject()->AddComponent<Orvik::UI::Animation::UIAnimationComponent>();
    // A reference, so the lines below write to the component's own settings; a copy would leave
    // the loop unchanged.
    auto& loop = anim->LoopBehavior.Animation.Scale;
    loop.Enabled = true;
    // Swings 15% around the natural size: the 80-wide square goes between 68 and 92. z stays at 1.
    loop.From = {0.85f, 0.85f, 1};
    loop.To = {1.15f, 1.15f, 1};
    loop.Duration = 0.8f;
    // Started by hand once the settings are complete, so the first run already uses them.
    anim->StartLoopAnimation();
}

// A waving survivor: skeleton data authored here, drawn in the UI and looping its animation.
constexpr const char* kSurvivorSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.64},
            {"name": "hand", "parent": "body", "x": 0.5, "y": 0.05, "scaleX": 0.22, "scaleY": 0.22}],
  "slots": [{"name": "body", "bone": "body", "attachment": "survivor"},
            {"name": "hand", "bone": "hand", "attachment": "circle", "color": "d2b880ff"}],
  "animations": {"wave": {"duration": 1.2,
    "bones": {"hand": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0.05, "y": 0.3},
                                     {"time": 1.2, "x": 0, "y": 0}]},
              "body": {"rotate": [{"time": 0, "angle": -4}, {"time": 0.6, "angle": 4},
                                  {"time": 1.2, "angle": -4}]}}}}
})";

// The data places the body 0.64 units above the root and hangs the hand from the body. In "wave"
// the first and last keys are equal, so the loop closes without a jump.
void BuildSkeleton(GameObject* canvas) {
    auto* rt = Box(canvas, "Skeleton", 760, 300, 280, 170);
    Solid(Fill(rt->gameObject(), "Backdrop"), kPanel)->SetRaycastTarget(false);
    auto* figure = Box(rt->gameObject(), "Figure", 90, 10, 100, 150);
    // The pivot moves to the bottom centre, so the figure stands on its feet and is placed by
    // them.
    figure->SetPivot({0.5f, 0.f});
    // Given again because the pivot has changed: x 140 is the middle of the 280-wide panel, and
    // -165 puts the feet 5 above the bottom of its 170 height.
    figure->SetAnchoredPosition({140, -165});
    auto* graphic = figure->gameObject()->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(engine::SkeletonData::Parse(kSurvivorSkeleton, "survivor"));
    // Turns skeleton units into canvas pixels: the body at 0.64 lies about 70 above the feet, and
    // the 0.3 lift of the hand is 33.
    graphic->SetPixelsPerUnit(110);
    // The name has to match the key in the "animations" part of the data.
    graphic->SetStartingAnimation("wave", true);
    // Comes last, when the data, the scale and the animation are known.
    graphic->Initialize(true);
}

// The art pipeline's figures as UI pictures.
void BuildSprites(GameObject* canvas) {
    const char* names[] = {"shelter", "survivor", "zombie", "icon_frame"};
    for (int i = 0; i < 4; ++i) {
        // The tint is white so that the picture keeps its own colours. Four pictures at steps of
        // 120 run from 560 to 1020, below the list, which ends at 1640.
        auto* img = Solid(Box(canvas, names[i], 560 + i * 120.f, 1660, 100, 100), Color::white());
        img->SetSprite(engine::Assets::LoadSprite(names[i]));
        // The boxes are square and the pictures need not be, so they are fitted without
        // stretching.
        img->SetPreserveAspect(true);
        img->SetRaycastTarget(false);
    }
}

void BuildPalette(GameObject* canvas) {
    // The order is the one the swatch probes expect. At steps of 250 the 230-wide swatches have
    // their centres at x 155, 405, 655 and 905, and at y 1780 + 50 = 1830.
    const Color colours[] = {kRust, kOlive, kSand, kTeal};
    for (int i = 0; i < 4; ++i)
        Solid(Box(canvas, "Swatch" + std::to_string(i), 40 + i * 250.f, 1780, 230, 100), colours[i]);
}

}  // namespace

// The points lie on flat colour, away from text and moving elements. The tab page is read at y
// 990, 10 above its lower edge, because its label is in the middle; the background is read at y
// 1740, between the tween panel and the swatches and to the left of the pictures. A change to the
// layout has to move these points with it.
std::vector<DemoProbe> DemoProbes() {
    auto c = [](Color k) { return engine::Color32::From(k); };
    return {
        {"background", 540, 1740, c(kBackground)},
        {"swatch rust", 155, 1830, c(kRust)},
        {"swatch olive", 405, 1830, c(kOlive)},
        {"swatch sand", 655, 1830, c(kSand)},
        {"swatch teal", 905, 1830, c(kTeal)},
        {"first tab page", 540, 990, c(kOlive)},
        {"stripe inside the mask", 280, 1240, c(kSand)},
        {"stripe clipped by the mask", 30, 1240, c(kBackground)},
    };
}

void RegisterDemoScene() {
    // The builder captures nothing, so a copy of it can serve the second scene as well. It runs
    // when a scene is loaded, not at registration.
    auto build = [](engine::Scene&) {
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->SetBackgroundColor(kBackground);
        cam->gameObject()->SetTag("MainCamera");
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        // The first child of the canvas, so what is built later is drawn over it; it leaves the
        // pointer alone because it covers the whole screen.
        Solid(Fill(canvas, "Background"), kBackground)->SetRaycastTarget(false);

        Label(Box(canvas, "Title", 40, 30, 1000, 80), "<b>Vantor</b> UI gallery", 48, kInk);
        Label(Box(canvas, "RichText", 40, 120, 1000, 160),
              "<b>Xin chào</b>, người sống sót! <color=#E0B050>Hãy tìm nước uống</color> và "
              "<i>giữ lửa</i> qua đêm. <size=40>Đừng</size> ra ngoài khi trời tối.",
              32, kInk, engine::TextAnchor::UpperLeft);

        // The order of these calls is the drawing order on the canvas, and the popup gallery has
        // to stay last.
        BuildPageLinks(canvas);
        BuildButtons(canvas);
        BuildToggleSliderDropdown(canvas);
        BuildTabs(canvas);
        BuildRichTextAndMask(canvas);
        BuildRecycledList(canvas);
        BuildTweens(canvas);
        BuildSkeleton(canvas);
        BuildSprites(canvas);
        BuildPalette(canvas);
        BuildPopupGallery(canvas);
        engine::Debug::Log("demo scene built");
    };
    engine::SceneManager::Register("demo", build);
    // The gallery with its popups opened at once (screenshot probes).
    engine::SceneManager::Register("demo-popups", [build](engine::Scene& scene) {
        // Has to come before the build, because the request is picked up by the next
        // BuildPopupGallery, which runs inside it.
        OpenPopupGalleryOnStart();
        build(scene);
    });
    // The further pages are registered along with the gallery, so the scene names behind the page
    // links exist before a link can be clicked.
    RegisterDemoWidgets();
    RegisterDemoPanels();
    RegisterDemoStores();
    RegisterDemoGestures();
    RegisterDemoTutorial();
}

}  // namespace app
