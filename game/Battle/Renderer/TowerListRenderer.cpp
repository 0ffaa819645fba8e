// TowerListRenderer: forwards to the look of the tower's level.
#include "game/Battle/Renderer/TowerListRenderer.h"

#include "engine/platform/Log.h"
#include "game/Battle/Tower.h"

namespace Vantor {

// Each call goes to the look picked from the tower's level at that moment, so a new level needs no
// switch here; with no look the call is dropped.
void TowerListRenderer::ChangeState(AttackerUnit::State state) {
    if (TowerRenderer* look = GetCurrentRenderer()) look->ChangeState(state);
}

void TowerListRenderer::ChangeDirection(Direction direction) {
    if (TowerRenderer* look = GetCurrentRenderer()) look->ChangeDirection(direction);
}

void TowerListRenderer::ChangeShotTarget(Unit* target) {
    if (TowerRenderer* look = GetCurrentRenderer()) look->ChangeShotTarget(target);
}

TowerRenderer* TowerListRenderer::GetCurrentRenderer() const {
    const auto* tower = dynamic_cast<const Tower*>(_unit.Get());
    // Levels count from 1 and entries from 0; a unit that is not a tower uses entry 0. With two
    // entries, level 3 gives index 2, which is out of range and is logged as level 3. A null entry
    // within range is returned without an error line.
    const int32_t index = tower ? tower->Level() - 1 : 0;
    if (index < 0 || index >= static_cast<int32_t>(_lstRenderers.size())) {
        engine::Debug::LogError("No tower look for level " + std::to_string(index + 1));
        return nullptr;
    }
    return _lstRenderers[index].Get();
}

}  // namespace Vantor
