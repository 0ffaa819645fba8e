// ZunPanZoom: pinch zoom, pan steps, the move-area clamp, flights and sub-cameras.
#include "kit/Util/Fingers/ZunPanZoom.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"

namespace Tarnel {

using engine::Vector2;
using engine::Vector3;

// Without a camera the zoom reads as 0. If that is so at Start, _originalZoom stays 0 and
// AutoFixPanSmoothFollowZoom leaves the pan factor alone.
float ZunPanZoom::Zoom() const {
    auto* cam = _cam.Get();
    return cam ? cam->orthographicSize() : 0.f;
}

// Applies value as given; the zoom limits are enforced in DoZoom. The camera comes first because
// the two calls after it read its new size.
void ZunPanZoom::SetZoom(float value) {
    if (auto* cam = _cam.Get()) cam->SetOrthographicSize(value);
    UpdateSubCams();
    AutoFixPanSmoothFollowZoom();
}

void ZunPanZoom::Subscribe() {
    auto* system = _fingerSystem.Get();
    if (!system) return;
    auto& l = *_listening;
    // OnEnable and Start can both get here; this test keeps a second call from subscribing the
    // callbacks twice.
    if (l.system.Get() == system) return;
    l.system = system;
    l.pan = system->OnPan.Subscribe([this](engine::GestureRecognizer& g) { PanGestureCallback(g); });
    l.scale = system->OnScale.Subscribe([this](engine::GestureRecognizer& g) { ScaleGestureCallback(g); });
}

void ZunPanZoom::OnEnable() {
    if (!_fingerSystem) _fingerSystem = FingerEventSystem::Instance();
    Subscribe();
}

void ZunPanZoom::OnDisable() {
    auto& l = *_listening;
    if (auto* system = l.system.Get()) {
        system->OnPan.Unsubscribe(l.pan);
        system->OnScale.Unsubscribe(l.scale);
    }
    l = Listening{};
}

void ZunPanZoom::Start() {
    if (!_cam) _cam = GetComponent<engine::Camera>();
    // Second chance for the case where no system could be found when OnEnable ran.
    if (!_listening->system) {
        if (!_fingerSystem) _fingerSystem = FingerEventSystem::Instance();
        Subscribe();
    }
    // At 516 dpi the density is 2, so the default factors become 0.015 * 2 = 0.03 for pans and 3 *
    // 2 = 6 for zooms. _panSmooth is overwritten here, so its own initial value does not survive
    // Start.
    const float density = engine::Platform::Dpi() / _dpiBase;
    _panSmooth = _panSmoothForMobile * density;
    _zoomSmooth = _zoomSmooth * density;
    if (_autoFixZoomMax && _moveArea) _zoomOutMax = GetZoomFromBoudSize(_moveArea->roomSize);
    // The reference pair must be taken before the SetZoom below, which already rescales the pan
    // factor from it.
    if (_autoSetPanFollowZoom) {
        _originalPanSmooth = _panSmooth;
        _originalZoom = Zoom();
    }
    if (_autoSetZoomMax) SetZoom(_zoomOutMax);
}

void ZunPanZoom::DoZoom(float increment) {
    auto* system = _fingerSystem.Get();
    if (!system || system->IsPointerOverUIObject()) return;
    // Tiny increments are dropped, so a pinch held almost still neither changes the size nor
    // raises OnZoomEvent.
    if (std::abs(increment) < 0.01f || IsLockZoom) return;
    // The minimum wins when it exceeds the maximum.
    const float size = std::max(_zoomOutMin, std::min(Zoom() - increment, _zoomOutMax));
    SetZoom(size);
    // Must follow SetZoom, because the clamp depends on the new view size: zooming out near an
    // edge can push the view past the area.
    ConstrainToMoveArea(_cam.Get());
    // Listeners get the requested increment, even when the limits cut the change. With limits 2
    // and 4, a size of 3 and an increment of -2 give 5, which is cut to 4, yet -2 is reported.
    OnZoomEvent.Invoke(increment);
}

void ZunPanZoom::ScaleGestureCallback(engine::GestureRecognizer& gesture) {
    if (gesture.State() != engine::GestureState::Executing) return;
    auto* scale = dynamic_cast<engine::ScaleGestureRecognizer*>(&gesture);
    if (!scale) return;
    // A multiplier of 1 means no change. With _zoomSmooth at 3, a multiplier of 1.1 gives an
    // increment of about 0.3, which DoZoom subtracts from the size, so spreading the fingers zooms
    // in.
    DoZoom((scale->ScaleMultiplier() - 1) * _zoomSmooth);
}

void ZunPanZoom::PanGestureCallback(engine::GestureRecognizer& gesture) {
    auto* system = _fingerSystem.Get();
    if (!system || system->IsPointerOverUIObject() || IsLockedPan) return;
    if (gesture.State() != engine::GestureState::Executing) return;
    auto* cam = _cam.Get();
    if (!cam) return;
    const float dx = gesture.DeltaX() * _panSmooth;
    const float dy = gesture.DeltaY() * _panSmooth;
    if (std::abs(dx) < 0.01f && std::abs(dy) < 0.01f) return;
    const Vector3 p = cam->transform()->position();
    // The camera moves against the finger, so the world appears to move with it.
    cam->transform()->SetPosition({p.x - dx, p.y - dy, p.z});
    ConstrainToMoveArea(cam);
    UpdateSubCams();
    // Reports the finger's movement in world units: opposite in sign to the camera's step, and not
    // reduced when the clamp held the camera back.
    OnDragEvent.Invoke({dx, dy});
}

ZunPanZoom::Box ZunPanZoom::GetOrthographicCameraBounds(const engine::Camera* camera) {
    if (!camera) return {};
    const float screenAspect = static_cast<float>(engine::Platform::ScreenWidth()) /
                               static_cast<float>(engine::Platform::ScreenHeight());
    // The orthographic size is half the view height. On a 1920 by 1080 screen with a full view
    // rect, size 5 gives a box about 17.78 wide and 10 high.
    const float size = camera->orthographicSize();
    const engine::Rect view = camera->rect();
    return {camera->transform()->localPosition(),
            {screenAspect * 2 * size * view.width, 2 * size * view.height, 0}};
}

float ZunPanZoom::GetZoomFromBoudSize(Vector2 boundSize) const {
    const float screenRatio = static_cast<float>(engine::Platform::ScreenHeight()) /
                              static_cast<float>(engine::Platform::ScreenWidth());
    // The largest size whose view fits the bounds both ways. For bounds of 20 by 10 on a 1920 by
    // 1080 screen, the height allows 5 and the width 20 * 0.5625 * 0.5 = 5.625, so the result is
    // 5.
    return std::min(boundSize.y * 0.5f, boundSize.x * screenRatio * 0.5f);
}

// Reads _moveArea without a test, so callers must check it first, as both do. The corners are
// those of the area's last CalcMinMax.
Vector3 ZunPanZoom::Clamp(engine::Camera* cam, Vector3 pos) const {
    const Vector3 e = GetOrthographicCameraBounds(cam).extents();
    // The area's corners as directions in this component's frame (rotation and scale undone).
    auto* self = transform();
    const Vector3 origin = self->InverseTransformPoint({0, 0, 0});
    const Vector3 mnp = self->InverseTransformPoint(_moveArea->Min);
    const Vector3 mxp = self->InverseTransformPoint(_moveArea->Max);
    const Vector3 mn{mnp.x - origin.x, mnp.y - origin.y, 0};
    const Vector3 mx{mxp.x - origin.x, mxp.y - origin.y, 0};
    auto axis = [](float v, float lo, float hi) {
        // A view wider than the area may slide only while it still covers the whole area.
        return lo < hi ? std::clamp(v, lo, hi) : std::clamp(v, hi, lo);
    };
    // For an area from -10 to 10 and a half-width of 4, the centre may lie from -6 to 6. With a
    // half-width of 12 the limits come out as 2 and -2, and axis swaps them, since std::clamp
    // requires its lower bound not to exceed the upper.
    return {axis(pos.x, mn.x + e.x, mx.x - e.x), axis(pos.y, mn.y + e.y, mx.y - e.y), pos.z};
}

void ZunPanZoom::ConstrainToMoveArea(engine::Camera* cam) {
    if (!cam || !_moveArea || !EnableMoveArea) return;
    Vector3 p = Clamp(cam, cam->transform()->position());
    p.z = 0;
    cam->transform()->SetPosition(p);
}

Vector3 ZunPanZoom::GetPositionConstrainToMoveArea(engine::Camera* cam, Vector3 pos) const {
    if (!cam || !_moveArea || !EnableMoveArea) return pos;
    return Clamp(cam, pos);
}

void ZunPanZoom::UpdateSubCams() {
    auto* cam = _cam.Get();
    if (!cam) return;
    for (auto& ref : _lstSubCam) {
        auto* sub = ref.Get();
        if (!sub) continue;
        sub->SetOrthographicSize(cam->orthographicSize());
        sub->transform()->SetPosition(cam->transform()->position());
    }
}

void ZunPanZoom::AutoFixPanSmoothFollowZoom() {
    if (!_autoSetPanFollowZoom || _originalZoom == 0) return;
    // Computed from the saved pair and not from the current factor, so repeated calls do not
    // compound. With a saved factor of 0.015 at size 4, size 2 gives 0.0075.
    _panSmooth = _originalPanSmooth * (Zoom() / _originalZoom);
}

void ZunPanZoom::FlyTo(Vector3 target, bool isSmooth, float time, float offset) {
    auto* cam = _cam.Get();
    if (!cam) return;
    const Vector3 local = cam->transform()->localPosition();
    if (offset > 0) {
        const float dx = target.x - local.x, dy = target.y - local.y, dz = target.z - local.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < offset) return;
    }
    // Placed after the distance test, so an ignored target leaves a running flight alone. A jump
    // needs it too, or the old tween would go on moving the camera afterwards.
    _flight->Kill();
    if (isSmooth) {
        engine::Ref<engine::Camera> camRef = cam;
        // Holds the tween's own unclamped value, so its progress does not depend on where the
        // clamp puts the camera. It is shared because both lambdas outlive this call.
        auto point = std::make_shared<Vector3>(cam->transform()->position());
        _flight =
            engine::Tweens::To([point] { return *point; },
                               [this, camRef, point](Vector3 v) {
                                   *point = v;
                                   if (auto* c = camRef.Get()) {
                                       c->transform()->SetPosition(GetPositionConstrainToMoveArea(c, v));
                                       UpdateSubCams();
                                   }
                               },
                               target, time, this);
        return;
    }
    cam->transform()->SetPosition(target);
    ConstrainToMoveArea(cam);
    UpdateSubCams();
}

// This tween is not kept in _flight, so FlyTo does not stop it and both can run together. Each
// step goes through SetZoom, which updates the sub-cameras and the pan factor but applies neither
// the zoom limits nor the move area.
void ZunPanZoom::ZoomSmooth(float from, float to, float time, std::function<void()> cb) {
    auto value = std::make_shared<float>(from);
    auto tween = engine::Tweens::To([value] { return *value; },
                                    [this, value](float v) {
                                        *value = v;
                                        SetZoom(v);
                                    },
                                    to, time, this)
                     .SetEase(engine::Ease::Linear);
    if (cb) tween.OnComplete(std::move(cb));
}

}  // namespace Tarnel
