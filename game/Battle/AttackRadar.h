// AttackRadar: the enemies inside an attacker's trigger area, in order of entry.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class Unit;

class AttackRadar : public engine::Behaviour {
  public:
    // Enemy-tagged colliders only: entry appends (no duplicate check), exit removes the first match.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // A new list of the entered enemies that are alive, in order of entry.
    std::vector<Unit*> LstTarget() const;
    // Whether any entered enemy is alive.
    bool HasTarget() const;

  private:
    std::vector<engine::Ref<Unit>> _lstTarget;
};

}  // namespace Vantor
