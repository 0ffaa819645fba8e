// UIShakeEffect, UIShakeNormalEffect and UIShakePosEffect.
#include "kit/Util/Utils/UI/TweenEffect/UIShakeEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "kit/Util/Utils/UI/TweenEffect/UIShakeNormalEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIShakePosEffect.h"

namespace Tarnel {

void UIShakeEffect::Play() {
    _originAngle = transform()->localEulerAngles();
    _tween.Kill();
    transform()->SetLocalEulerAngles(_originAngle);
    _tween =
        engine::ShakeRotation(transform(), _time, _shakePower, 10, 90, true).SetEase(engine::Ease::Linear);
    // Without the loop the shake ends by itself after _time; with it, it runs until ForceStop or
    // the next Play kills it.
    if (_isLoop) _tween.SetLoops(-1, engine::LoopType::Yoyo);
}

void UIShakeEffect::ForceStop() {
    transform()->SetLocalEulerAngles(_originAngle);
    _tween.Kill();
}

void UIShakeEffect::OnEnable() {
    if (_autoPlay) Play();
}

void UIShakeEffect::OnDisable() {
    ForceStop();
}

// Builds ten turns and a return to zero, each a quarter of _time: at 0.5 s that is 11 steps of
// 0.125 s, or 1.375 s. When looping, the last step takes 0.1 s instead, so one pass lasts 1.35 s.
void UIShakeNormalEffect::Play() {
    auto* t = transform();
    _originAngle = t->localEulerAngles();
    _tween.Kill();
    t->SetLocalEulerAngles(_originAngle);
    float step = _time / 4;
    auto seq = engine::Tweens::Sequence();
    for (float a : {10.f, 8.f, 6.f, 4.f, 2.f}) {
        seq.Append(engine::LocalRotateTo(t, {0, 0, a}, step, engine::RotateMode::Fast));
        // 360 - a is the same heading as -a. Fast takes the shorter way, so going from 10 to 350
        // degrees swings 20 degrees through zero, not 340 round the far side.
        seq.Append(engine::LocalRotateTo(t, {0, 0, 360 - a}, step, engine::RotateMode::Fast));
    }
    // Every step also sets x and y to 0, so a full play ends upright even if the object began
    // tilted. The angles recorded at the start come back only through ForceStop.
    seq.Append(engine::LocalRotateTo(t, {0, 0, 0}, _isLoop ? 0.1f : step, engine::RotateMode::Fast));
    // Yoyo plays every second pass backwards, so the swings grow from 2 to 10 degrees before they
    // shrink again.
    if (_isLoop) seq.SetLoops(-1, engine::LoopType::Yoyo);
    seq.SetEase(engine::Ease::Linear);
    _tween = seq;
}

void UIShakeNormalEffect::ForceStop() {
    transform()->SetLocalEulerAngles(_originAngle);
    _tween.Kill();
}

void UIShakeNormalEffect::OnEnable() {
    if (_autoPlay) Play();
}

void UIShakeNormalEffect::OnDisable() {
    ForceStop();
}

// Unlike the two rotation shakes, this one records no start value; it shakes around wherever the
// object stands when enabled.
void UIShakePosEffect::OnEnable() {
    _tween.Kill();
    _tween = engine::ShakePosition(transform(), _time, _shakePower, _shakeVibrato, 90, true)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetEase(engine::Ease::Linear);
}

void UIShakePosEffect::OnDisable() {
    _tween.Kill();
}

}  // namespace Tarnel
