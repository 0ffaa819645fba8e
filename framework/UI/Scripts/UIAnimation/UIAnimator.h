// UIAnimator: plays authored UI animations as tweens on an element's rectangle, with ids per
// element, kind and part ("<instance id>-<kind>-<part>", e.g. "4212-Show-Move").
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace engine {
// Works out the end points of authored animations and starts or stops the tweens that play them on
// a rectangle. The class has only static functions and no data members, so callers keep the start
// values and pass them in, as UIButtonBehavior does for punch and state runs. A show or hide run
// goes through PlayParts, which takes move, rotate, scale and fade in turn: it gets a from and a
// to value, may return the element to its start value, then hands both values to the run function.
// Stopping needs only the target and the kind, because tweens are identified by id.
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Orvik::UI::Animation {

// Every tween and sequence made here runs on unscaled time, except the 0.05 s return tweens of the
// punches. Callbacks may be empty. A null target does nothing.
class UIAnimator {
  public:
    using Callback = std::function<void()>;
    using Vector3 = engine::Vector3;
    using RectTransform = engine::RectTransform;

    // The From and To functions only return values. PlayParts calls each pair with the same start
    // value and passes the two results on, so a change to how one treats startValue has to be
    // matched in the other.
    static Vector3 GetAnimationMoveFrom(RectTransform* target, const UIAnimation& animation,
                                        Vector3 startValue);
    static Vector3 GetAnimationMoveTo(RectTransform* target, const UIAnimation& animation,
                                      Vector3 startValue);
    static Vector3 GetAnimationRotateFrom(const UIAnimation& animation, Vector3 startValue);
    static Vector3 GetAnimationRotateTo(const UIAnimation& animation, Vector3 startValue);
    static Vector3 GetAnimationScaleFrom(const UIAnimation& animation, Vector3 startValue);
    static Vector3 GetAnimationScaleTo(const UIAnimation& animation, Vector3 startValue);
    static float GetAnimationFadeFrom(const UIAnimation& animation, float startValue);
    static float GetAnimationFadeTo(const UIAnimation& animation, float startValue);
    // Just outside the root canvas on the move's side; zero without a canvas on the target itself.
    static Vector3 GetToPositionByDirection(RectTransform* target, const UIAnimation& animation,
                                            Vector3 startValue);
    static Direction ReverseDirection(Direction direction);

    // Show and hide runs.
    static void Move(RectTransform* target, UIAnimation& animation, Vector3 startValue, Vector3 endValue,
                     bool instantAction, Callback onStartCallback = {}, Callback onCompleteCallback = {});
    static void Rotate(RectTransform* target, UIAnimation& animation, Vector3 startValue, Vector3 endValue,
                       bool instantAction, Callback onStartCallback = {}, Callback onCompleteCallback = {});
    static void Scale(RectTransform* target, UIAnimation& animation, Vector3 startValue, Vector3 endValue,
                      bool instantAction, Callback onStartCallback = {}, Callback onCompleteCallback = {});
    static void Fade(RectTransform* target, UIAnimation& animation, float startValue, float endValue,
                     bool instantAction, Callback onStartCallback = {}, Callback onCompleteCallback = {});

    // One show or hide run of all four parts on `target`. A part that is off, or an instant run,
    // first returns the element to its start value (element: anything with the four Reset calls).
    template <class Element>
    static void PlayParts(Element& element, RectTransform* target, UIAnimation& a, bool instant) {
        // The check has to come before the first Reset call: the resets act on element, not on
        // target, so without it a null target would still change the element while nothing was
        // played.
        if (!target) return;
        // Both ends are fetched before ResetPosition, so anything they read from target is its
        // state before the reset.
        Vector3 moveFrom = GetAnimationMoveFrom(target, a, Vector3{});
        Vector3 moveTo = GetAnimationMoveTo(target, a, Vector3{});
        // An enabled, animated move skips the reset because it is given its own from value. A part
        // that is off is reset so that an offset left by an earlier run does not stay.
        if (instant || !a.Move.Enabled) element.ResetPosition();
        // This comes after the reset so that whatever an instant run applies is the last write; in
        // the other order ResetPosition would overwrite it.
        Move(target, a, moveFrom, moveTo, instant);
        Vector3 rotFrom = GetAnimationRotateFrom(a, Vector3{});
        Vector3 rotTo = GetAnimationRotateTo(a, Vector3{});
        // Each part decides for itself. With Move on and Rotate off in an animated run, the
        // rotation is reset here while the position is left to its tween.
        if (instant || !a.Rotate.Enabled) element.ResetRotation();
        Rotate(target, a, rotFrom, rotTo, instant);
        // Scale starts from one, the neutral factor; a default vector, as used for move and
        // rotation, would not be neutral here.
        Vector3 scaleFrom = GetAnimationScaleFrom(a, Vector3::one());
        Vector3 scaleTo = GetAnimationScaleTo(a, Vector3::one());
        if (instant || !a.Scale.Enabled) element.ResetScale();
        Scale(target, a, scaleFrom, scaleTo, instant);
        // Alpha 1 is fully opaque, so the fade values are derived from a visible element.
        float fadeFrom = GetAnimationFadeFrom(a, 1.f);
        float fadeTo = GetAnimationFadeTo(a, 1.f);
        if (instant || !a.Fade.Enabled) element.ResetAlpha();
        // None of the four run calls passes callbacks, so PlayParts gives no signal when the run
        // ends. A caller that must act at the end has to time it from the animation itself.
        Fade(target, a, fadeFrom, fadeTo, instant);
    }

    // Loop runs (kind Loop only).
    static void MoveLoop(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                         Callback onStartCallback = {}, Callback onCompleteCallback = {});
    static void RotateLoop(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                           Callback onStartCallback = {}, Callback onCompleteCallback = {});
    // Unlike the move and rotate loops this takes no start value, so a caller cannot supply a
    // resting scale for the loop to swing around.
    static void ScaleLoop(RectTransform* target, UIAnimation& animation, Callback onStartCallback = {},
                          Callback onCompleteCallback = {});
    static void FadeLoop(RectTransform* target, UIAnimation& animation, Callback onStartCallback = {},
                         Callback onCompleteCallback = {});

    // Punch runs (kind Punch only): end back at the start value 0.05 s after the punch.
    static void MovePunch(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                          Callback onStartCallback = {}, Callback onCompleteCallback = {});
    static void RotatePunch(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                            Callback onStartCallback = {}, Callback onCompleteCallback = {});
    // Punches cover move, rotate and scale only. There is no fade punch, so a caller playing a
    // punch has no alpha start value to pass.
    static void ScalePunch(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                           Callback onStartCallback = {}, Callback onCompleteCallback = {});

    // State runs (kind State only).
    static void MoveState(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                          Callback onStartCallback = {}, Callback onCompleteCallback = {});
    static void RotateState(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                            Callback onStartCallback = {}, Callback onCompleteCallback = {});
    static void ScaleState(RectTransform* target, UIAnimation& animation, Vector3 startValue,
                           Callback onStartCallback = {}, Callback onCompleteCallback = {});
    // The start value is a single alpha here, where the other state runs take a vector;
    // UIButtonBehavior passes the button's StartAlpha.
    static void FadeState(RectTransform* target, UIAnimation& animation, float startValue,
                          Callback onStartCallback = {}, Callback onCompleteCallback = {});

    // Kill (completing first when `complete`) or rewind the four part tweens of one kind.
    static void StopAnimations(RectTransform* target, AnimationType animationType, bool complete);
    static void ResetAnimations(RectTransform* target, AnimationType animationType, bool complete);
    static void ResetCanvasGroup(RectTransform* target, bool interactable, bool blocksRaycasts);
    // Because the kind is part of the id, stopping one kind leaves the others of the same element
    // alone: a punch and a state tween on one element have different ids. That is why
    // UIButton::OnDisable makes one StopAnimations call for each kind it uses. The id has to be
    // built the same way when a tween is made and when it is looked up.
    static std::string GetTweenId(const RectTransform* target, AnimationType animationType,
                                  AnimationAction animationAction);

    // Single tweens.
    static engine::Tween MoveTween(RectTransform* target, const UIAnimation& animation, Vector3 startValue,
                                   Vector3 endValue);
    static engine::Tween MoveLoopTween(RectTransform* target, const UIAnimation& animation,
                                       Vector3 startValue);
    // There is no start value parameter, so this tween alone cannot be told where to return to;
    // MovePunch takes the start value that its return needs.
    static engine::Tween MovePunchTween(RectTransform* target, const UIAnimation& animation);
    static engine::Tween MoveStateTween(RectTransform* target, const UIAnimation& animation,
                                        Vector3 startValue);
    static engine::Tween RotateTween(RectTransform* target, const UIAnimation& animation, Vector3 startValue,
                                     Vector3 endValue);
    static engine::Tween RotateLoopTween(RectTransform* target, const UIAnimation& animation,
                                         Vector3 startValue);
    static engine::Tween RotatePunchTween(RectTransform* target, const UIAnimation& animation);
    static engine::Tween RotateStateTween(RectTransform* target, const UIAnimation& animation,
                                          Vector3 startValue);
    static engine::Tween ScaleTween(RectTransform* target, const UIAnimation& animation, Vector3 startValue,
                                    Vector3 endValue);
    static engine::Tween ScaleLoopTween(RectTransform* target, const UIAnimation& animation);
    static engine::Tween ScalePunchTween(RectTransform* target, UIAnimation& animation);
    static engine::Tween ScaleStateTween(RectTransform* target, UIAnimation& animation, Vector3 startValue);
    static engine::Tween FadeTween(RectTransform* target, const UIAnimation& animation, float startValue,
                                   float endValue);
    static engine::Tween FadeLoopTween(RectTransform* target, const UIAnimation& animation);
    static engine::Tween FadeStateTween(RectTransform* target, const UIAnimation& animation,
                                        float startValue);

    // A and B lie one By on either side of the start, so the distance between them is twice By.
    // With a start x of 10 and a By x of 5, A is 5 and B is 15.
    static Vector3 MoveLoopPositionA(const UIAnimation& animation, Vector3 startValue) {
        return startValue - animation.Move.By;
    }
    // Mirrors MoveLoopPositionA. Both need the same startValue, otherwise the midpoint between
    // them is no longer the start position.
    static Vector3 MoveLoopPositionB(const UIAnimation& animation, Vector3 startValue) {
        return startValue + animation.Move.By;
    }
    // The angles are subtracted component by component and are not wrapped into one turn: a start
    // of 10 with a By of 20 gives -10, not 350.
    static Vector3 RotateLoopRotationA(const UIAnimation& animation, Vector3 startValue) {
        return startValue - animation.Rotate.By;
    }
    // Not wrapped either: a start of 350 with a By of 20 gives 370. Keeping the raw sum leaves the
    // span from A to B at exactly twice By.
    static Vector3 RotateLoopRotationB(const UIAnimation& animation, Vector3 startValue) {
        return startValue + animation.Rotate.By;
    }

  private:
    static engine::CanvasGroup* GroupOf(RectTransform* target, bool add);
};

}  // namespace Orvik::UI::Animation
