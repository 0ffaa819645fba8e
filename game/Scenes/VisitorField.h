// The visitor of scene_battle: one object with a human and a car look, inactive between visits.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Vantor {

class BattleManager;
class NPC;

// Builds the visitor under `field` (inactive) and hands it to `battle`.
NPC* BuildVisitor(engine::GameObject* field, BattleManager* battle);

}  // namespace Vantor
