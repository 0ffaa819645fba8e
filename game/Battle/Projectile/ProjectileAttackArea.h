// ProjectileAttackArea: the trigger area of a projectile; it lists the enemies inside and reports each
// one that enters to its projectile.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace Vantor {

class Enemy;
class Projectile;
class Unit;

class ProjectileAttackArea : public engine::Behaviour {
  public:
    // Template-set; the projectile points it at itself again at every launch.
    engine::Ref<Projectile> _projectile;

    // Enemy-tagged colliders only: entry appends and tells the projectile, exit removes the first match.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Leaving the field empties the area: a new flight starts with no one inside.
    void OnDisable() override;

    // The enemies inside in order of entry that are still in the life they entered with.
    std::vector<Unit*> LstTarget() const;
    // Forgets every entry (a launch from a new place).
    void Clear() { _lstTarget.clear(); }

  private:
    std::vector<engine::Ref<Enemy>> _lstTarget;
};

}  // namespace Vantor
