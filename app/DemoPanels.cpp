// The gallery page "demo_panels": a scene change behind the loading overlay and back, tooltips on
// tap, sliding panels, marked-up text and the selection widgets, in the menu's look.
#include <any>
#include <string>
#include <vector>

#include "app/DemoPages.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Scenes/SceneBuild.h"
#include "kit/Util/OverlayLoading/TarnelOverlayLoading.h"
#include "kit/Util/SceneManager/TarnelSceneManager.h"
#include "kit/Util/UI/UITooltip/UITooltip.h"
#include "kit/Util/UI/UITooltip/UITooltipMessage.h"
#include "kit/Util/UI/UITooltip/UITooltipText.h"
#include "kit/Util/UI/UITooltip/UITooltipTextButton.h"
#include "kit/Util/Utils/TextMarkup/TextMarkup.h"
#include "kit/Util/Utils/UI/UIDropDownEnum.h"
#include "kit/Util/Utils/UI/UIListSelectedInteraction.h"
#include "kit/Util/Utils/UI/UIToggleButton.h"
#include "kit/Util/Utils/UI/UITweenAnchorX.h"
#include "kit/Util/Utils/UI/UITweenAnchorY.h"

namespace app {

// The weather choices of the drop-down.
#define VANTOR_MEMBERS_DemoWeather(X) X(Clear, 0) X(Rain, 1) X(Fog, 2) X(Storm, 3)
// A further choice goes into the X list above with its own number; the drop-down takes its entries
// from the enumeration, so no second list has to be kept in step.
VANTOR_ENUM(DemoWeather, int, VANTOR_MEMBERS_DemoWeather)

namespace {

namespace B = Vantor::Build;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// One name serves the registration, the manager's current scene and the scene change. They have to
// agree, because the forest view is this same scene loaded again.
constexpr const char* kScene = "demo_panels";
constexpr const char* kForest = "forest";  // the page's parameter for its forest view

// A rectangle placed from the parent's top-left corner, y down.
RectTransform* TL(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    // Box counts y upward from the anchor, so the sign is turned here: y = 790 becomes -790. Calls
    // in this file that go to Box, Label or MakeButton directly pass the negative value
    // themselves.
    return B::Box(parent, name, x, -y, w, h, {0, 1});
}

engine::Text* Heading(GameObject* parent, const std::string& text, float y) {
    return B::Label(parent, "Heading", 40, -y, 1000, 50, text,
                    {34, B::kGold, engine::TextAnchor::MiddleLeft, true, true}, {0, 1});
}

engine::Text* Note(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                   const std::string& text, int size = 28, Color c = B::kInk) {
    auto* t = B::Label(parent, name, x, -y, w, h, text, {size, c, engine::TextAnchor::MiddleLeft}, {0, 1});
    // The box has a fixed width, so longer text breaks into lines inside it instead of running
    // over its neighbours.
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return t;
}

// The screen point at the centre of a rectangle (screen-space canvas: world units are pixels).
Vector2 ScreenCentre(const RectTransform* rt) {
    // The rect is in local units relative to the pivot, so adding half the size finds the centre
    // wherever the pivot lies. A 140 by 140 slot with a top-left pivot has its rect at (0, -140),
    // and the centre comes out at (70, -70).
    const auto r = rt->rect();
    const engine::Vector3 c = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, c);
}

// ---- the loading overlay, kept across loads ----

Tarnel::TarnelOverlayLoadingBackground* Background(GameObject* parent, const std::string& name,
                                                   const std::string& sprite, bool uiArt) {
    // `uiArt` picks where the picture comes from: the menu art through AddImage, or an ordinary
    // asset such as a battle ground loaded by its path.
    auto* rt = B::Stretch(parent, name);
    auto* img = uiArt ? B::AddImage(rt, sprite) : rt->gameObject()->AddComponent<engine::Image>();
    if (!uiArt) img->SetSprite(engine::Assets::LoadSprite(sprite));
    auto* bg = rt->gameObject()->AddComponent<Tarnel::TarnelOverlayLoadingBackground>();
    bg->RTrans = rt;
    // Each background starts switched off, so several can lie stacked in the container without
    // covering one another.
    rt->gameObject()->SetActive(false);
    return bg;
}

// The scene changer on its own top canvas: backgrounds, a caption, the bar and its percentage.
void EnsureSceneChanger() {
    // Build runs again each time the page is loaded, while the changer stays alive across loads.
    // Without this test every visit would add another one.
    if (Tarnel::TarnelSceneManager::IsInstanceValid()) return;
    auto* root = GameObject::Create<RectTransform>("SceneChanger");
    // Components added to an inactive object do not start yet. That leaves time to fill in the
    // fields below before the manager and the overlay run their start-up code at SetActive(true).
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(30000);  // below the circle transition, above every page
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::GraphicRaycaster>();
    auto* ov = B::Stretch(root, "Overlay")->gameObject();
    auto* overlay = ov->AddComponent<Tarnel::TarnelOverlayLoading>();
    overlay->_canvasGroup = ov->AddComponent<engine::CanvasGroup>();
    // Later siblings draw on top of earlier ones, so the order of creation matters: blocker at the
    // back, then the backgrounds, then the band with caption and bar.
    B::AddColour(B::Stretch(ov, "Blocker"), B::kInkDark, true);
    auto* container = B::Stretch(ov, "Backgrounds");
    overlay->_bgContainer = container;
    auto* def = Background(container->gameObject(), "Camp", "bg_menu", true);
    overlay->_defaultBackgorund = def;
    // Default and current begin as the same picture, so there is a current background before the
    // first change has chosen one.
    overlay->_curBackground = def;
    // The asset path doubles as the object's name. These are ordinary sprites rather than menu
    // art, hence the `false`.
    for (const char* ground : {"battle/ground_chapter1", "battle/ground_chapter2", "battle/ground_chapter3"})
        overlay->_lstRandomizedBackgrounds.emplace_back(
            Background(container->gameObject(), ground, ground, false));
    auto* band = B::Box(ov, "Band", 0, -640, 1080, 300);
    B::AddColour(band, B::kShade);
    B::Label(band->gameObject(), "Caption", 0, 70, 1000, 80, "On the road...",
             {44, B::kInk, engine::TextAnchor::MiddleCenter, true, true});
    auto* barRt = B::Box(band->gameObject(), "Bar", 0, -30, 760, 56);
    B::AddImage(barRt, "bar_bg");
    // The inset of 6 keeps the fill within the bar's frame; the slider then sizes the fill inside
    // this area.
    auto* fillArea = B::Stretch(barRt->gameObject(), "FillArea", 6);
    auto* fill = B::Stretch(fillArea->gameObject(), "Fill");
    B::AddImage(fill, "bar_fill");
    auto* slider = barRt->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    // The bar only displays progress, so the pointer must not be able to drag it.
    slider->SetInteractable(false);
    overlay->_sliderLoad = slider;
    overlay->_txtPercent = B::Label(band->gameObject(), "Percent", 0, -100, 400, 50, "0%",
                                    {32, B::kGold, engine::TextAnchor::MiddleCenter, true, true});
    auto* manager = root->AddComponent<Tarnel::TarnelSceneManager>();
    manager->_overlayLoading = overlay;
    // The page was already being built when the manager came into being, so the manager has to be
    // told which scene it is in.
    manager->SetCurrentScene(kScene);
    manager->OnChangeSceneEvent.Subscribe([](const std::string& scene, Tarnel::LoadState s) {
        engine::Debug::Log("demo_panels: " + scene + " " + engine::EnumName(s));
    });
    overlay->IsShowing = true;  // hidden at once by the manager's start-up
    root->SetActive(true);
}

// The page's own data: the bar fills in steps, then the change may end.
engine::Task<void> LoadPageData(engine::Ref<Tarnel::TarnelSceneManager> manager) {
    // The raw pointer is used only up to the first wait. After that the manager may be gone, so
    // the code goes back to the reference and tests it again.
    auto* m = manager.Get();
    if (!m) co_return;
    // On the first opening no overlay is showing, so the steps are skipped and Finish is called
    // straight away. During a change, six waits of 0.08 s take about half a second.
    if (m->OverlayLoading() && m->OverlayLoading()->IsShowing) {
        for (int step = 1; step <= 6; ++step) {
            co_await engine::Delay(0.08);
            if (!manager) co_return;
            // The steps report 25, 40, 55, 70, 85 and 100.
            manager->SetLoadingDataProcess(10 + step * 15);
        }
    }
    // Reached with and without the steps above: a change that is never finished would leave the
    // page behind the overlay.
    if (manager) manager->Finish();
}

// Sits on the page's canvas, which is rebuilt with every load, so its Start runs once per visit
// and ends the change that led there.
class PageLoader : public engine::Behaviour {
  public:
    // Declaring the copy constructor suppresses the implicit default one, so both are spelled out.
    PageLoader() = default;
    PageLoader(const PageLoader&) = default;
    void Start() override {
        // Start cannot wait for a coroutine, so the task is let go with Forget and carries its own
        // reference to the manager.
        if (Tarnel::TarnelSceneManager::IsInstanceValid())
            LoadPageData(engine::Ref<Tarnel::TarnelSceneManager>(Tarnel::TarnelSceneManager::Instance()))
                .Forget();
    }
};

// ---- tooltips ----

// Pivot of the content slot, its gap from the point (room for the arrow), the arrow's place on the
// slot's edge that faces the point, and its angle (the arrow art points right), in Position order.
struct Placement {
    Vector2 pivot;
    Vector2 gap;
    Vector2 arrowAnchor;
    Vector2 arrowOffset;
    float arrowAngle;
};
constexpr float kArrow = 40;
// Take index 2 with a 300 by 100 slot and the point at (0, 0). Pivot (0.1, 0) and gap (0, 40) put
// the slot at x -30 to 270 and y 40 to 140, above the point and mostly to its right. The arrow's
// centre lies 14 below the slot's lower edge, at y 26, and the -90 degree turn makes it point
// down.
constexpr Placement kPlacements[12] = {
    {{0.9f, 0}, {0, kArrow}, {0.9f, 0}, {0, -14}, -90}, {{0.5f, 0}, {0, kArrow}, {0.5f, 0}, {0, -14}, -90},
    {{0.1f, 0}, {0, kArrow}, {0.1f, 0}, {0, -14}, -90}, {{0.9f, 1}, {0, -kArrow}, {0.9f, 1}, {0, 14}, 90},
    {{0.5f, 1}, {0, -kArrow}, {0.5f, 1}, {0, 14}, 90},  {{0.1f, 1}, {0, -kArrow}, {0.1f, 1}, {0, 14}, 90},
    {{1, 0.1f}, {-kArrow, 0}, {1, 0.1f}, {14, 0}, 0},   {{1, 0.5f}, {-kArrow, 0}, {1, 0.5f}, {14, 0}, 0},
    {{1, 0.9f}, {-kArrow, 0}, {1, 0.9f}, {14, 0}, 0},   {{0, 0.1f}, {kArrow, 0}, {0, 0.1f}, {-14, 0}, 180},
    {{0, 0.5f}, {kArrow, 0}, {0, 0.5f}, {-14, 0}, 180}, {{0, 0.9f}, {kArrow, 0}, {0, 0.9f}, {-14, 0}, 180},
};

engine::Text* ContentLabel(GameObject* parent, const std::string& name, float y, float h, int size, Color c,
                           bool bold = false) {
    auto* rt = B::Box(parent, name, 0, y, 0, h, {0.5f, 1});
    // Box gets width 0 because the anchors now span the parent's width, and the size delta takes
    // off 40. The label so follows the tip's size: content 460 wide leaves 420 for the text.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({-40, h});
    auto* t = B::Caption(rt->gameObject(), "", {size, c, engine::TextAnchor::MiddleCenter, bold});
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return t;
}

// Passes no click handler, since the callers can subscribe only once their content component is at
// hand. The caption is found through the child name "Text" and handed back in `label`, so the
// component can change it later.
engine::Button* ContentButton(GameObject* parent, const std::string& caption, engine::Text** label) {
    auto* b = B::MakeButton(parent, "Button", 0, 24, 220, 76, "btn_green", caption, {},
                            {28, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0.5f, 0});
    *label = b->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    return b;
}

Tarnel::UITooltip* BuildTooltip(GameObject* canvas) {
    auto* root = B::Stretch(canvas, "Tooltip")->gameObject();
    // Kept inactive until the frames, templates and content list are in place; the SetActive(true)
    // at the end lets the components start with their fields filled.
    root->SetActive(false);
    auto* group = root->AddComponent<Orvik::ZunToggleGroup>();
    auto* tip = root->AddComponent<Tarnel::UITooltip>();
    // Created first so that it lies behind the frames: a tap on the tip meets the tip, a tap
    // beside it meets this overlay and closes it.
    auto* overlay = B::Stretch(root, "TooltipOverlay");
    B::AddColour(overlay, {0, 0, 0, 0.25f}, true);
    // The tooltip is looked up at the moment of the click instead of being captured, and a missing
    // one is ignored.
    overlay->gameObject()->AddComponent<engine::Button>()->onClick().Subscribe([] {
        if (auto* t = Tarnel::UITooltip::Instance()) t->OnBtnOverlayClick();
    });
    tip->_objOverlay = overlay->gameObject();
    for (int i = 0; i < 12; ++i) {
        // The frame sits on the point; the slot grows away from it on the placement's side, with the
        // background around the slot and the arrow on the edge that faces the point.
        auto* frame = B::Box(root, "Pos" + std::to_string(i), 0, 0, 0, 0);
        auto* go = frame->gameObject();
        auto* toggle = go->AddComponent<Orvik::ZunToggle>();
        toggle->group = group;
        auto* pos = go->AddComponent<Tarnel::UITooltipPosition>();
        pos->_zunToggle = toggle;
        pos->_rTrans = frame;
        // 300 by 100 is only a starting size, as each icon passes its own to Show. The pivot set
        // next is the point from which the slot grows, so the edge facing the tapped point stays
        // put.
        auto* slot = B::Box(go, "Slot", 0, 0, 300, 100);
        slot->SetPivot(kPlacements[i].pivot);
        slot->SetAnchoredPosition(kPlacements[i].gap);
        // A negative inset makes the panel 14 larger on each side: 328 by 128 around a 300 by 100
        // slot. The arrow's offset of 14 places its centre on that panel's edge.
        auto* bg = B::Stretch(slot->gameObject(), "Background", -14);
        B::AddImage(bg, "panel_light");
        pos->_objBackground = bg->gameObject();
        auto* arrow = B::Box(slot->gameObject(), "Arrow", 0, 0, 44, 44, kPlacements[i].arrowAnchor);
        // With the pivot in the middle, the rotation turns the arrow on the spot and its offset
        // means the same for all four directions.
        arrow->SetPivot({0.5f, 0.5f});
        arrow->SetAnchoredPosition(kPlacements[i].arrowOffset);
        arrow->SetLocalEulerAngles({0, 0, kPlacements[i].arrowAngle});
        B::AddImage(arrow, "arrow_right");
        pos->_rTransContent = slot;
        go->SetActive(false);
        // The index in this list stands for the Position value, so the frames have to be added in
        // the table's order.
        tip->_lstPos.emplace_back(pos);
    }
    // Content templates, inactive under the tooltip; copies are made on first use.
    auto* templates = B::Stretch(root, "Templates")->gameObject();
    templates->SetActive(false);
    // "Text", "TextButton" and "Message" are also the names the icons pass to Show; a renamed
    // content needs the same change there.
    auto* textGo = B::Stretch(templates, "Text")->gameObject();
    auto* text = textGo->AddComponent<Tarnel::UITooltipText>();
    text->_rTrans = RectTransform::Of(textGo->transform());
    text->_txt = B::Caption(textGo, "", {30, B::kInkDark});
    text->_txt->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

    auto* tbGo = B::Stretch(templates, "TextButton")->gameObject();
    auto* tb = tbGo->AddComponent<Tarnel::UITooltipTextButton>();
    tb->_rTrans = RectTransform::Of(tbGo->transform());
    tb->_tmpMessage = ContentLabel(tbGo, "Message", -14, 100, 28, B::kInkDark);
    engine::Text* tbLabel = nullptr;
    auto* tbButton = ContentButton(tbGo, "OK", &tbLabel);
    tb->_tmpButtonText = tbLabel;
    engine::Ref<Tarnel::UITooltipTextButton> tbRef(tb);
    tbButton->onClick().Subscribe([tbRef] {
        if (tbRef) tbRef->OnClick();
    });

    auto* msgGo = B::Stretch(templates, "Message")->gameObject();
    auto* msg = msgGo->AddComponent<Tarnel::UITooltipMessage>();
    msg->_rTrans = RectTransform::Of(msgGo->transform());
    msg->_tmpTitle = ContentLabel(msgGo, "Title", -10, 50, 34, B::kRed, true);
    msg->_tmpMessage = ContentLabel(msgGo, "Message", -60, 90, 26, B::kInkDark);
    engine::Text* msgLabel = nullptr;
    auto* msgButton = ContentButton(msgGo, "OK", &msgLabel);
    msg->_tmpButtonText = msgLabel;
    engine::Ref<Tarnel::UITooltipMessage> msgRef(msg);
    msgButton->onClick().Subscribe([msgRef] {
        if (msgRef) msgRef->OnClick();
    });

    // The three contents are different classes, so the list holds them through their common base.
    tip->_database._lstContents = {engine::Ref<Tarnel::UITooltipContent>(text),
                                   engine::Ref<Tarnel::UITooltipContent>(tb),
                                   engine::Ref<Tarnel::UITooltipContent>(msg)};
    root->SetActive(true);
    return tip;
}

// One icon in a slot that opens a tooltip beside itself.
void TooltipIcon(GameObject* page, const std::string& name, float x, float y, const std::string& icon,
                 const std::string& caption, std::function<void(RectTransform*)> open) {
    auto* slot = TL(page, "Tip" + name, x, y, 140, 140);
    B::AddImage(slot, "slot_empty", true);
    auto* img = B::Stretch(slot->gameObject(), "Icon", 18)->gameObject()->AddComponent<engine::Image>();
    img->SetSprite(engine::Assets::LoadSprite(icon));
    img->SetPreserveAspect(true);
    // The icon lies over the slot that carries the button, so it takes no hits of its own and the
    // tap goes to the slot.
    img->SetRaycastTarget(false);
    B::Label(slot->gameObject(), "Name", 0, -90, 200, 40, caption, {26, B::kInkDim}, {0.5f, 0.5f});
    auto* button = slot->gameObject()->AddComponent<engine::Button>();
    // The slot itself is passed on, and its place on the screen is worked out at the tap. While
    // the page is being built the canvas may not have its final scale yet.
    button->onClick().Subscribe([slot, open] { open(slot); });
}

void BuildTooltips(GameObject* page, GameObject* canvas) {
    Heading(page, "Tooltips: tap an icon", 390);
    // The tooltip goes under the canvas rather than the page. As a later sibling it draws over the
    // whole page, and its overlay covers the page's buttons while a tip is open.
    auto* tip = BuildTooltip(canvas);
    engine::Ref<Tarnel::UITooltip> tipRef(tip);
    auto* note = Note(page, "TipNote", 620, 440, 420, 150,
                      "Twelve placements around the tapped point; a tap "
                      "outside closes the tip.",
                      26, B::kInkDim);
    (void)note;
    TooltipIcon(page, "Gold", 60, 440, "common/Gold", "Gold", [tipRef](RectTransform* at) {
        if (!tipRef) return;
        // The offset of 70 is half the 140 slot, so where a canvas unit is one pixel the point
        // lies on the icon's top edge. The last argument must have the type the named content
        // expects, hence the explicit std::string instead of a literal.
        tipRef->Show(Tarnel::UITooltip::Position::TopRight,
                     {ScreenCentre(at) + Vector2{0, 70}, true, {420, 110}}, "Text",
                     std::string("Gold pays for towers, recruits and repairs."));
    });
    TooltipIcon(page, "Energy", 240, 440, "common/Energy", "Energy", [tipRef](RectTransform* at) {
        if (!tipRef) return;
        Tarnel::UITooltipTextButton::Param p{"Each adventure costs 5 energy. It refills over time.", "Got it",
                                             [] { engine::Debug::Log("demo_panels: energy tip closed"); }};
        // Here the point moves down by 70 to the icon's lower edge, as this tip opens below it.
        // The size is taller than for plain text because the content has a button under its
        // message.
        tipRef->Show(Tarnel::UITooltip::Position::BotRight,
                     {ScreenCentre(at) + Vector2{0, -70}, true, {460, 220}}, "TextButton", p);
    });
    TooltipIcon(page, "Gem", 420, 440, "common/Gem", "Gems", [tipRef](RectTransform* at) {
        if (!tipRef) return;
        Tarnel::UITooltipMessage::Param p{"Gems", "Rare stones traded by wandering merchants.", "Nice",
                                          [] { engine::Debug::Log("demo_panels: gem tip closed"); }};
        tipRef->Show(Tarnel::UITooltip::Position::Bot, {ScreenCentre(at) + Vector2{0, -70}, true, {440, 250}},
                     "Message", p);
    });
}

// ---- slide panels ----

engine::Task<void> Flip(engine::Ref<Tarnel::UITweenAnchorX> panel, bool show) {
    // The reference is passed by value because the coroutine may outlast the click that began it.
    // `false` asks for the moving version, in contrast to the `true` used when the drawer is first
    // put away.
    if (!panel) co_return;
    if (show)
        co_await panel->Show(false);
    else
        co_await panel->Hide(false);
}

// The same as Flip for the vertical tween, which is a class of its own.
engine::Task<void> FlipY(engine::Ref<Tarnel::UITweenAnchorY> panel, bool show) {
    if (!panel) co_return;
    if (show)
        co_await panel->Show(false);
    else
        co_await panel->Hide(false);
}

void SupplyLine(GameObject* panel, int row, const std::string& icon, const std::string& text) {
    // Rows are 70 apart and 56 high: row 2 begins at 90 + 2 * 70 = 230 and ends at 286, inside the
    // 330 high panel. A fourth row would not fit.
    auto* img = TL(panel, "Icon" + std::to_string(row), 30, 90 + row * 70.f, 56, 56)
                    ->gameObject()
                    ->AddComponent<engine::Image>();
    img->SetSprite(engine::Assets::LoadSprite(icon));
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    // Same top and height as the icon, so the vertically centred text lines up with it.
    Note(panel, "Line" + std::to_string(row), 100, 90 + row * 70.f, 320, 56, text, 30);
}

void BuildSlidePanels(GameObject* page, GameObject* canvas) {
    Heading(page, "Slide panels", 660);
    // A side panel that slides in from the left edge.
    auto* side = TL(page, "Supplies", 40, 790, 440, 330);
    B::AddImage(side, "panel");
    B::Label(side->gameObject(), "Title", 0, -20, 400, 50, "Supplies",
             {34, B::kGold, engine::TextAnchor::MiddleCenter, true, true}, {0.5f, 1});
    SupplyLine(side->gameObject(), 0, "ui/icon_food", "Food  12");
    SupplyLine(side->gameObject(), 1, "ui/icon_heart", "Medkits  3");
    SupplyLine(side->gameObject(), 2, "ui/icon_bullet", "Ammo  140");
    auto* sx = side->gameObject()->AddComponent<Tarnel::UITweenAnchorX>();
    sx->_rTrans = side;
    // The shown value has to equal the x the panel was placed at, or the first move would start
    // with a jump. At -480 a 440 wide panel has its right edge at -40, fully outside the screen.
    sx->_xShow = 40;
    sx->_xHide = -480;
    // OutBack runs a little past its target and then settles, so the panel swings in slightly
    // beyond 40.
    sx->_ease = engine::Ease::OutBack;

    // A drawer that rises from the bottom edge on its own canvas.
    auto* drawer = B::Box(canvas, "RadioLog", 0, -440, 1080, 420, {0.5f, 0});
    // The pivot on the lower edge makes y the height of the drawer's foot: 0 rests on the screen's
    // edge, and at -440 the 420 high drawer has its top at -20, out of sight.
    drawer->SetPivot({0.5f, 0});
    auto* drawerCanvas = drawer->gameObject()->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless this is set, and order 10 then lifts the
    // drawer above page and tooltip. For the same reason it needs its own raycaster: the parent's
    // would not reach the Close button.
    drawerCanvas->SetOverrideSorting(true);
    drawerCanvas->SetSortingOrder(10);
    drawer->gameObject()->AddComponent<engine::GraphicRaycaster>();
    B::AddImage(drawer, "hud_panel");
    B::Label(drawer->gameObject(), "Title", 0, -24, 1000, 50, "Radio log",
             {36, B::kGold, engine::TextAnchor::MiddleCenter, true, true}, {0.5f, 1});
    // The tags are turned into rich text once, here; the label stores only the result.
    // RegisterMarkup must have run by now.
    auto* log =
        B::Label(drawer->gameObject(), "Log", 0, -90, 980, 230,
                 Tarnel::TextMarkup::Execute("Day 4: <warn>horde sighted</warn> near the bridge.\n"
                                             "Day 5: traded for <res kind=\"food\" n=\"6\"/>.\n"
                                             "Day 6: <res kind=\"gold\" n=\"250\"/> from the convoy."),
                 {30, B::kInk, engine::TextAnchor::UpperLeft}, {0.5f, 1});
    log->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    auto* sy = drawer->gameObject()->AddComponent<Tarnel::UITweenAnchorY>();
    sy->_rTrans = drawer;
    sy->_yShow = 0;
    sy->_yHide = -440;
    sy->_ease = engine::Ease::OutQuad;
    engine::Ref<Tarnel::UITweenAnchorY> syRef(sy);
    B::MakeButton(drawer->gameObject(), "Close", 0, 24, 260, 80, "btn_gray", "Close",
                  [syRef] { FlipY(syRef, false).Forget(); },
                  {30, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0.5f, 0});
    // Puts the drawer away at once, so it does not slide out of view when the page opens.
    sy->Hide(true).Forget();

    engine::Ref<Tarnel::UITweenAnchorX> sxRef(sx);
    // The button's handler may be copied, and a plain bool would be copied along with it. The
    // shared one keeps a single state, and starts as true because the panel begins in view.
    auto shown = std::make_shared<bool>(true);
    B::MakeButton(page, "BtnSupplies", 540, -800, 440, 110, "btn_blue", "Supplies in / out",
                  [sxRef, shown] {
                      *shown = !*shown;
                      // The flag is turned before the move begins, so a second tap during the
                      // slide asks for the opposite direction.
                      Flip(sxRef, *shown).Forget();
                  },
                  {32, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0, 1});
    B::MakeButton(page, "BtnRadio", 540, -940, 440, 110, "btn_green", "Open the radio log",
                  [syRef] { FlipY(syRef, true).Forget(); },
                  {32, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0, 1});
}

// ---- text markup ----

void RegisterMarkup() {
    // The tags stay registered for the whole run of the program while Build is called on every
    // visit, so the second call and later ones return here.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The `true` marks a tag that encloses text, read from InnerText. "res" below stands alone and
    // gets by on its attributes.
    Tarnel::TextMarkup::Register("warn", true, [](const Tarnel::TextMarkupToken& t) {
        return "<color=#E64D40><b>" + t.InnerText + "</b></color>";
    });
    Tarnel::TextMarkup::Register("res", false, [](const Tarnel::TextMarkupToken& t) {
        // Missing attributes fall back to "supplies" and 1. So kind "gold" with n 250 gives "250
        // gold" in the first colour, and a bare tag gives "1 supplies" in the last, which serves
        // any kind other than gold and food.
        const std::string kind = t["kind"].value_or("supplies");
        const int n = t.GetInteger("n", 1);
        const char* colour = kind == "gold" ? "#FFCC4D" : kind == "food" ? "#73CC59" : "#F5EDDB";
        return std::string("<color=") + colour + "><b>" + std::to_string(n) + " " + kind + "</b></color>";
    });
}

void BuildMarkup(GameObject* page) {
    Heading(page, "Text markup", 1170);
    const std::string source =
        "Scouts report <warn>two runners</warn> and <res kind=\"gold\" n=\"40\"/> "
        "in the wreck.";
    auto* raw = Note(page, "Source", 40, 1220, 1000, 80, source, 26, B::kInkDim);
    // Shows the source as typed. The box below gets the same string after Execute, so the two can
    // be compared.
    raw->SetSupportRichText(false);
    auto* box = TL(page, "MarkupBox", 40, 1305, 1000, 90);
    B::AddImage(box, "strip_bg");
    Note(box->gameObject(), "Result", 24, 0, 960, 90, Tarnel::TextMarkup::Execute(source), 32);
}

// ---- selection widgets ----

void BuildSelection(GameObject* page) {
    Heading(page, "Selection widgets", 1430);
    // The weather drop-down, filled from the enumeration.
    auto* ddRt = TL(page, "Weather", 40, 1490, 300, 90);
    B::AddImage(ddRt, "btn_gray", true);
    auto* caption = Note(ddRt->gameObject(), "Caption", 24, 0, 250, 90, "", 30);
    // Begins at y 90, right under the 90 high button, so the open list hangs from it. The template
    // holds one item with a toggle, background and label, which the drop-down repeats for its
    // options.
    auto* templ = TL(ddRt->gameObject(), "Template", 0, 90, 300, 80);
    auto* item = B::Stretch(templ->gameObject(), "Item");
    auto* itemBg = B::AddImage(item, "panel_light", true);
    auto* itemToggle = item->gameObject()->AddComponent<engine::Toggle>();
    itemToggle->SetTargetGraphic(itemBg);
    B::Caption(B::Stretch(item->gameObject(), "ItemLabel")->gameObject(), "", {28, B::kInkDark});
    // The template is only a pattern and must not be seen itself.
    templ->gameObject()->SetActive(false);
    auto* dd = ddRt->gameObject()->AddComponent<engine::Dropdown>();
    dd->SetCaptionText(caption);
    dd->SetTemplate(templ);
    auto* weather = ddRt->gameObject()->AddComponent<Tarnel::UIDropDownEnum<DemoWeather>>();
    weather->_dropDown = dd;
    weather->_defaultValue = DemoWeather::Clear;
    // Comes before the log handler is subscribed, so this first choice is not logged as a change.
    weather->SetValue(DemoWeather::Fog);
    dd->onValueChanged().Subscribe(
        [weather = engine::Ref<Tarnel::UIDropDownEnum<DemoWeather>>(weather)](int) {
            // The index from the event is ignored; the wrapper gives the choice as an enumerator,
            // whose name can be logged.
            if (weather) engine::Debug::Log("demo_panels: weather " + engine::EnumName(weather->Value()));
        });

    // A button that works as an on/off switch.
    auto* watchRt = TL(page, "NightWatch", 380, 1490, 300, 90);
    B::AddImage(watchRt, "btn_blue", true);
    auto* mark =
        TL(watchRt->gameObject(), "Check", 20, 17, 56, 56)->gameObject()->AddComponent<engine::Image>();
    mark->SetSprite(B::UISprite("check"));
    mark->SetRaycastTarget(false);
    Note(watchRt->gameObject(), "Label", 90, 0, 200, 90, "Night watch", 28);
    auto* watchToggle = watchRt->gameObject()->AddComponent<engine::Toggle>();
    // The check mark is the toggle's graphic, so it appears and disappears with the state and
    // needs no code of its own.
    watchToggle->SetGraphic(mark);
    watchToggle->SetInteractable(false);  // clicks go through the switch below
    // Starts switched on without raising a change, since nobody has pressed anything yet.
    watchToggle->SetIsOnWithoutNotify(true);
    auto* sw = watchRt->gameObject()->AddComponent<Tarnel::UIToggleButton>();
    sw->_toggle = watchToggle;
    sw->_onClickChangeEvent.Subscribe(
        [](bool on) { engine::Debug::Log(std::string("demo_panels: night watch ") + (on ? "on" : "off")); });
    engine::Ref<Tarnel::UIToggleButton> swRef(sw);
    // A press goes from this button to OnButtonClick, which works the toggle and reports the new
    // state. If the toggle took clicks as well, one press could flip it twice.
    watchRt->gameObject()->AddComponent<engine::Button>()->onClick().Subscribe([swRef] {
        if (swRef) swRef->OnButtonClick();
    });

    // A lock that switches the workbench buttons together.
    auto* bench = TL(page, "Workbench", 40, 1610, 1000, 100)->gameObject();
    auto* list = bench->AddComponent<Tarnel::UIListSelectedInteraction>();
    const char* crafts[] = {"Spear", "Trap", "Bandage"};
    for (int i = 0; i < 3; ++i) {
        // Spacing is 230 for a width of 210, so the three begin at 0, 230 and 460 and end at 670.
        // In page units that is 710, just short of the lock button at 740. They have no handler,
        // as they only show the lock's effect.
        auto* b = B::MakeButton(bench, crafts[i], i * 230.f, 0, 210, 100, "btn_orange", crafts[i], {},
                                {30, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0, 1});
        list->AddSelectable(b);
    }
    engine::Ref<Tarnel::UIListSelectedInteraction> listRef(list);
    B::MakeButton(page, "BtnLock", 740, -1610, 300, 100, "btn_gray", "Lock bench",
                  [listRef] {
                      // The list itself holds the state, so the button needs no flag: it reads the
                      // current value and sets the opposite.
                      if (listRef) listRef->SetInteractable(!listRef->Interactable());
                  },
                  {30, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0, 1});
}

// ---- the two views ----

void BuildScoutButton(GameObject* page, bool forest) {
    auto* manager = Tarnel::TarnelSceneManager::Instance();
    // Empty until a first change has been made, which is how the status line below tells a first
    // visit from a return.
    const std::string prev = manager ? manager->PrevScene() : std::string();
    if (!forest) {
        Heading(page, "Scene changer", 170);
        B::MakeButton(page, "BtnScout", 40, -220, 460, 120, "btn_orange", "Scout the forest",
                      [] {
                          // Loads the same scene again with a parameter that Build reads to choose
                          // the view. It has to be a std::string: Build checks for exactly that
                          // type, and a bare literal would be stored as a char pointer.
                          if (auto* m = Tarnel::TarnelSceneManager::Instance())
                              m->ChangeScene(kScene, std::string(kForest), {});
                      },
                      {36, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0, 1});
        Note(page, "Status", 540, 220, 500, 120,
             prev.empty() ? "At camp. The scouts wait for orders." : "Back at camp from the forest edge.", 28,
             B::kInkDim);
        return;
    }
    B::MakeButton(page, "BtnBack", 40, -220, 460, 120, "btn_green", "Back to camp",
                  [] {
                      // The manager knows the scene it came from, so no name or parameter is given
                      // here.
                      if (auto* m = Tarnel::TarnelSceneManager::Instance()) m->Back();
                  },
                  {36, B::kInk, engine::TextAnchor::MiddleCenter, true, true}, {0, 1});
}

void BuildForest(GameObject* page) {
    auto* art = B::Stretch(page, "Ground")->gameObject()->AddComponent<engine::Image>();
    art->SetSprite(engine::Assets::LoadSprite("battle/ground_chapter2"));
    art->SetRaycastTarget(false);
    // The header already exists, and a later sibling would cover it. Index 0 moves the picture
    // behind everything else on the page.
    art->transform()->SetSiblingIndex(0);
    BuildScoutButton(page, true);
    auto* note = TL(page, "Report", 40, 400, 1000, 240);
    B::AddImage(note, "panel");
    Note(note->gameObject(), "Text", 40, 30, 920, 180,
         Tarnel::TextMarkup::Execute("Fresh tracks in the mud and <warn>no birdsong</warn>. The scouts found "
                                     "<res kind=\"food\" n=\"3\"/> in an abandoned car."),
         32);
}

// Builds both views of the page. Tags are registered first because texts are marked up during
// building, and the scene changer has to exist before its parameter is read.
void Build(engine::Scene&) {
    RegisterMarkup();
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(B::kInkDark);
    cam->gameObject()->SetTag("MainCamera");
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    EnsureSceneChanger();
    auto* manager = Tarnel::TarnelSceneManager::Instance();
    // The type is tested before the cast, since any_cast throws on a mismatch. On a first visit
    // there is no string parameter, so the camp view is built.
    const bool forest = manager && manager->Param().type() == typeid(std::string) &&
                        std::any_cast<std::string>(manager->Param()) == kForest;

    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // Added for both views, because each change, to the forest or back, waits for its Finish.
    canvas->AddComponent<PageLoader>();
    B::AddImage(B::Stretch(canvas, "Background"), "bg_menu");
    B::AddColour(B::Stretch(canvas, "Dim"), {0.08f, 0.06f, 0.05f, 0.72f});
    auto* page = B::Stretch(canvas, "Page")->gameObject();
    auto* header = TL(page, "Header", 0, 0, 1080, 140);
    B::AddImage(header, "panel_header");
    B::Label(header->gameObject(), "Title", 0, 0, 1000, 100, forest ? "Forest edge" : "Camp notice board",
             {52, B::kInk, engine::TextAnchor::MiddleCenter, true, true});
    if (forest) {
        // The forest view ends here: it needs no tooltip, drawer or widgets, and the loader added
        // above still completes the change.
        BuildForest(page);
        return;
    }
    BuildScoutButton(page, false);
    BuildTooltips(page, canvas);
    // Must come after the tooltips only in drawing order of siblings; both attach their overlays
    // to the canvas so that they lie above the page.
    BuildSlidePanels(page, canvas);
    BuildMarkup(page);
    BuildSelection(page);
}

}  // namespace

void RegisterDemoPanels() {
    engine::SceneManager::Register(kScene, Build);
}

}  // namespace app
