// The builder of scene_battle: the battlefield camera and ground, the battle manager, the canvas with its
// popup layer and UI manager, and the scene entry.
#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace Vantor {

// The ground picture of a chapter's look: "battle/ground_chapter{N}" for chapters 1 to 3, else
// chapter 1's.
std::string BattleGroundSprite(int chapter);

// The registered builder of "scene_battle".
void BuildSceneBattle(engine::Scene& scene);

}  // namespace Vantor
