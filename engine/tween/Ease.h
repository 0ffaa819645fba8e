// Ease curves by their standard names, numbered as authored data stores them (0..35).
#pragma once

#include "engine/platform/Enum.h"

namespace engine {

// Numbers are stored in authored data: never reorder. Unset evaluates as OutQuad.
enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

VANTOR_ENUM_NAMES(Ease, {Ease::Unset, "Unset"}, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"},
                  {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},
                  {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},
                  {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
                  {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
                  {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
                  {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},
                  {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"}, {Ease::InElastic, "InElastic"},
                  {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
                  {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
                  {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
                  {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"}, {Ease::InFlash, "InFlash"},
                  {Ease::OutFlash, "OutFlash"}, {Ease::InOutFlash, "InOutFlash"});

// Default overshoot of the back curves and amplitude of the elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased fraction (0 at time 0, 1 at time == duration for all but the flash curves and the overshoot
// of back and elastic). `overshoot`: back overshoot, elastic amplitude, or the number of flashes;
// `period`: elastic period in the units of `duration` (0: 0.3 × duration), or the flash power
// (-1..1; 0 plain flashes). A value out of range evaluates as OutQuad.
float EaseEvaluate(Ease ease, float time, float duration, float overshoot = kDefaultOvershoot,
                   float period = 0);

}  // namespace engine
