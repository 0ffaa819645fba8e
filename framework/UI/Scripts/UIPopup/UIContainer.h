// UIContainer: a switchable part of a popup or view (content or backdrop) with its start values.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine

namespace Orvik {

class UIContainer {
  public:
    static constexpr bool DEFAULT_DISABLE_CANVAS = true;
    static constexpr bool DEFAULT_DISABLE_GAME_OBJECT = true;
    static constexpr bool DEFAULT_DISABLE_GRAPHIC_RAYCASTER = true;
    static constexpr bool DEFAULT_ENABLED = true;

    virtual ~UIContainer() = default;

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    bool DisableCanvas = DEFAULT_DISABLE_CANVAS;
    bool DisableGameObject = DEFAULT_DISABLE_GAME_OBJECT;
    bool DisableGraphicRaycaster = DEFAULT_DISABLE_GRAPHIC_RAYCASTER;
    bool Enabled = DEFAULT_ENABLED;
    engine::Ref<engine::GraphicRaycaster> GraphicRaycaster;
    // Every operation but Reset does nothing without it.
    engine::Ref<engine::RectTransform> RectTransform;
    float StartAlpha = 1;
    engine::Vector3 StartPosition{};
    engine::Vector3 StartRotation{};
    engine::Vector3 StartScale{1, 1, 1};

    virtual void Disable();
    virtual void Enable();
    // Finds the canvas, raycaster and group on the part's object and records the start values.
    virtual void Init();
    virtual void ResetAlpha();
    virtual void ResetPosition();
    virtual void ResetRotation();
    virtual void ResetScale();
    virtual void ResetToStartValues();
    virtual void UpdateStartAlpha();
    virtual void UpdateStartPosition();
    virtual void UpdateStartRotation();
    virtual void UpdateStartScale();
    virtual void UpdateStartValues();

    // The four flags back to their defaults.
    void Reset();
    // Stretches the rectangle over its parent; resetScaleToOne also sets the scale to one.
    void FullScreen(bool resetScaleToOne);
};

}  // namespace Orvik
