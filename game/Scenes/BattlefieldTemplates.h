// The battlefield of scene_battle: the shelter with its wall points, the spawn groups around it, the
// enemy container and the scene's battle singletons; and the templates the field is made from (one
// per enemy kind, one shelter look per chapter, the damage number), kept for the program's life.
#pragma once

#include <string>

#include "game/Enums/VantorEnums.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Vantor {

class BattleManager;

// Where the shelter stands; its wall ring spans about 4.2 x 3 world units around it.
inline constexpr float kShelterX = 0;
inline constexpr float kShelterY = 0.4f;

// The skeleton of an enemy kind's look.
std::string EnemySkeletonName(EnemyId id);

// The kept, inactive root every battlefield template lives under (made on first use).
engine::GameObject* BattlefieldTemplatesRoot();

// Makes the templates once and lists them with the resource manager (nothing without one).
void EnsureBattlefieldTemplates();

// Builds the field under `world` and hands its parts to `battle`.
void BuildBattlefield(engine::GameObject* world, BattleManager* battle);

}  // namespace Vantor
