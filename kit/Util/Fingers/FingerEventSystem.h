// FingerEventSystem: the scene's one gesture source: creates the recognisers and forwards their reports.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/input/Gestures.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace Tarnel {

// The recognisers are created once, at Start, from the flags as they are then. Each event is raised on
// every state update of its recogniser (all states), with the recogniser, on the main thread.
class FingerEventSystem : public Orvik::ManualSingletonMono<FingerEventSystem> {
  public:
    using GestureEvent = engine::Event<engine::GestureRecognizer&>;

    FingerEventSystem() = default;
    FingerEventSystem(const FingerEventSystem&) = default;

    int _uiLayer = 5;
    float _minimumLongPressSeconds = 0.3f;
    // Created at Start; a copy starts without them.
    engine::NotCloned<std::shared_ptr<engine::TapGestureRecognizer>> _tapGesture;
    engine::NotCloned<std::shared_ptr<engine::TapGestureRecognizer>> _doubleTapGesture;  // two fingers
    engine::NotCloned<std::shared_ptr<engine::PanGestureRecognizer>> _panGesture;
    engine::NotCloned<std::shared_ptr<engine::ScaleGestureRecognizer>> _scaleGesture;
    engine::NotCloned<std::shared_ptr<engine::LongPressGestureRecognizer>> _longPressGesture;
    engine::NotCloned<std::shared_ptr<engine::SwipeGestureRecognizer>> _swipeGesture;
    engine::NotCloned<std::shared_ptr<engine::RotateGestureRecognizer>> _rotateGesture;
    GestureEvent OnTap, OnDoubleTap, OnPan, OnScale, OnLongPress, OnSwipe, OnRotate;
    bool tap = true;
    bool doubleTap = false;  // the two-finger tap
    bool pan = true;
    bool scale = true;
    bool longPress = false;
    bool swipe = false;
    bool rotate = false;
    bool showTouch = false;

    void Start() override;
    void OnDestroy() override;

    void TapGestureCallback(engine::GestureRecognizer& gesture);
    void DoubleTapGestureCallback(engine::GestureRecognizer& gesture);
    void PanGestureCallback(engine::GestureRecognizer& gesture);
    void ScaleGestureCallback(engine::GestureRecognizer& gesture);
    void LongPressGestureCallback(engine::GestureRecognizer& gesture);
    void SwipeGestureCallback(engine::GestureRecognizer& gesture);
    void RotateGestureCallback(engine::GestureRecognizer& gesture);

    // Whether a UI ray cast at the current pointer position (the last touch) hits an object on _uiLayer.
    bool IsPointerOverUIObject() const;

  private:
    template <class G>
    void Create(engine::NotCloned<std::shared_ptr<G>>& slot,
                void (FingerEventSystem::*callback)(engine::GestureRecognizer&));
};

}  // namespace Tarnel
