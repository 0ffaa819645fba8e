// ProjectileMoveTele: at the aim point at once; it never arrives (the life time ends it).
#pragma once

#include "game/Battle/Projectile/ProjectileMove.h"

namespace Vantor {

class ProjectileMoveTele : public ProjectileMove {
  public:
    void Init() override;
    bool Move() override;
};

}  // namespace Vantor
