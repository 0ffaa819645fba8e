// UICanvas: registry of the top-level UI canvases: shared reference resolution, the UI camera, and a
// child rectangle fitted to the device's safe area.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/Base/CallbackList.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace Orvik {

enum class ScreenOrientation : int {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class UICanvas : public engine::Behaviour {
  public:
    UICanvas() = default;
    UICanvas(const UICanvas&) = default;

    // The UI manager's side of the registry: none while no UI manager is registered, else its UI
    // camera (which may be null). By default the registered UIManager; a link set here replaces it.
    using UIManagerLink = std::function<std::optional<engine::Camera*>()>;
    static void SetUIManagerLink(UIManagerLink link);
    static std::optional<engine::Camera*> UIManagerCamera();

    static CallbackList& onOrientationChange();
    static CallbackList& onResolutionChange();
    static bool _isLandscape();
    // Live registered canvases in order of creation.
    static std::vector<UICanvas*> Canvases();

    static void SetAllCanvasCamera(engine::Camera* cam);
    static void SetAllReferenceResolutions(engine::Vector2 resolution);
    static engine::Vector2 GetReferenceResolution();
    // Of the first registered canvas; zero with an error line when none is registered.
    static engine::Vector2 CanvasSize();
    static engine::Vector2 SafeAreaSize();
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasScaler> _scaler;
    engine::Ref<engine::RectTransform> _safeAreaTransform;  // none: no safe-area fit

    void UpdateReferenceResolution();
    void UpdateCanvasCamera();
    void ApplySafeArea();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Ref<engine::RectTransform> _rectTransform;
    bool enabledOnce_ = false;
};

// Gives its canvas the UI manager's camera as soon as both exist (checked every frame).
class AutoSetUiCamera : public engine::Behaviour {
  public:
    AutoSetUiCamera() = default;
    AutoSetUiCamera(const AutoSetUiCamera&) = default;

    engine::Ref<engine::Canvas> canvas;

    void Setup();
    void Awake() override;
    void Update() override { Setup(); }
};

}  // namespace Orvik
