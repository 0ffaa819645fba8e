// Builder helpers shared by the game's scene and popup templates.
#include "game/Scenes/SceneBuild.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"

namespace Vantor::Build {

using engine::GameObject;
using engine::RectTransform;

// Creates the rectangles, pictures, texts and popup frames from which the scene and popup
// templates are put together. Box and Stretch make the placed objects; AddImage, AddColour and
// Style then dress them, and Label, Caption, PopupFrame, TabBackdrop and CloseButton combine those
// steps. Pictures are looked up by short name under "ui/". The returned pointers are handles into
// the object tree and are not for the caller to delete.
std::shared_ptr<engine::Sprite> UISprite(const std::string& name) {
    return engine::Assets::LoadSprite("ui/" + name);
}

// Equal minimum and maximum anchors make the size delta the plain size, and the pivot at the same
// point makes (x, y) the distance between matching points of child and parent. A null parent gives
// an object without one.
RectTransform* Box(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                   engine::Vector2 anchor) {
    auto* go = GameObject::Create<RectTransform>(name, parent ? parent->transform() : nullptr);
    auto* rt = RectTransform::Of(go->transform());
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

// With the anchors at opposite corners the offsets are margins, hence the negated maximum: an
// inset of 20 in a 1080 x 1920 parent gives 1040 x 1880.
RectTransform* Stretch(GameObject* parent, const std::string& name, float inset) {
    auto* go = GameObject::Create<RectTransform>(name, parent ? parent->transform() : nullptr);
    auto* rt = RectTransform::Of(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return rt;
}

// A missing sprite still yields an image component, without a picture, so callers can use the
// result unchecked.
engine::Image* AddImage(RectTransform* rt, const std::string& sprite, bool raycast) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    if (auto s = UISprite(sprite)) {
        const auto b = s->border();
        // A border on one side is enough for slicing, which keeps the corners unstretched at other
        // sizes.
        if (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0) img->SetType(engine::Image::Type::Sliced);
        img->SetSprite(std::move(s));
    }
    img->SetRaycastTarget(raycast);
    return img;
}

engine::Image* AddColour(RectTransform* rt, engine::Color colour, bool raycast) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetColor(colour);
    img->SetRaycastTarget(raycast);
    return img;
}

namespace {
engine::Text* Style(engine::Text* t, const std::string& text, const LabelStyle& style) {
    t->SetText(text);
    t->SetFontSize(style.size);
    t->SetColor(style.colour);
    t->SetAlignment(style.align);
    if (style.bold) t->SetFontStyle(engine::FontStyle::Bold);
    if (style.outline) {
        t->SetOutline(true);
        t->SetOutlineColor({0.08f, 0.06f, 0.05f, 1});
        t->SetOutlineWidth(2);
    }
    // Text lies over buttons and panels; as a raycast target it would take the taps meant for
    // them.
    t->SetRaycastTarget(false);
    return t;
}
}  // namespace

engine::Text* Label(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& text, LabelStyle style, engine::Vector2 anchor) {
    auto* rt = Box(parent, name, x, y, w, h, anchor);
    return Style(rt->gameObject()->AddComponent<engine::Text>(), text, style);
}

engine::Text* Caption(GameObject* parent, const std::string& text, LabelStyle style) {
    auto* rt = Stretch(parent, "Label");
    return Style(rt->gameObject()->AddComponent<engine::Text>(), text, style);
}

// Sibling order matters here: the overlay is made before the container and so draws behind it,
// while it stops taps that miss the panel.
PopupParts PopupFrame(engine::Transform* parent, const std::string& name, float w, float h,
                      const std::string& panelSprite) {
    auto* root = Stretch(parent ? parent->gameObject() : nullptr, name)->gameObject();
    root->AddComponent<engine::CanvasGroup>();
    AddColour(Stretch(root, "Overlay"), kShade, true);
    auto* content = Box(root, "Container", 0, 0, w, h);
    content->gameObject()->AddComponent<engine::Canvas>();  // direction moves need the part's own canvas
    // The container's own canvas needs its own raycaster, or the buttons inside would get no hits.
    content->gameObject()->AddComponent<engine::GraphicRaycaster>();
    if (!panelSprite.empty()) AddImage(content, panelSprite, true);
    auto* c = root->AddComponent<Orvik::UIPopupController>();
    auto& show = c->ShowBehavior.Animation;
    show.Scale.Enabled = true;
    show.Scale.From = {0.8f, 0.8f, 1};
    show.Scale.Duration = 0.25f;
    show.Scale.Ease = engine::Ease::OutBack;
    auto& hide = c->HideBehavior.Animation;
    hide.Fade.Enabled = true;
    hide.Fade.Duration = 0.15f;
    return {root, content->gameObject(), c};
}

engine::Image* TabBackdrop(GameObject* content) {
    auto* rt = Stretch(content, "Backdrop");
    // Moves the backdrop behind children that were added earlier, so this may be called at any
    // point while the content is built.
    rt->SetSiblingIndex(0);
    auto* img = AddImage(rt, "bg_menu", true);  // takes the taps that would reach the world below
    img->SetColor({0.42f, 0.38f, 0.40f, 1});
    return img;
}

engine::Button* CloseButton(GameObject* content, std::function<void()> onClick) {
    // With the anchor at the top-right corner, -10 and 96 place the button from 106 to 10 units
    // inside the right and top edges.
    return MakeButton(content, "BtnClose", -10, -10, 96, 96, "btn_close", "", std::move(onClick), {}, {1, 1});
}

}  // namespace Vantor::Build
