// SurvivorLocation: the place of one recruited survivor in the battle scene, with the patrol points
// it strolls among; places beyond the recruits are hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Survivor;

class SurvivorLocation : public engine::Behaviour {
  public:
    // Scene-set.
    std::vector<engine::Ref<engine::Transform>> _lstTransPatrolPos;

    // Shows the place; makes the survivor from its kind's template when the place has none (or one of
    // another kind, which goes), then sets it up. An error line and nothing without a template.
    void Setup(SurvivorId id, double heroDamage);
    void Hide();
    // The survivor while the place is shown, else null.
    Survivor* GetSurvivor() const;
    // One patrol point's world position, drawn uniformly; the place's own without points.
    engine::Vector3 GetPatrolPos() const;

    SurvivorId GetSurvivorId() const { return _survivorId; }

  private:
    SurvivorId _survivorId = SurvivorId::Man;
    engine::Ref<Survivor> _survivor;
};

}  // namespace Vantor
