// Shelter: the defended building, a unit with a health bar and four sides of attack points; its look
// is made from the chapter's template at the first set-up and kept for the life of the scene.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Enum.h"
#include "game/Battle/HealthBar.h"
#include "game/Battle/Renderer/ShelterRenderer.h"
#include "game/Battle/ShelterPointGroup.h"
#include "game/Battle/Unit.h"

#define VANTOR_MEMBERS_ShelterTargetPointGroup(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3)

namespace Vantor {

class Shelter : public Unit {
  public:
    enum class TargetPointGroup : int32_t { VANTOR_ENUM_MEMBERS(VANTOR_MEMBERS_ShelterTargetPointGroup) };

    Shelter() = default;
    Shelter(const Shelter&) = default;

    // Scene-set.
    engine::Ref<HealthBar> _healBar;
    std::vector<engine::Ref<ShelterPointGroup>> _lstTargetPointGroup;  // at the TargetPointGroup index
    engine::Ref<ShelterRenderer> _renderer;

    ShelterRenderer* Renderer() const { return _renderer.Get(); }

    // Id "Shelter", MaxHP = maxHP and hp left; the look of the chapter on first use.
    void Setup(int32_t chapter, double maxHP, double hp);
    void UpdateDt(float) override {}
    // Counts the hit (the knock-back is ignored, no damage number), plays the look's hit reaction and
    // updates the bar.
    void TakeDamage(DamageValue damageValue, engine::Vector3 knockBackVector) override;
    void EnableHealthBar(bool enable);
    // The side's group; null when the scene lacks it.
    ShelterPointGroup* GetTargetPoint(TargetPointGroup side) const;
};

VANTOR_ENUM_TABLE(Shelter::TargetPointGroup, VANTOR_MEMBERS_ShelterTargetPointGroup)

}  // namespace Vantor
