// SpawnPoint: where an enemy of its group rises (the enemy adds its own jitter).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class SpawnPointGroup;

class SpawnPoint : public engine::Behaviour {
  public:
    // Scene-set.
    engine::Ref<SpawnPointGroup> _group;

    SpawnPointGroup* Group() const;
};

}  // namespace Vantor
