// ProjectileMoveParabol: the arc by the flight clock.
#include "game/Battle/Projectile/ProjectileMoveParabol.h"

#include <algorithm>
#include <cmath>

#include "game/Battle/Projectile/Projectile.h"

namespace Vantor {

// Moves the projectile along an arc computed from elapsed time, not from its last position, so
// steps do not add up errors. Init must reset the clock before each flight, while start and aim
// are read anew every tick.
engine::Vector3 ProjectileMoveParabol::CalculateParabola(engine::Vector3 start, engine::Vector3 end,
                                                         float height, float t) {
    const float s = std::clamp(t, 0.f, 1.f);
    // The factor is 0 at both ends and 1 at half time: with height 3, t 0.25 gives 0.75 * 3 =
    // 2.25.
    const float lift = (1 - 4 * (t - 0.5f) * (t - 0.5f)) * height;
    return {start.x + (end.x - start.x) * s, start.y + (end.y - start.y) * s + lift,
            start.z + (end.z - start.z) * s};
}

void ProjectileMoveParabol::Init() {
    _timeRun = 0;
}

bool ProjectileMoveParabol::Move() {
    const Projectile* projectile = _projectile.Get();
    engine::Transform* body = Body();
    const engine::Vector3 start = projectile != nullptr ? projectile->StartPos() : body->position();
    const engine::Vector3 end = projectile != nullptr ? projectile->TargetPos() : start;
    _timeRun += FrameTime();
    // A duration of 0 or less lands at once.
    const float t = _duration > 0 ? _timeRun / _duration : 1.f;
    const engine::Vector3 current = body->position();
    const engine::Vector3 next = CalculateParabola(start, end, _maxHeightY, std::min(t, 1.f));
    const engine::Vector3 step = next - current;
    // Without movement the last facing stays, as atan2(0, 0) would turn it to 0 degrees.
    if (step.x != 0 || step.y != 0) body->SetEulerAngles({0, 0, std::atan2(step.y, step.x) * 57.29578f});
    body->SetPosition(t >= 1 ? end : next);
    return t >= 1;
}

}  // namespace Vantor
