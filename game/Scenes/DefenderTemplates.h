// The defenders of scene_battle and the templates they are made from: the hero, the tower and survivor
// places, and the projectiles and explosions with their managers. Each builds its templates once (kept
// under the battlefield's template root) and places its part under `field`.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Vantor {

class BattleManager;

void BuildHeroField(engine::GameObject* field, BattleManager* battle);
void BuildTowerAndSurvivorField(engine::GameObject* field, BattleManager* battle);
void BuildProjectileField(engine::GameObject* field);

}  // namespace Vantor
