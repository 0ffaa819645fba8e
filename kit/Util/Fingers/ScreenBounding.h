// ScreenBounding: a rectangle of the world centred on its object, the area a camera must stay in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarnel {

class ScreenBounding : public engine::Behaviour {
  public:
    ScreenBounding() = default;
    ScreenBounding(const ScreenBounding&) = default;

    engine::Vector2 roomSize;
    // World corners of roomSize around the transform; computed by CalcMinMax.
    engine::Vector3 Min;
    engine::Vector3 Max;

    void CalcMinMax();
    void Start() override { CalcMinMax(); }
    void OnEnable() override { CalcMinMax(); }
};

}  // namespace Tarnel
