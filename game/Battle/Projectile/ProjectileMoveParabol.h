// ProjectileMoveParabol: an arc from the start to the aim point, facing along its path; it lands after its
// duration.
#pragma once

#include "engine/core/Math.h"
#include "game/Battle/Projectile/ProjectileMove.h"

namespace Vantor {

class ProjectileMoveParabol : public ProjectileMove {
  public:
    // Template-set.
    float _duration = 2;    // seconds
    float _maxHeightY = 3;  // world units above the straight line at half time

    void Init() override;
    bool Move() override;

    // The arc point at t (the height term is not clamped; the ground line is, to [0, 1]).
    static engine::Vector3 CalculateParabola(engine::Vector3 start, engine::Vector3 end, float height,
                                             float t);
    float TimeRun() const { return _timeRun; }

  private:
    float _timeRun = 0;
};

}  // namespace Vantor
