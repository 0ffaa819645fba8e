// The gallery's popup bar: templates of the sample popup (with two views and a back stack inside) and
// of the message box, the popup and toast layers, and the buttons that open each kind of popup.
#include "app/DemoPopups.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UI/Examples/Scripts/UIBasicSample.h"
#include "framework/UI/Examples/Scripts/UISamplePopup.h"
#include "framework/UI/Examples/Scripts/UISampleView.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/UI/Scripts/UIView/UIViewManager.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using Orvik::UIManager;
using Orvik::UIMessageBox;

// Nothing here paints with this colour. It is the starting value from which the probes work out
// what shows through two backdrops, so it has to match what really lies behind the popups.
constexpr Color kBackground{0.13f, 0.14f, 0.15f, 1};  // the gallery's background
// Black on purpose for the probes: with no colour of its own, a backdrop just scales what is
// beneath by 1 - 0.6 = 0.4. A tinted shade would need an added term in the probe arithmetic.
constexpr Color kShade{0, 0, 0, 0.6f};                // popup backdrops
constexpr Color kPopupPanel{0.30f, 0.26f, 0.20f, 1};
constexpr Color kBoxPanel{0.18f, 0.30f, 0.34f, 1};
constexpr Color kAlertBack{0.55f, 0.16f, 0.14f, 1};
constexpr Color kButton{0.66f, 0.33f, 0.20f, 1};
constexpr Color kCamp{0.42f, 0.47f, 0.24f, 1};
constexpr Color kMap{0.20f, 0.45f, 0.47f, 1};
constexpr Color kInk{0.92f, 0.90f, 0.85f, 1};

// One-shot request, set before the gallery is built and cleared by the build that honours it.
bool g_openOnStart = false;

// A child centred in its parent, in canvas units (y up from the centre).
RectTransform* Centred(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    auto* go = GameObject::Create<RectTransform>(name, parent->transform());
    auto* rt = RectTransform::Of(go->transform());
    // Both anchors sit on the same point, so the size delta is the full size rather than an offset
    // from the parent's size.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

// Anchors on opposite corners with a zero size delta make the rect follow its parent's size. A
// null parent is accepted and creates the object without one.
RectTransform* Stretched(GameObject* parent, const std::string& name) {
    auto* go = GameObject::Create<RectTransform>(name, parent ? parent->transform() : nullptr);
    auto* rt = RectTransform::Of(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

// Raycasts are off by default so that decorative fills don't take clicks. Backdrops and buttons
// pass true because they must catch the pointer.
engine::Image* Fill(RectTransform* rt, Color c, bool raycast = false) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetColor(c);
    img->SetRaycastTarget(raycast);
    return img;
}

engine::Text* Caption(GameObject* parent, const std::string& text, int size) {
    auto* t = Stretched(parent, "Label")->gameObject()->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(kInk);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers its whole parent, so as a raycast target it would sit in front of the
    // button's own image and take the hit.
    t->SetRaycastTarget(false);
    return t;
}

// The text serves both as the object's name and as its label. The image is added with raycasts on,
// since it is the part of the button that the pointer can hit.
template <class F>
engine::Button* MakeButton(GameObject* parent, const std::string& text, float x, float y, float w, float h,
                           F onClick) {
    auto* rt = Centred(parent, text, x, y, w, h);
    Fill(rt, kButton, true);
    auto* b = rt->gameObject()->AddComponent<engine::Button>();
    b->onClick().Subscribe(std::move(onClick));
    Caption(rt->gameObject(), text, 26);
    return b;
}

// The popup root over the whole layer: backdrop, then the content panel; the controller's show
// scales the content up from 0.7 and the hide slides it down, both fading the popup.
struct PopupParts {
    // Plain pointers into the object tree, owning nothing. Popup components go on the root, while
    // visible parts are parented to the content so that they move and scale with the panel.
    GameObject* root;
    GameObject* content;
    Orvik::UIPopupController* controller;
};
PopupParts PopupFrame(engine::Transform* parent, const std::string& name, float w, float h, Color panel) {
    auto* root = Stretched(parent ? parent->gameObject() : nullptr, name)->gameObject();
    root->AddComponent<engine::CanvasGroup>();
    // Created before the container, so it is drawn behind it. As a raycast target over the whole
    // layer, it keeps clicks from reaching whatever lies under the popup.
    Fill(Stretched(root, "Overlay"), kShade, true);
    auto* content = Centred(root, "Container", 0, 0, w, h);
    content->gameObject()->AddComponent<engine::Canvas>();  // the direction moves need the part's own canvas
    // The panel has its own canvas, so it also gets its own raycaster for the buttons inside to be
    // found.
    content->gameObject()->AddComponent<engine::GraphicRaycaster>();
    Fill(content, panel);
    auto* c = root->AddComponent<Orvik::UIPopupController>();
    // Taken by reference, so the settings land in the controller itself; a copy would be
    // configured and then lost.
    auto& show = c->ShowBehavior.Animation;
    show.Scale.Enabled = true;
    show.Scale.From = {0.7f, 0.7f, 1};
    show.Scale.Duration = 0.25f;
    // OutBack overshoots full size slightly before settling. InBack, used for the hide below,
    // first pulls a little the other way and then drops.
    show.Scale.Ease = engine::Ease::OutBack;
    auto& hide = c->HideBehavior.Animation;
    hide.Move.Enabled = true;
    hide.Move.Direction = Orvik::UI::Animation::Direction::Bottom;
    hide.Move.Duration = 0.3f;
    hide.Move.Ease = engine::Ease::InBack;
    return {root, content->gameObject(), c};
}

// Builder for the popup database: makes one complete box under the given parent and returns its
// root. All four button rows are built up front, each tied to a toggle that the box holds, so a
// message type needs no new buttons.
GameObject* BuildMessageBox(engine::Transform* parent) {
    PopupParts parts = PopupFrame(parent, "MessageBox", 640, 360, kBoxPanel);
    auto* box = parts.root->AddComponent<UIMessageBox>();
    auto* title =
        Centred(parts.content, "Title", 0, 130, 600, 60)->gameObject()->AddComponent<engine::Text>();
    title->SetFontSize(34);
    title->SetColor(kInk);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    title->SetRaycastTarget(false);
    auto* body = Centred(parts.content, "Body", 0, 30, 600, 130)->gameObject()->AddComponent<engine::Text>();
    body->SetFontSize(26);
    body->SetColor(kInk);
    body->SetAlignment(engine::TextAnchor::MiddleCenter);
    body->SetRaycastTarget(false);
    // The labels are created without text; the box gets the pointers so that it can fill them for
    // each message.
    box->_tmpTitle = title;
    box->_tmpMessage = body;

    auto* rows = Stretched(parts.content, "Rows")->gameObject();
    rows->SetActive(false);  // toggles take their group when first active
    auto* group = rows->AddComponent<Orvik::UIZunToggleGroup>();
    // The button callbacks hold this reference and test it before use, so a click arriving after
    // the box is gone does nothing.
    engine::Ref<UIMessageBox> self(box);
    // Turns a member function into a click callback without arguments. For example,
    // answer(&UIMessageBox::OnYesClick) gives a lambda that calls OnYesClick on this box if it
    // still exists.
    auto answer = [self](void (UIMessageBox::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    struct RowSpec {
        // Address of the box's own toggle field; the loop below writes the new toggle through it.
        engine::Ref<Orvik::UIZunToggle>* slot;
        const char* accept;
        const char* deny;  // null: one button
        void (UIMessageBox::*onAccept)();
        // Null together with deny. The one-button branch never reads it, so a row with a deny
        // label must also supply this handler.
        void (UIMessageBox::*onDeny)();
    };
    // The confirm row uses the same two handlers as the OK and cancel row; just the accept label
    // differs. The yes and no row has handlers of its own.
    const RowSpec specs[] = {
        {&box->_zunTglOK, "OK", nullptr, &UIMessageBox::OnOKClick, nullptr},
        {&box->_zunTglOKCancel, "OK", "Hủy", &UIMessageBox::OnOKClick, &UIMessageBox::OnCancelClick},
        {&box->_zunTglYesNo, "Có", "Không", &UIMessageBox::OnYesClick, &UIMessageBox::OnNoClick},
        {&box->_zunTglConfirmCancel, "Xác nhận", "Hủy", &UIMessageBox::OnOKClick,
         &UIMessageBox::OnCancelClick},
    };
    for (const auto& s : specs) {
        // The first two rows both accept with "OK" and so are both named "RowOK". Tell rows apart
        // by their toggle fields, not by looking up the object name.
        auto* row = Stretched(rows, std::string("Row") + s.accept)->gameObject();
        if (s.deny) {
            // Centres at -130 and 130 with a width of 220 span -240 to -20 and 20 to 240. That
            // leaves a gap of 40 in the middle and keeps both buttons inside the 640 wide panel.
            MakeButton(row, s.accept, -130, -120, 220, 70, answer(s.onAccept));
            MakeButton(row, s.deny, 130, -120, 220, 70, answer(s.onDeny));
        } else {
            MakeButton(row, s.accept, 0, -120, 220, 70, answer(s.onAccept));
        }
        auto* t = row->AddComponent<Orvik::UIZunToggle>();
        // Assigned while the rows' parent is still inactive, so the group is already known when
        // the toggle wakes.
        t->group = group;
        *s.slot = t;
    }
    // Comes after the loop, when every toggle has its group and every field of the box is filled.
    rows->SetActive(true);
    return parts.root;
}

// Two views ("Camp" and "Map") switched by tabs, with a back button walking the back stack.
void BuildViews(GameObject* content, Orvik::UISamplePopup* popup) {
    auto* pages = Centred(content, "Pages", 0, 40, 620, 420)->gameObject();
    pages->SetActive(false);  // the manager registers its views when it is first active
    const std::pair<const char*, Color> pageSpecs[] = {{"Camp", kCamp}, {"Map", kMap}};
    for (const auto& [name, colour] : pageSpecs) {
        auto* v = Stretched(pages, name);
        // Canvas and raycaster start disabled, so a page neither draws nor takes clicks at first,
        // although its object stays active.
        v->gameObject()->AddComponent<engine::Canvas>()->SetEnabled(false);
        v->gameObject()->AddComponent<engine::GraphicRaycaster>()->SetEnabled(false);
        Fill(v, colour);
        // The first letter picks the caption: "Camp" gives "Trại", and any other name gives "Bản
        // đồ". A third page would need its own case here.
        Caption(v->gameObject(), std::string("Trang: ") + (name[0] == 'C' ? "Trại" : "Bản đồ"), 32);
        auto* c = v->gameObject()->AddComponent<Orvik::UIViewController>();
        // This is the key passed to ShowView, so it must match the literals used by the tabs and
        // the showing listener below.
        c->ViewName = name;
        auto& show = c->ShowBehavior.Animation;
        show.Move.Enabled = true;
        show.Move.Direction = Orvik::UI::Animation::Direction::Right;
        show.Move.Duration = 0.3f;
        c->HideBehavior.Animation.Fade.Enabled = true;
        c->HideBehavior.Animation.Fade.Duration = 0.2f;
        v->gameObject()->AddComponent<Orvik::UISampleView>();
    }
    // Added after the pages and before activation, so both views are in place when the manager
    // wakes.
    auto* manager = pages->AddComponent<Orvik::UIViewManager>();
    pages->SetActive(true);
    manager->InitAllViews();
    engine::Ref<Orvik::UIViewManager> views(manager);
    // Opens "Camp" when no view has been shown yet. If this popup is shown again, the last view's
    // name is no longer empty and the current page is left alone.
    popup->OnShowingEvent.AddListener([views] {
        if (views && views->LastShownView().empty()) views->ShowView("Camp");
    });
    MakeButton(content, "Trại", -210, -230, 180, 70, [views] {
        if (views) views->ShowView("Camp");
    });
    MakeButton(content, "Bản đồ", 0, -230, 180, 70, [views] {
        if (views) views->ShowView("Map");
    });
    MakeButton(content, "Quay lại", 210, -230, 180, 70, [views] {
        if (views) views->GoBack();
    });
}

// Builder for the popup database. The popup component is added before the views, since BuildViews
// subscribes to its event, and the two bottom buttons lead to different handlers: one hides, the
// other cancels.
GameObject* BuildSamplePopup(engine::Transform* parent) {
    PopupParts parts = PopupFrame(parent, "SamplePopup", 700, 900, kPopupPanel);
    auto* popup = parts.root->AddComponent<Orvik::UISamplePopup>();
    auto* title = Centred(parts.content, "Title", 0, 380, 660, 80)->gameObject();
    Caption(title, "Kho đồ", 40);
    BuildViews(parts.content, popup);
    engine::Ref<Orvik::UISamplePopup> self(popup);
    MakeButton(parts.content, "Mua", -130, -360, 220, 80, [self] {
        if (self) self->OnHidePopupClick();
    });
    MakeButton(parts.content, "Đóng", 130, -360, 220, 80, [self] {
        if (self) self->OnCancelClick();
    });
    return parts.root;
}

// The toast template: a rust strip with a label, inactive until the alert manager copies it.
Orvik::UIAlertItemWithEffect* BuildAlertTemplate(GameObject* layer) {
    auto* rt = Centred(layer, "AlertTemplate", 0, 0, 600, 90);
    auto* item = rt->gameObject()->AddComponent<Orvik::UIAlertItemWithEffect>();
    // The item receives direct pointers to its strip and label, along with one text colour for
    // normal alerts and another for errors.
    item->AlertBackground = Fill(rt, kAlertBack);
    item->AlertMessage = Caption(rt->gameObject(), "", 30);
    item->AlertNormalColor = kInk;
    item->AlertErrorColor = {1, 0.85f, 0.6f, 1};
    rt->gameObject()->SetActive(false);
    return item;
}

// The answer arrives later through the callback, which reports it as a toast. Accept gives the
// "Có" text; every other action falls into the "Không" text.
void AskToLeave() {
    UIManager::ShowMessage("Rời trại?", "Đêm nay trời rất lạnh.\nBạn có chắc muốn ra ngoài?",
                           UIMessageBox::MessageBoxType::Yes_No, [](UIMessageBox::MessageBoxAction a) {
                               UIManager::ShowAlertMessage(a == UIMessageBox::MessageBoxAction::Accept
                                                               ? "Đã chọn: Có"
                                                               : "Đã chọn: Không",
                                                           Orvik::AlertType::Normal);
                               return true;
                           });
}

// Order matters: the message box is requested second so that it lies on top of the sample popup.
// The two backdrops then overlap, which is the state the probes expect.
void OpenStack() {
    UIManager::ShowPopup<Orvik::UISamplePopup>();
    UIManager::ShowMessage("Thông báo", "Hai cửa sổ chồng lên nhau.", UIMessageBox::MessageBoxType::OK, {});
}

}  // namespace

// Call this before BuildPopupGallery, which reads the flag at its very end; set later, it has no
// effect until another build.
void OpenPopupGalleryOnStart() {
    g_openOnStart = true;
}

void BuildPopupGallery(GameObject* canvas) {
    auto db = std::make_shared<Orvik::UIPopupDatabase>();
    db->database.push_back({"SamplePopup", BuildSamplePopup});
    db->database.push_back({"MessageBox", BuildMessageBox});

    // The popup layer is created before the alert layer under the same canvas, so toasts are drawn
    // over popups.
    auto* layer = Stretched(canvas, "Popups")->gameObject();
    auto* toasts = Stretched(canvas, "Alerts")->gameObject();
    auto* ui = GameObject::Create("UIManager");
    auto* popups = GameObject::Create("PopupManager", ui->transform())->AddComponent<Orvik::UIPopupManager>();
    popups->popupsContainer = layer->transform();
    popups->database = db;
    auto* alerts = GameObject::Create("Alerts", ui->transform())->AddComponent<Orvik::UIAlertEffectManager>();
    alerts->alertContainer = toasts->transform();
    alerts->alertPrefab = BuildAlertTemplate(toasts);
    alerts->fadeInTime = 0.5f;
    alerts->fadeOutTime = 1.0f;
    auto* sample = ui->AddComponent<Orvik::UIBasicSample>();
    // Added last, once the popup and alert managers exist beneath it with their containers,
    // database and template set.
    ui->AddComponent<UIManager>();

    // The bar beside the title: two buttons on each side (canvas is 1080 wide, title centred).
    auto bar = [&](const char* text, float x, auto onClick) {
        auto* rt = GameObject::Create<RectTransform>(text, canvas->transform());
        auto* r = RectTransform::Of(rt->transform());
        // Anchor and pivot are both the top left corner, so x is the distance from the left edge
        // and -40 puts the button 40 below the top. With a width of 135, the bar covers 40 to 175,
        // 185 to 320, 760 to 895 and 905 to 1040, leaving equal margins of 40.
        r->SetAnchorMin({0, 1});
        r->SetAnchorMax({0, 1});
        r->SetPivot({0, 1});
        r->SetSizeDelta({135, 60});
        r->SetAnchoredPosition({x, -40});
        Fill(r, kButton, true);
        rt->AddComponent<engine::Button>()->onClick().Subscribe(onClick);
        Caption(rt, text, 22);
        // The index is read afresh for each button because every insertion pushes the layers up.
        // With the popup layer at 3, the first button takes 3 and the layer moves to 4, where the
        // next button goes.
        rt->transform()->SetSiblingIndex(layer->transform()->GetSiblingIndex());  // below the layers
    };
    engine::Ref<Orvik::UIBasicSample> sampleRef(sample);
    bar("Cửa sổ", 40, [] { UIManager::ShowPopup<Orvik::UISamplePopup>(); });
    bar("Hỏi", 185, [] { AskToLeave(); });
    bar("Cảnh báo", 760, [sampleRef] {
        if (sampleRef) sampleRef->OnShowAlertClick();
    });
    bar("Chồng", 905, [] { OpenStack(); });

    // Runs after all managers and layers are set up, since the static calls rely on them. The flag
    // is cleared first, so a second build does not open the popups again.
    if (g_openOnStart) {
        g_openOnStart = false;
        OpenStack();
        UIManager::ShowAlertMessage("Fire in the hole!", Orvik::AlertType::Error);
    }
}

// Expected colours for the state that the open-on-start path produces: sample popup, message box
// above it and an error toast on top.
std::vector<DemoProbe> PopupGalleryProbes() {
    // Each backdrop leaves 0.4 of the colour beneath. The background's red goes from 0.13 to 0.052
    // to 0.0208 under two layers, and the panel's red from 0.30 to 0.12 under one.
    auto under = [](Color c, int layers) {
        for (int i = 0; i < layers; ++i)
            c = {c.r * (1 - kShade.a), c.g * (1 - kShade.a), c.b * (1 - kShade.a), 1};
        return engine::Color32::From(c);
    };
    // The points depend on the panel sizes. Centred on 540, the sample popup spans x from 190 to
    // 890 and the message box 220 to 860, so 215 hits just the former and 240 lies within the box.
    // Resizing either panel means moving its point.
    return {
        {"background under two backdrops", 540, 1740, under(kBackground, 2)},
        {"sample popup panel under the message box's backdrop", 215, 1385, under(kPopupPanel, 1)},
        {"message box panel on top", 240, 800, engine::Color32::From(kBoxPanel)},
        {"toast above the popups", 262, 560, engine::Color32::From(kAlertBack)},
    };
}

}  // namespace app
