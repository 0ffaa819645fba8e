// UIAnimator: authored UI animations played as tweens with ids per element, kind and part.
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Orvik::UI::Animation {

using engine::RectTransform;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

namespace {

// Turns authored animation data into running tweens for position, rotation, scale and alpha. The
// first group of methods works out from and to values, the next ones start show, hide, loop, punch
// and state runs, and the last ones build the single tweens. The runs check the part and type,
// then pass a tween to a shared helper that wraps it in a sequence with an id made of element,
// type and part. Stopping and rewinding find the sequences again by that id, so the animator keeps
// no list of its own.
float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Tweens of the anchored position and group alpha, read and written through weak handles so a
// destroyed element is never touched.
Tween Anchored3D(RectTransform* t, Vector3 end, float d) {
    engine::Ref<RectTransform> r(t);
    return Tweens::To([r] { return r ? r->anchoredPosition3D() : Vector3{}; },
                      [r](Vector3 v) {
                          if (r) r->SetAnchoredPosition3D(v);
                      },
                      end, d, t);
}
Tween Anchored2D(RectTransform* t, Vector2 end, float d) {
    // Only x and y are tweened here; the z of a Vector3 passed by a caller is dropped.
    engine::Ref<RectTransform> r(t);
    return Tweens::To([r] { return r ? r->anchoredPosition() : Vector2{}; },
                      [r](Vector2 v) {
                          if (r) r->SetAnchoredPosition(v);
                      },
                      end, d, t);
}
Tween Alpha(engine::CanvasGroup* g, float end, float d) {
    engine::Ref<engine::CanvasGroup> r(g);
    return Tweens::To([r] { return r ? r->alpha() : 0.f; },
                      [r](float v) {
                          if (r) r->SetAlpha(v);
                      },
                      end, d, g);
}

engine::Sequence NewSequence(RectTransform* target, AnimationType type, AnimationAction part,
                             const UIAnimator::Callback& onStart) {
    // The id must come from GetTweenId, since StopAnimations and ResetAnimations look sequences up
    // by exactly that string.
    auto seq = Tweens::Sequence().SetId(UIAnimator::GetTweenId(target, type, part)).SetUpdate(true);
    if (onStart) seq.OnStart(onStart);
    return seq;
}

void Run(const UIAnimator::Callback& cb) {
    if (cb) cb();
}

// The shared shape of the show and hide runs.
template <class SetEnd, class MakeTween>
void ShowHideRun(RectTransform* target, bool enabled, AnimationType type, AnimationAction part, bool instant,
                 const UIAnimator::Callback& onStart, const UIAnimator::Callback& onComplete, SetEnd setEnd,
                 MakeTween makeTween) {
    if (!target) return;
    // An instant run goes on even when the part is disabled, so the element still gets its end
    // value and both callbacks are called.
    if (!enabled && !instant) return;
    if (instant) {
        // The end value is in place before the callbacks run, and both run before this function
        // returns.
        setEnd();
        Run(onStart);
        Run(onComplete);
        return;
    }
    auto seq = NewSequence(target, type, part, onStart);
    if (onComplete) seq.OnComplete(onComplete);
    // The tween is built only on this path, because building it also moves the element to its
    // start value, which an instant run must not do.
    seq.Append(makeTween());
}

// Intro to A over half the duration after the delay, then the loop sequence towards B.
void LoopRun(RectTransform* target, AnimationType type, AnimationAction part, Tween intro, Tween loop,
             int loops, engine::LoopType loopType, const UIAnimator::Callback& onStart,
             const UIAnimator::Callback& onComplete) {
    // Held back until the intro is done; otherwise both sequences would drive the same property at
    // once. They share one id, so a stop or a rewind reaches both.
    auto loopSeq = NewSequence(target, type, part, {}).Pause();
    loopSeq.Append(loop).SetLoops(loops, loopType);
    // Hooked to the kill as well, so a loop that is ended from outside still reports to the
    // caller.
    if (onComplete) loopSeq.OnComplete(onComplete).OnKill(onComplete);
    auto introSeq = NewSequence(target, type, part, onStart);
    // The lambda keeps its own copy of the sequence handle, since the local one is gone by the
    // time the intro completes.
    introSeq.Append(intro).OnComplete([loopSeq] { loopSeq.Play(); });
}

template <class Return>
void PunchRun(RectTransform* target, AnimationType type, AnimationAction part, Tween punch,
              const UIAnimator::Callback& onStart, const UIAnimator::Callback& onComplete,
              Return makeReturn) {
    auto seq = NewSequence(target, type, part, onStart);
    seq.Append(punch).OnComplete([makeReturn, onComplete] {
        // The way back is created only after the punch has ended, and onComplete hangs on it. A
        // move punch with the default duration of 1 s therefore reports after about 1.05 s.
        Tween back = makeReturn();
        if (onComplete) back.OnComplete(onComplete);
    });
}

void StateRun(RectTransform* target, AnimationType type, AnimationAction part, Tween tween,
              const UIAnimator::Callback& onStart, const UIAnimator::Callback& onComplete) {
    // Unlike a punch there is no way back: the element stays at the value the tween reaches.
    auto seq = NewSequence(target, type, part, onStart);
    if (onComplete) seq.OnComplete(onComplete);
    seq.Append(tween);
}

}  // namespace

// ---- from and to values ----

Vector3 UIAnimator::GetAnimationMoveFrom(RectTransform* target, const UIAnimation& a, Vector3 start) {
    // Tests the animation as a whole, so a disabled move still gets a computed value when another
    // part is enabled.
    if (!a.Enabled()) return start;
    const auto& m = a.Move;
    switch (a.AnimationType) {
        case AnimationType::Show:
            // Without custom values a show comes in from the place its direction points to, and a
            // hide begins at the rest position.
            return m.UseCustomFromAndTo ? m.From : GetToPositionByDirection(target, a, start);
        case AnimationType::Hide:
            return m.UseCustomFromAndTo ? m.From : start;
        default:
            return {};
    }
}

Vector3 UIAnimator::GetAnimationMoveTo(RectTransform* target, const UIAnimation& a, Vector3 start) {
    if (!a.Enabled()) return start;
    const auto& m = a.Move;
    switch (a.AnimationType) {
        case AnimationType::Show:
            return m.UseCustomFromAndTo ? m.To : start;
        case AnimationType::Hide:
            // Without custom values this is the same point a show with that direction would start
            // from, so an element leaves on the side it came from.
            return m.UseCustomFromAndTo ? m.To : GetToPositionByDirection(target, a, start);
        default:
            return {};
    }
}

namespace {
template <class V, class Part>
V PartFrom(const UIAnimation& a, const Part& p, V start, V other) {
    // Show always begins at the authored From; the custom flag matters only for hide. With the
    // default scale part and a start of 1, a show runs from 0.7 to 1 and a hide from 1 to 1.2.
    if (!a.Enabled()) return start;
    if (a.AnimationType == AnimationType::Show) return p.From;
    if (a.AnimationType == AnimationType::Hide) return p.UseCustomFromAndTo ? p.From : start;
    return other;
}
template <class V, class Part>
V PartTo(const UIAnimation& a, const Part& p, V start, V other) {
    if (!a.Enabled()) return start;
    // The reverse of PartFrom: here the flag matters for show, while hide always ends at the
    // authored To.
    if (a.AnimationType == AnimationType::Show) return p.UseCustomFromAndTo ? p.To : start;
    if (a.AnimationType == AnimationType::Hide) return p.To;
    return other;
}
}  // namespace

Vector3 UIAnimator::GetAnimationRotateFrom(const UIAnimation& a, Vector3 s) {
    return PartFrom(a, a.Rotate, s, Vector3{});
}
Vector3 UIAnimator::GetAnimationRotateTo(const UIAnimation& a, Vector3 s) {
    return PartTo(a, a.Rotate, s, Vector3{});
}
// For types other than show and hide the result is a neutral value: scale one here, alpha 1 for
// fades and zero angles for rotations.
Vector3 UIAnimator::GetAnimationScaleFrom(const UIAnimation& a, Vector3 s) {
    return PartFrom(a, a.Scale, s, Vector3::one());
}
Vector3 UIAnimator::GetAnimationScaleTo(const UIAnimation& a, Vector3 s) {
    return PartTo(a, a.Scale, s, Vector3::one());
}
float UIAnimator::GetAnimationFadeFrom(const UIAnimation& a, float s) {
    return PartFrom(a, a.Fade, s, 1.f);
}
float UIAnimator::GetAnimationFadeTo(const UIAnimation& a, float s) {
    return PartTo(a, a.Fade, s, 1.f);
}

Vector3 UIAnimator::GetToPositionByDirection(RectTransform* target, const UIAnimation& a, Vector3 start) {
    // The canvas is looked up on the element itself, not on its parents; without one the result is
    // the zero vector, not the start position.
    auto* canvas = target ? target->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas || !engine::EnumIsDefined(a.Move.Direction)) return {};
    auto* root = canvas->rootCanvas();
    Vector2 rootSize = root && root->rectTransform() ? root->rectTransform()->rect().size() : Vector2{};
    Vector2 size = target->rect().size(), pivot = target->pivot();
    // Half the root canvas plus the element's size times its pivot. For a 1920 x 1080 root and a
    // 400 x 200 element with pivot 0.5, dx is 960 + 200 = 1160 and dy is 540 + 100 = 640, which
    // with centred anchors puts the element just past the edge.
    float dx = rootSize.x / 2 + size.x * pivot.x, dy = rootSize.y / 2 + size.y * pivot.y;
    float z = start.z;
    switch (a.Move.Direction) {
        // The four plain sides keep the other coordinate of the start, while the Middle and Center
        // variants set it to 0. With the sizes above and a start of (50, 30), Left gives (-1160,
        // 30) and MiddleLeft gives (-1160, 0).
        case Direction::Left:
            return {-dx, start.y, z};
        case Direction::Right:
            return {dx, start.y, z};
        case Direction::Top:
            return {start.x, dy, z};
        case Direction::Bottom:
            return {start.x, -dy, z};
        case Direction::TopLeft:
            return {-dx, dy, z};
        case Direction::TopCenter:
            return {0, dy, z};
        case Direction::TopRight:
            return {dx, dy, z};
        case Direction::MiddleLeft:
            return {-dx, 0, z};
        case Direction::MiddleCenter:
            return {0, 0, z};
        case Direction::MiddleRight:
            return {dx, 0, z};
        case Direction::BottomLeft:
            return {-dx, -dy, z};
        case Direction::BottomCenter:
            return {0, -dy, z};
        case Direction::BottomRight:
            return {dx, -dy, z};
        case Direction::CustomPosition:
            // Used unchanged, z included, where the other directions keep the z of the start.
            return a.Move.CustomPosition;
    }
    // Every member of the enum returns above and undefined values were turned away at the top, so
    // this only closes the function.
    return {};
}

// Mirrors through the centre, so corners swap diagonally. MiddleCenter and CustomPosition have no
// opposite and map to themselves; reversing twice gives the first direction back.
Direction UIAnimator::ReverseDirection(Direction d) {
    switch (d) {
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
        case Direction::Top:
            return Direction::Bottom;
        case Direction::Bottom:
            return Direction::Top;
        case Direction::TopLeft:
            return Direction::BottomRight;
        case Direction::BottomRight:
            return Direction::TopLeft;
        case Direction::TopCenter:
            return Direction::BottomCenter;
        case Direction::BottomCenter:
            return Direction::TopCenter;
        case Direction::TopRight:
            return Direction::BottomLeft;
        case Direction::BottomLeft:
            return Direction::TopRight;
        case Direction::MiddleLeft:
            return Direction::MiddleRight;
        case Direction::MiddleRight:
            return Direction::MiddleLeft;
        case Direction::MiddleCenter:
            return Direction::MiddleCenter;
        case Direction::CustomPosition:
            return Direction::CustomPosition;
    }
    // Reached only for a number that is no member of the enum.
    return Direction::Left;
}

// ---- show and hide ----

void UIAnimator::Move(RectTransform* t, UIAnimation& a, Vector3 s, Vector3 e, bool instant, Callback onStart,
                      Callback onComplete) {
    // The lambdas may capture by reference because ShowHideRun calls them before it returns; they
    // are not stored in the sequence.
    ShowHideRun(
        t, a.Move.Enabled, a.AnimationType, AnimationAction::Move, instant, onStart, onComplete,
        [&] { t->SetAnchoredPosition3D(e); }, [&] { return MoveTween(t, a, s, e); });
}

void UIAnimator::Rotate(RectTransform* t, UIAnimation& a, Vector3 s, Vector3 e, bool instant,
                        Callback onStart, Callback onComplete) {
    ShowHideRun(
        t, a.Rotate.Enabled, a.AnimationType, AnimationAction::Rotate, instant, onStart, onComplete,
        [&] { t->SetLocalEulerAngles(e); }, [&] { return RotateTween(t, a, s, e); });
}

void UIAnimator::Scale(RectTransform* t, UIAnimation& a, Vector3 s, Vector3 e, bool instant, Callback onStart,
                       Callback onComplete) {
    ShowHideRun(
        t, a.Scale.Enabled, a.AnimationType, AnimationAction::Scale, instant, onStart, onComplete,
        [&] {
            // Depth is pinned to 1 whatever the caller passes, the same as in ScaleTween.
            t->SetLocalScale({e.x, e.y, 1});
        },
        [&] { return ScaleTween(t, a, s, e); });
}

void UIAnimator::Fade(RectTransform* t, UIAnimation& a, float s, float e, bool instant, Callback onStart,
                      Callback onComplete) {
    // Repeats the checks of ShowHideRun because GroupOf may add a CanvasGroup, and an element
    // whose fade is not going to run should not get one.
    if (!t || (!a.Fade.Enabled && !instant)) return;
    engine::CanvasGroup* g = GroupOf(t, true);
    ShowHideRun(
        t, a.Fade.Enabled, a.AnimationType, AnimationAction::Fade, instant, onStart, onComplete,
        [&] { g->SetAlpha(e); }, [&] { return FadeTween(t, a, s, e); });
}

// ---- loops ----

void UIAnimator::MoveLoop(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                          Callback onComplete) {
    // The type has to match as well: an animation authored as Show or Punch is ignored here even
    // when its move is enabled.
    if (!t || !a.Move.Enabled || a.AnimationType != AnimationType::Loop) return;
    Vector3 pa = MoveLoopPositionA(a, s);
    // The intro carries the start delay and takes half the duration, as it covers only the way to
    // the first turning point. A duration of 1 s gives 0.5 s of intro.
    Tween intro = Anchored2D(t, pa, a.Move.Duration / 2)
                      .SetDelay(a.Move.StartDelay)
                      .SetEase(a.Move.Ease, a.Move.OverShot)
                      .SetUpdate(true);
    LoopRun(t, AnimationType::Loop, AnimationAction::Move, intro, MoveLoopTween(t, a, s),
            a.Move.NumberOfLoops, a.Move.LoopType, onStart, onComplete);
}

void UIAnimator::RotateLoop(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                            Callback onComplete) {
    if (!t || !a.Rotate.Enabled || a.AnimationType != AnimationType::Loop) return;
    Tween intro =
        engine::LocalRotateTo(t, RotateLoopRotationA(a, s), a.Rotate.Duration / 2, a.Rotate.RotateMode)
            .SetDelay(a.Rotate.StartDelay)
            .SetEase(a.Rotate.Ease)
            .SetUpdate(true);
    LoopRun(t, AnimationType::Loop, AnimationAction::Rotate, intro, RotateLoopTween(t, a, s),
            a.Rotate.NumberOfLoops, a.Rotate.LoopType, onStart, onComplete);
}

void UIAnimator::ScaleLoop(RectTransform* t, UIAnimation& a, Callback onStart, Callback onComplete) {
    if (!t || !a.Scale.Enabled || a.AnimationType != AnimationType::Loop) return;
    // These writes change the caller's animation, not a copy. They keep depth at 1, because the
    // intro scales to From as it stands.
    a.Scale.From.z = 1;
    a.Scale.To.z = 1;
    Tween intro = engine::ScaleTo(t, a.Scale.From, a.Scale.Duration / 2)
                      .SetDelay(a.Scale.StartDelay)
                      .SetEase(a.Scale.Ease, a.Scale.OverShot)
                      .SetUpdate(true);
    LoopRun(t, AnimationType::Loop, AnimationAction::Scale, intro, ScaleLoopTween(t, a),
            a.Scale.NumberOfLoops, a.Scale.LoopType, onStart, onComplete);
}

void UIAnimator::FadeLoop(RectTransform* t, UIAnimation& a, Callback onStart, Callback onComplete) {
    if (!t || !a.Fade.Enabled || a.AnimationType != AnimationType::Loop) return;
    // Both ends are clamped before any tween is built, since FadeLoopTween uses To without
    // clamping it. The caller's data keeps the clamped values.
    a.Fade.From = Clamp01(a.Fade.From);
    a.Fade.To = Clamp01(a.Fade.To);
    engine::CanvasGroup* g = GroupOf(t, true);
    Tween intro = Alpha(g, a.Fade.From, a.Fade.Duration / 2)
                      .SetDelay(a.Fade.StartDelay)
                      .SetEase(a.Fade.Ease)
                      .SetUpdate(true);
    LoopRun(t, AnimationType::Loop, AnimationAction::Fade, intro, FadeLoopTween(t, a), a.Fade.NumberOfLoops,
            a.Fade.LoopType, onStart, onComplete);
}

// ---- punches ----

void UIAnimator::MovePunch(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                           Callback onComplete) {
    if (!t || !a.Move.Enabled || a.AnimationType != AnimationType::Punch) return;
    // The return lambda captures by value because it runs when the punch completes, long after
    // this call has ended. It brings the element to the given start position, whatever the punch
    // left behind.
    PunchRun(t, AnimationType::Punch, AnimationAction::Move, MovePunchTween(t, a), onStart, onComplete,
             [t, s] { return Anchored2D(t, s, 0.05f); });
}

void UIAnimator::RotatePunch(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                             Callback onComplete) {
    if (!t || !a.Rotate.Enabled || a.AnimationType != AnimationType::Punch) return;
    // The same pattern as MovePunch; the return uses a fixed rotate mode, not the authored one.
    PunchRun(t, AnimationType::Punch, AnimationAction::Rotate, RotatePunchTween(t, a), onStart, onComplete,
             [t, s] { return engine::LocalRotateTo(t, s, 0.05f, engine::RotateMode::Fast); });
}

void UIAnimator::ScalePunch(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                            Callback onComplete) {
    if (!t || !a.Scale.Enabled || a.AnimationType != AnimationType::Punch) return;
    PunchRun(t, AnimationType::Punch, AnimationAction::Scale, ScalePunchTween(t, a), onStart, onComplete,
             [t, s] { return engine::ScaleTo(t, s, 0.05f); });
}

// ---- states ----

void UIAnimator::MoveState(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                           Callback onComplete) {
    if (!t || !a.Move.Enabled || a.AnimationType != AnimationType::State) return;
    // The target is an offset from the start value passed in, not from where the element is now,
    // so repeated calls with the same start do not add up.
    StateRun(t, AnimationType::State, AnimationAction::Move, MoveStateTween(t, a, s), onStart, onComplete);
}
void UIAnimator::RotateState(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                             Callback onComplete) {
    if (!t || !a.Rotate.Enabled || a.AnimationType != AnimationType::State) return;
    StateRun(t, AnimationType::State, AnimationAction::Rotate, RotateStateTween(t, a, s), onStart,
             onComplete);
}
void UIAnimator::ScaleState(RectTransform* t, UIAnimation& a, Vector3 s, Callback onStart,
                            Callback onComplete) {
    if (!t || !a.Scale.Enabled || a.AnimationType != AnimationType::State) return;
    StateRun(t, AnimationType::State, AnimationAction::Scale, ScaleStateTween(t, a, s), onStart, onComplete);
}
void UIAnimator::FadeState(RectTransform* t, UIAnimation& a, float s, Callback onStart, Callback onComplete) {
    if (!t || !a.Fade.Enabled || a.AnimationType != AnimationType::State) return;
    GroupOf(t, true);
    StateRun(t, AnimationType::State, AnimationAction::Fade, FadeStateTween(t, a, s), onStart, onComplete);
}

// ---- control ----

void UIAnimator::StopAnimations(RectTransform* t, AnimationType type, bool complete) {
    // A null element is left out here, as GetTweenId would otherwise produce an id that belongs to
    // no element.
    if (!t) return;
    // The type is part of the id, so stopping a show leaves a running loop of the same element
    // alone.
    for (auto part :
         {AnimationAction::Move, AnimationAction::Rotate, AnimationAction::Scale, AnimationAction::Fade})
        Tweens::Kill(GetTweenId(t, type, part), complete);
}

void UIAnimator::ResetAnimations(RectTransform* t, AnimationType type, bool complete) {
    if (!t) return;
    // Rewinds where StopAnimations kills, over the same four ids.
    for (auto part :
         {AnimationAction::Move, AnimationAction::Rotate, AnimationAction::Scale, AnimationAction::Fade})
        Tweens::Rewind(GetTweenId(t, type, part), complete);
}

void UIAnimator::ResetCanvasGroup(RectTransform* t, bool interactable, bool blocksRaycasts) {
    // Asks for the group without adding one, so an element that has none is left unchanged.
    auto* g = GroupOf(t, false);
    if (!g) return;
    g->SetInteractable(interactable);
    g->SetBlocksRaycasts(blocksRaycasts);
}

std::string UIAnimator::GetTweenId(const RectTransform* t, AnimationType type, AnimationAction part) {
    // An object with instance id 1234 gives "1234-Show-Move" for the move part of a show. Elements
    // that are null or have no object share the prefix "0".
    std::string id =
        t && t->gameObject() ? std::to_string(t->gameObject()->GetInstanceID()) : std::string("0");
    return id + "-" + engine::EnumName(type) + "-" + engine::EnumName(part);
}

engine::CanvasGroup* UIAnimator::GroupOf(RectTransform* t, bool add) {
    if (!t || !t->gameObject()) return nullptr;
    auto* g = t->GetComponent<engine::CanvasGroup>();
    // Added on demand, so fades need no CanvasGroup set up beforehand. With add set, null comes
    // back early only for a missing element or object.
    if (!g && add) g = t->gameObject()->AddComponent<engine::CanvasGroup>();
    return g;
}

// ---- single tweens ----

Tween UIAnimator::MoveTween(RectTransform* t, const UIAnimation& a, Vector3 s, Vector3 e) {
    // Applied as soon as the tween is built, not when it begins, so the element already waits at
    // its start position during StartDelay.
    t->SetAnchoredPosition3D(s);
    return Anchored3D(t, e, a.Move.Duration)
        .SetDelay(a.Move.StartDelay)
        .SetEase(a.Move.Ease, a.Move.OverShot);
}
Tween UIAnimator::MoveLoopTween(RectTransform* t, const UIAnimation& a, Vector3 s) {
    // Sets no delay, because the intro in MoveLoop has already waited for StartDelay.
    return Anchored2D(t, s + a.Move.By, a.Move.Duration)
        .SetLoops(a.Move.NumberOfLoops, a.Move.LoopType)
        .SetEase(a.Move.Ease, a.Move.OverShot);
}
Tween UIAnimator::MovePunchTween(RectTransform* t, const UIAnimation& a) {
    // The z of the offset is replaced by 0, so the punch stays in the plane of the UI.
    return engine::PunchPosition(t, {a.Move.By.x, a.Move.By.y, 0}, a.Move.Duration, a.Move.Vibrato,
                                 a.Move.Elasticity)
        .SetDelay(a.Move.StartDelay);
}
Tween UIAnimator::MoveStateTween(RectTransform* t, const UIAnimation& a, Vector3 s) {
    // From a start of (10, 0) and an offset of (0, 20) the element ends at (10, 20).
    return Anchored2D(t, s + a.Move.By, a.Move.Duration)
        .SetDelay(a.Move.StartDelay)
        .SetEase(a.Move.Ease, a.Move.OverShot);
}
Tween UIAnimator::RotateTween(RectTransform* t, const UIAnimation& a, Vector3 s, Vector3 e) {
    // As in MoveTween, the start angles are in place before the delay runs.
    t->SetLocalEulerAngles(s);
    return engine::LocalRotateTo(t, e, a.Rotate.Duration, a.Rotate.RotateMode)
        .SetDelay(a.Rotate.StartDelay)
        .SetEase(a.Rotate.Ease);
}
Tween UIAnimator::RotateLoopTween(RectTransform* t, const UIAnimation& a, Vector3 s) {
    // The far end of the swing is the start rotation plus By: from 0 with a By of 15 degrees it is
    // 15. The near end is where the intro stopped.
    return engine::LocalRotateTo(t, s + a.Rotate.By, a.Rotate.Duration, a.Rotate.RotateMode)
        .SetLoops(a.Rotate.NumberOfLoops, a.Rotate.LoopType)
        .SetEase(a.Rotate.Ease);
}
Tween UIAnimator::RotatePunchTween(RectTransform* t, const UIAnimation& a) {
    return engine::PunchRotation(t, a.Rotate.By, a.Rotate.Duration, a.Rotate.Vibrato, a.Rotate.Elasticity)
        .SetDelay(a.Rotate.StartDelay);
}
Tween UIAnimator::RotateStateTween(RectTransform* t, const UIAnimation& a, Vector3 s) {
    return engine::LocalRotateTo(t, s + a.Rotate.By, a.Rotate.Duration, a.Rotate.RotateMode)
        .SetDelay(a.Rotate.StartDelay)
        .SetEase(a.Rotate.Ease);
}
Tween UIAnimator::ScaleTween(RectTransform* t, const UIAnimation& a, Vector3 s, Vector3 e) {
    t->SetLocalScale({s.x, s.y, 1});
    return engine::ScaleTo(t, Vector3{e.x, e.y, 1}, a.Scale.Duration)
        .SetDelay(a.Scale.StartDelay)
        .SetEase(a.Scale.Ease, a.Scale.OverShot);
}
Tween UIAnimator::ScaleLoopTween(RectTransform* t, const UIAnimation& a) {
    return engine::ScaleTo(t, Vector3{a.Scale.To.x, a.Scale.To.y, 1}, a.Scale.Duration)
        .SetLoops(a.Scale.NumberOfLoops, a.Scale.LoopType)
        .SetEase(a.Scale.Ease, a.Scale.OverShot);
}
Tween UIAnimator::ScalePunchTween(RectTransform* t, UIAnimation& a) {
    // Needed because By is an offset and its default z is 1. The zero is written back to the
    // caller's animation.
    a.Scale.By.z = 0;
    return engine::PunchScale(t, a.Scale.By, a.Scale.Duration, a.Scale.Vibrato, a.Scale.Elasticity)
        .SetDelay(a.Scale.StartDelay);
}
Tween UIAnimator::ScaleStateTween(RectTransform* t, UIAnimation& a, Vector3 s) {
    // Without this, a start of (1, 1, 1) and the default offset would end at (1.1, 1.1, 2); with
    // it the end is (1.1, 1.1, 1).
    a.Scale.By.z = 0;
    return engine::ScaleTo(t, s + a.Scale.By, a.Scale.Duration)
        .SetDelay(a.Scale.StartDelay)
        .SetEase(a.Scale.Ease, a.Scale.OverShot);
}
Tween UIAnimator::FadeTween(RectTransform* t, const UIAnimation& a, float s, float e) {
    // Out-of-range values are cut to 0..1 before use, so the tween does not spend part of its time
    // on alphas that cannot be seen.
    s = Clamp01(s);
    e = Clamp01(e);
    engine::CanvasGroup* g = GroupOf(t, true);
    g->SetAlpha(s);
    return Alpha(g, e, a.Fade.Duration).SetDelay(a.Fade.StartDelay).SetEase(a.Fade.Ease);
}
Tween UIAnimator::FadeLoopTween(RectTransform* t, const UIAnimation& a) {
    // Relies on FadeLoop having clamped To; calling it by another route means clamping first.
    return Alpha(GroupOf(t, true), a.Fade.To, a.Fade.Duration)
        .SetLoops(a.Fade.NumberOfLoops, a.Fade.LoopType)
        .SetEase(a.Fade.Ease);
}
Tween UIAnimator::FadeStateTween(RectTransform* t, const UIAnimation& a, float s) {
    // The sum is clamped, not the offset: a start of 0.8 with the default By of 0.5 gives 1.3,
    // which becomes 1.
    return Alpha(GroupOf(t, true), Clamp01(s + a.Fade.By), a.Fade.Duration)
        .SetDelay(a.Fade.StartDelay)
        .SetEase(a.Fade.Ease);
}

}  // namespace Orvik::UI::Animation
