// ProjectileLightning: a beam between the attacker's shoot point and the aim point; it never arrives.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/Projectile/ProjectileMove.h"

namespace Vantor {

class ProjectileLightning : public ProjectileMove {
  public:
    // Template-set.
    engine::Ref<engine::Transform> _objStart;
    engine::Ref<engine::Transform> _objEnd;

    void Init() override;
    bool Move() override;
};

}  // namespace Vantor
