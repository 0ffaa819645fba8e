// The builder of scene_battle: camera, canvas, popup layer, UI manager, alerts and the scene entry.
#pragma once

namespace engine {
class Scene;
}

namespace Vantor {

// The registered builder of "scene_battle".
void BuildSceneBattle(engine::Scene& scene);

}  // namespace Vantor
