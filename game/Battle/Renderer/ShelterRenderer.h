// ShelterRenderer: the shelter's look, four wall sets (one exclusive group) for its damage stages.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class MainTowerRenderer;
class Shelter;
class ShelterWallRenderer;

class ShelterRenderer : public engine::Behaviour {
  public:
    ShelterRenderer() = default;
    ShelterRenderer(const ShelterRenderer&) = default;

    // Template-set: sets 0..3, from whole walls to ruins.
    std::vector<engine::Ref<ShelterWallRenderer>> _lstRenderers;
    // Template-set: the main tower on the roof; may be absent.
    engine::Ref<Vantor::MainTowerRenderer> _mainTowerRenderer;
    // Given by the shelter when it makes its look.
    engine::Ref<Shelter> _shelter;

    Vantor::MainTowerRenderer* MainTowerRenderer() const;

    // The set of the shelter's hit-point ratio, shown alone in its group; set 0 without a shelter;
    // null when the set is missing.
    ShelterWallRenderer* GetRenderer();
    // The set index of a hit-point ratio: 0 above 0.75, 1 above 0.25, 2 above 0, else 3; a ratio
    // that is not a number gives 0 (whole walls).
    static int32_t StageOfRatio(float ratio);
    // The wall look follows the hit points after each hit, and only then; the chosen set flashes.
    void TakeDamage();
};

}  // namespace Vantor
