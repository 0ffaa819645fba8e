// Builder helpers shared by the game's scene and popup templates: rectangles, images, labels, buttons,
// the popup frame, and the menu's palette. Canvas units: 1080 x 1920 portrait, y up.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvik {
class UIPopupController;
}

namespace Vantor::Build {

// The menu's palette: dusk over a ruined town, rust and sand accents, warm ink.
inline constexpr engine::Color kInk{0.96f, 0.93f, 0.86f, 1};
inline constexpr engine::Color kInkDim{0.70f, 0.66f, 0.58f, 1};
inline constexpr engine::Color kInkDark{0.16f, 0.13f, 0.10f, 1};
inline constexpr engine::Color kGold{1.00f, 0.80f, 0.30f, 1};
inline constexpr engine::Color kRed{0.90f, 0.30f, 0.25f, 1};
inline constexpr engine::Color kGreen{0.45f, 0.80f, 0.35f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.7f};  // popup backdrops
inline constexpr engine::Color kPanel{0.20f, 0.17f, 0.14f, 1};
inline constexpr engine::Color kPanelLight{0.32f, 0.27f, 0.21f, 1};
// Rarity colours by EquipmentRarity number (Common .. Mythical).
inline constexpr engine::Color kRarity[5] = {{0.62f, 0.62f, 0.60f, 1},
                                             {0.30f, 0.60f, 0.90f, 1},
                                             {0.66f, 0.38f, 0.90f, 1},
                                             {0.98f, 0.66f, 0.18f, 1},
                                             {0.92f, 0.24f, 0.28f, 1}};

// A picture of the UI art ("ui/<name>"); null with an error line when missing.
std::shared_ptr<engine::Sprite> UISprite(const std::string& name);

// A child rectangle with its anchor and pivot at `anchor` of the parent, at offset (x, y), size (w, h).
engine::RectTransform* Box(engine::GameObject* parent, const std::string& name, float x, float y, float w,
                           float h, engine::Vector2 anchor = {0.5f, 0.5f});
// A child filling the parent, inset by `inset` on every side.
engine::RectTransform* Stretch(engine::GameObject* parent, const std::string& name, float inset = 0);

// An image on the rectangle: a UI sprite by name (sliced when the sprite has a border), else a colour.
engine::Image* AddImage(engine::RectTransform* rt, const std::string& sprite, bool raycast = false);
engine::Image* AddColour(engine::RectTransform* rt, engine::Color colour, bool raycast = false);

struct LabelStyle {
    int size = 36;
    engine::Color colour = kInk;
    engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
    bool bold = false;
    bool outline = false;
};
// A label in its own rectangle.
engine::Text* Label(engine::GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& text, LabelStyle style = {}, engine::Vector2 anchor = {0.5f, 0.5f});
// A label filling the parent.
engine::Text* Caption(engine::GameObject* parent, const std::string& text, LabelStyle style = {});

// A button of type B (engine::Button or a subclass) on an image `sprite`, with an optional caption;
// `onClick` runs on every click (may be empty). The caption object is named "Text".
template <class B = engine::Button>
B* MakeButton(engine::GameObject* parent, const std::string& name, float x, float y, float w, float h,
              const std::string& sprite, const std::string& caption, std::function<void()> onClick,
              LabelStyle style = {}, engine::Vector2 anchor = {0.5f, 0.5f}) {
    auto* rt = Box(parent, name, x, y, w, h, anchor);
    AddImage(rt, sprite, true);
    auto* b = rt->gameObject()->template AddComponent<B>();
    if (onClick) b->onClick().Subscribe(std::move(onClick));
    if (!caption.empty()) Caption(rt->gameObject(), caption, style)->gameObject()->SetName("Text");
    return b;
}

// A popup's objects under `parent`: the root (stretched, with a canvas group), the "Overlay" backdrop
// and the "Container" panel of size (w, h) centred (own canvas and raycaster, panel sprite or none for a
// bare container), and the controller: show scales up from 0.8 with out-back, hide fades out.
struct PopupParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* content = nullptr;
    Orvik::UIPopupController* controller = nullptr;
};
PopupParts PopupFrame(engine::Transform* parent, const std::string& name, float w, float h,
                      const std::string& panelSprite = "panel");

// The opaque backdrop of a tab popup that covers the menu's world (banner, hero): the menu background,
// dimmed, as the content's first child.
engine::Image* TabBackdrop(engine::GameObject* content);

// The close button ("X") at the panel's top-right corner, running `onClick`.
engine::Button* CloseButton(engine::GameObject* content, std::function<void()> onClick);

}  // namespace Vantor::Build
