// ShelterRenderer: picks the wall set of the shelter's hit points and flashes it.
#include "game/Battle/Renderer/ShelterRenderer.h"

#include <cmath>

#include "game/Battle/Renderer/MainTowerRenderer.h"
#include "game/Battle/Renderer/ShelterWallRenderer.h"
#include "game/Battle/Shelter.h"

namespace Vantor {

// The damage stage is never stored: GetRenderer works it out from the shelter's hit points on each
// call. TakeDamage goes through it, so the right set is shown before it flashes.
int32_t ShelterRenderer::StageOfRatio(float ratio) {
    // A NaN fails every comparison below and would end as stage 3. The bounds belong to the worse
    // stage: 0.75 gives 1, 0.25 gives 2 and 0 gives 3.
    if (!std::isfinite(ratio)) return 0;
    if (ratio > 0.75f) return 0;
    if (ratio > 0.25f) return 1;
    if (ratio > 0) return 2;
    return 3;
}

MainTowerRenderer* ShelterRenderer::MainTowerRenderer() const {
    return _mainTowerRenderer.Get();
}

ShelterWallRenderer* ShelterRenderer::GetRenderer() {
    const Shelter* shelter = _shelter.Get();
    const int32_t stage = shelter ? StageOfRatio(shelter->GetHpRatio()) : 0;
    // The list may be shorter than four sets, and an entry within it may still be null, so both
    // are tested.
    if (stage >= static_cast<int32_t>(_lstRenderers.size())) return nullptr;
    ShelterWallRenderer* set = _lstRenderers[static_cast<size_t>(stage)].Get();
    if (set) set->Show();
    return set;
}

void ShelterRenderer::TakeDamage() {
    if (ShelterWallRenderer* set = GetRenderer()) set->TakeDamage();
}

}  // namespace Vantor
