// The ease curves: back, elastic, bounce and flash follow the common tweening-library formulas.
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

// Maps elapsed time to an eased fraction without keeping any state. EaseEvaluate is the entry
// point: it normalises time over the whole duration and over half of it, then selects a formula.
// Bounce and flash curves go to helpers that take the unnormalised time and duration, and the in
// and in-out bounces are derived from the out bounce. Time is not clamped, so it has to lie
// between 0 and the duration; beyond that the circular curves can take the root of a negative
// number.
constexpr float kPiOver2 = 1.57079637f;
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.28318548f;

float BounceOut(float time, float duration) {
    float t = time / duration;
    // Four parabolas share the factor 7.5625, which is 2.75 squared, so they meet at exactly 1
    // where t is 1, 2 and 2.5 over 2.75. Between those points the curve dips to 0.75, 0.9375 and
    // 0.984375.
    if (t < (1 / 2.75f)) return 7.5625f * t * t;
    if (t < (2 / 2.75f)) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < (2.5f / 2.75f)) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float BounceIn(float time, float duration) {
    // The out bounce played backwards and flipped, so 0 and 1 stay the end points.
    return 1 - BounceOut(duration - time, duration);
}
float BounceInOut(float time, float duration) {
    // Each half runs a whole bounce at double speed and half height; both give 0.5 at the middle.
    if (time < duration * 0.5f) return BounceIn(time * 2, duration) * 0.5f;
    return BounceOut(time * 2 - duration, duration) * 0.5f + 0.5f;
}

// Flashes: `count` swings between 0 and 1; `power` bends the later swings towards the end value
// (power > 0) or the start value (power < 0).
float FlashWeighted(float count, float power, int stepIndex, float dir, float res) {
    float easedRes = 0;
    float finalDecimals = 0;
    // Makes neighbouring swings share a weight and the last one reach the full count: with 4
    // swings the indices become 2, 2, 4, 4, and with 3 they become 1, 3, 3.
    if (dir > 0 && static_cast<int>(count) % 2 == 0)
        ++stepIndex;
    else if (dir < 0 && static_cast<int>(count) % 2 != 0)
        ++stepIndex;
    if (power > 0) {
        float truncated = std::trunc(count);
        finalDecimals = count - truncated;
        // An odd whole count ends at 1, so the lift below has to pull towards 1 instead of 0. With
        // count 3 and power 1, the second and third swings stay at 1.
        if (std::fmod(truncated, 2.f) > 0) finalDecimals = 1 - finalDecimals;
        finalDecimals = (finalDecimals * stepIndex) / count;
        easedRes = (res * (count - stepIndex)) / count;
    } else if (power < 0) {
        power = -power;
        // Early swings are lowered most: at count 4 and power -1 the first pair peaks at 0.5 and
        // the last at 1.
        easedRes = (res * stepIndex) / count;
    }
    // With power 0 this difference is multiplied by zero, so the swing passes through unchanged.
    float diff = easedRes - res;
    res += (diff * power) + finalDecimals;
    return res > 1 ? 1 : res;
}

// shape: 0 linear swing, 1 in, 2 out, 3 in-out.
float FlashEase(int shape, float time, float duration, float count, float power) {
    if (!(count > 0)) count = 1;  // a count of 0 or less would divide by zero
    // Swings are numbered from 1. For duration 1, count 4 and time 0.3, the ceiling of 1.2 gives
    // swing 2, a falling one, and the steps below turn its 0.05 s of progress into t = 0.8.
    int stepIndex = static_cast<int>(std::ceil((time / duration) * count));
    float stepDuration = duration / count;
    time -= stepDuration * (stepIndex - 1);
    float dir = (stepIndex % 2 != 0) ? 1.f : -1.f;
    if (dir < 0) time -= stepDuration;
    time *= dir;
    const float t = time / stepDuration;
    float res;
    switch (shape) {
        case 0:
            res = t;
            break;
        case 1:
            res = t * t;
            break;
        case 2:
            res = -t * (t - 2);
            break;
        default: {
            const float h = t * 2;
            const float u = h - 1;
            res = h < 1 ? 0.5f * h * h : -0.5f * (u * (u - 2) - 1);
            break;
        }
    }
    return FlashWeighted(count, power, stepIndex, dir, res);
}

}  // namespace

float EaseEvaluate(Ease ease, float time, float duration, float overshoot, float period) {
    // A zero, negative or NaN duration counts as finished, which also avoids dividing by zero.
    if (!(duration > 0)) return 1;
    const float t = time / duration;           // 0..1
    const float h = time / (duration * 0.5f);  // 0..2 for the in-out curves
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return -std::cos(t * kPiOver2) + 1;
        case Ease::OutSine:
            return std::sin(t * kPiOver2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad: {
            if (h < 1) return 0.5f * h * h;
            const float u = h - 1;
            // Here u starts at 0 and yields 0.5, matching the end of the first half.
            return -0.5f * (u * (u - 2) - 1);
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (h < 1) return 0.5f * h * h * h;
            const float u = h - 2;
            return 0.5f * (u * u * u + 2);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1;
            // An even power loses the sign of u, so the term is negated here, unlike in the cubic
            // and quintic curves.
            return -(u * u * u * u - 1);
        }
        case Ease::InOutQuart: {
            if (h < 1) return 0.5f * h * h * h * h;
            const float u = h - 2;
            return -0.5f * (u * u * u * u - 2);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (h < 1) return 0.5f * h * h * h * h * h;
            const float u = h - 2;
            return 0.5f * (u * u * u * u * u + 2);
        }
        case Ease::InExpo:
            // The formula alone would give about 0.001 at time 0, so the end point is returned
            // exactly; OutExpo does the same at the other end.
            return time == 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo:
            return time == duration ? 1 : -std::pow(2.f, -10 * t) + 1;
        case Ease::InOutExpo:
            if (time == 0) return 0;
            if (time == duration) return 1;
            if (h < 1) return 0.5f * std::pow(2.f, 10 * (h - 1));
            return 0.5f * (-std::pow(2.f, -10 * (h - 1)) + 2);
        case Ease::InCirc:
            return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (h < 1) return -0.5f * (std::sqrt(1 - h * h) - 1);
            const float u = h - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            if (time == 0) return 0;
            const bool inOut = ease == Ease::InOutElastic;
            // The decaying sine does not land exactly on its end values, so both are returned
            // directly.
            if ((inOut ? h : t) == (inOut ? 2.f : 1.f)) return 1;
            // The default is 0.3 of the duration, or 0.45 for the in-out curve.
            if (period == 0) period = duration * (inOut ? 0.3f * 1.5f : 0.3f);
            float s;
            // An amplitude below 1 could not span the full change, and the arcsine would have no
            // value for small ones. It is raised to 1, whose phase shift is a quarter period.
            if (overshoot < 1) {
                overshoot = 1;
                s = period / 4;
            } else {
                // This phase makes amplitude times sine equal -1 at zero offset, so the out curve
                // starts from 0.
                s = period / kTwoPi * std::asin(1 / overshoot);
            }
            if (ease == Ease::InElastic) {
                const float u = t - 1;
                return -(overshoot * std::pow(2.f, 10 * u) * std::sin((u * duration - s) * kTwoPi / period));
            }
            if (ease == Ease::OutElastic)
                return overshoot * std::pow(2.f, -10 * t) * std::sin((t * duration - s) * kTwoPi / period) +
                       1;
            const float u = h - 1;
            if (h < 1)
                return -0.5f *
                       (overshoot * std::pow(2.f, 10 * u) * std::sin((u * duration - s) * kTwoPi / period));
            return overshoot * std::pow(2.f, -10 * u) * std::sin((u * duration - s) * kTwoPi / period) *
                       0.5f +
                   1;
        }
        case Ease::InBack:
            // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default, with a
            // lowest value near -0.1.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the larger overshoot keeps the default dip
            // near 0.1.
            const float o = overshoot * 1.525f;
            if (h < 1) return 0.5f * (h * h * ((o + 1) * h - o));
            const float u = h - 2;
            return 0.5f * (u * u * ((o + 1) * u + o) + 2);
        }
        case Ease::InBounce:
            return BounceIn(time, duration);
        case Ease::OutBounce:
            return BounceOut(time, duration);
        case Ease::InOutBounce:
            return BounceInOut(time, duration);
        case Ease::Flash:
            // For flashes, overshoot is the swing count and period the power, so a default
            // overshoot means 1.70158 swings.
            return FlashEase(0, time, duration, overshoot, period);
        case Ease::InFlash:
            return FlashEase(1, time, duration, overshoot, period);
        case Ease::OutFlash:
            return FlashEase(2, time, duration, overshoot, period);
        case Ease::InOutFlash:
            return FlashEase(3, time, duration, overshoot, period);
        case Ease::Unset:
        case Ease::OutQuad:
        default:
            return -t * (t - 2);
    }
}

}  // namespace engine
