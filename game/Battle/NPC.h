// NPC: the shelter's visitor, reused for every visit: a skinned human or the car, walking straight to a
// place with its run and rest animations, the human mirrored by its facing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/Battle/Renderer/NPCRenderer.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class NPC : public engine::Behaviour {
  public:
    NPC() = default;
    NPC(const NPC&) = default;

    // Template-set.
    engine::Ref<NPCRenderer>
        _humanRenderer;  // one skeleton, a skin "NPC_<id>" per visitor, drawn facing left
    engine::Ref<NPCRenderer> _carRenderer;
    float _speed = 1.6f;  // units per second of physics step: the walk moves _speed x fixed step a frame

    // Chooses and shows the look of `npcId`: the car, or the human in the skin "NPC_" + the id's name.
    // The position is left where it is.
    void SetupNPC(NPCId npcId);
    // Walks straight to `target`, once a frame by _speed x the physics step (never past it), until
    // within 0.01; plays the walk looped, then the rest looped. A change of direction turns the human
    // and, toward the top of the screen, gives the car its animations seen from behind. Completes at
    // once (both animations played) when already there; stops if the visitor is destroyed.
    engine::Task<void> MoveToTarget(engine::Vector3 target);
    // Left facings show the look in use as drawn, right facings mirror it.
    void ChangeDirection(Direction direction);

    NPCId GetNPCId() const { return _npcId; }
    Direction GetDirection() const { return _direction; }
    NPCRenderer* CurRenderer() const { return _curRenderer.Get(); }

    static constexpr const char* kAnimRun = "run";
    static constexpr const char* kAnimIdle = "idle";
    static constexpr const char* kAnimRunCarBack = "run_back";
    static constexpr const char* kAnimIdleCarBack = "idle_back";

  private:
    Direction _direction = Direction::FrontLeft;
    engine::Ref<NPCRenderer> _curRenderer;
    NPCId _npcId = NPCId::Car;
};

}  // namespace Vantor
