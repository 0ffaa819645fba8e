// TowerListRenderer: a tower drawn by one look per level; the look of the current level takes the
// unit's state, facing and targets.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Battle/Renderer/AttackerRenderer.h"
#include "game/Battle/Renderer/TowerRenderer.h"

namespace Vantor {

class TowerListRenderer : public AttackerRenderer {
  public:
    // Template-set: entry i draws level i + 1.
    std::vector<engine::Ref<TowerRenderer>> _lstRenderers;

    void ChangeState(AttackerUnit::State state) override;
    void ChangeDirection(Direction direction) override;
    void ChangeShotTarget(Unit* target) override;

    // The look of the tower's level; null, with an error line, when the list has none.
    TowerRenderer* GetCurrentRenderer() const;
};

}  // namespace Vantor
