// ProjectileChildExplose: the ring of children, fired through the scene's projectile manager.
#include "game/Battle/Projectile/ProjectileChildExplose.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/Unit.h"

namespace Vantor {

// Fires a ring of projectiles from one point, evenly spaced by angle. The checks come before the
// loop, so a bad setup fires no child at all; of these exits only the missing kind is logged.
void ProjectileChildExplose::ShootProjectiles(engine::Vector3 position, Unit* by, HeroSkillId skillId) {
    if (Number <= 0 || by == nullptr) return;
    if (Id == ProjectileId::None) {
        engine::Debug::LogError("ProjectileChildExplose: " + std::to_string(Number) +
                                " children without a kind; none is fired");
        return;
    }
    if (!ProjectileManager::IsInstanceValid()) return;
    ProjectileManager* manager = ProjectileManager::Instance();
    constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
    for (int32_t i = 0; i < Number; ++i) {
        // With Number 4 the angles are 0, 90, 180 and 270 degrees; 360.0 keeps the division from
        // truncating for counts such as 7.
        const double angle = 360.0 / Number * i * kDegToRad;
        const engine::Vector3 aim{position.x + static_cast<float>(std::cos(angle)) * _radius,
                                  position.y + static_cast<float>(std::sin(angle)) * _radius, position.z};
        // Damage is asked for anew for each child instead of being computed once for the ring.
        manager->Fire(Id, position, aim, by, nullptr, by->GetDamageValue(Element), skillId, true);
    }
}

}  // namespace Vantor
