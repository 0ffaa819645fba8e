// SceneBattle: the entry component of scene_battle: reports gameplay started and opens "Battle".
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

// One per scene_battle; no fields. Relies on the tables and player data loaded by scene_main.
class SceneBattle : public engine::Behaviour {
  public:
    SceneBattle() = default;
    SceneBattle(const SceneBattle&) = default;

    void Start() override;
};

}  // namespace Vantor
