// ProjectileChildExplose: the ring of child projectiles a projectile scatters at its end.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;

class ProjectileChildExplose {
  public:
    Vantor::ProjectileId Id = Vantor::ProjectileId::None;
    Vantor::DamageElement Element = Vantor::DamageElement::None;
    int32_t Number = 0;

    // `Number` children from `position`, aimed at evenly spaced points 2 world units around it, the
    // first due east, counter-clockwise; each with a fresh hit by `by`. Nothing without an attacker; a
    // ring with children but no kind fires nothing, with an error line.
    void ShootProjectiles(engine::Vector3 position, Unit* by, HeroSkillId skillId);

    float Radius() const { return _radius; }

  private:
    float _radius = 2;
};

}  // namespace Vantor
