// ZunPanZoom: one-finger pans and pinch zooms of an orthographic camera inside a move area.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "kit/Util/Fingers/FingerEventSystem.h"
#include "kit/Util/Fingers/ScreenBounding.h"

namespace Tarnel {

// Speeds are density-scaled once, at Start, against 258 dpi (a density of 0 gives factors of 0). With
// _autoSetPanFollowZoom the pan factor follows the zoom, so a finger drags the world at the same rate
// at every size. Pans and pinches that start over the UI do nothing.
class ZunPanZoom : public engine::Behaviour {
  public:
    // The visible box of an orthographic camera (z size 0).
    struct Box {
        engine::Vector3 center;
        engine::Vector3 size;
        engine::Vector3 extents() const { return {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f}; }
    };

    ZunPanZoom() = default;
    ZunPanZoom(const ZunPanZoom&) = default;

    static constexpr float _dpiBase = 258;
    float _panSmooth = 0.015f;  // world units per pixel of finger movement, current
    engine::Ref<FingerEventSystem> _fingerSystem;
    engine::Ref<engine::Camera> _cam;
    std::vector<engine::Ref<engine::Camera>> _lstSubCam;
    engine::Ref<ScreenBounding> _moveArea;
    float _panSmoothForPC = 0.05f;  // kept for scenes; no operation reads it
    float _panSmoothForMobile = 0.015f;
    float _zoomSmooth = 3;
    float _zoomOutMin = 2;
    float _zoomOutMax = 4;
    bool _autoFixZoomMax = true;
    bool _autoSetZoomMax = false;
    bool _autoSetPanFollowZoom = true;
    bool EnableMoveArea = true;
    bool IsLockedPan = false;
    bool IsLockZoom = false;
    engine::Event<float> OnZoomEvent;            // the increment of each pinch zoom
    engine::Event<engine::Vector2> OnDragEvent;  // the world movement of each pan step
    float _originalPanSmooth = 0;
    float _originalZoom = 0;

    engine::Camera* Cam() const { return _cam.Get(); }
    float Zoom() const;
    void SetZoom(float value);
    float ZoomMax() const { return _zoomOutMax; }
    void SetZoomMax(float value) { _zoomOutMax = value; }
    float ZoomMin() const { return _zoomOutMin; }
    void SetZoomMin(float value) { _zoomOutMin = value; }

    void DoZoom(float increment);
    void ScaleGestureCallback(engine::GestureRecognizer& gesture);
    void PanGestureCallback(engine::GestureRecognizer& gesture);
    void ConstrainToMoveArea(engine::Camera* cam);
    engine::Vector3 GetPositionConstrainToMoveArea(engine::Camera* cam, engine::Vector3 pos) const;
    static Box GetOrthographicCameraBounds(const engine::Camera* camera);
    float GetZoomFromBoudSize(engine::Vector2 boundSize) const;
    void UpdateSubCams();
    void AutoFixPanSmoothFollowZoom();
    // Jump (or tween with the default ease) to a world point, inside the move area. With offset > 0 a
    // target closer than offset to the camera is ignored. A new flight replaces a running one.
    void FlyTo(engine::Vector3 targetWorld, bool isSmooth = false, float time = 0.5f, float offset = 0);
    // Linear tween of the size; cb (may be empty) at the end.
    void ZoomSmooth(float from, float to, float time, std::function<void()> cb = {});

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Subscribe();
    engine::Vector3 Clamp(engine::Camera* cam, engine::Vector3 pos) const;
    struct Listening {
        engine::Ref<FingerEventSystem> system;
        engine::Subscription pan, scale;
    };
    engine::NotCloned<Listening> _listening;
    engine::NotCloned<engine::Tween> _flight;
};

}  // namespace Tarnel
