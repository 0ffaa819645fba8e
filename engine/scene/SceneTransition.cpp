// SceneTransition: the circle-mask transition that wraps the game's scene loads.
#include "engine/scene/SceneTransition.h"

#include "engine/scene/Scene.h"

namespace engine {

void SceneTransition::LoadScene(const std::string& name, float) { SceneManager::LoadScene(name); }

bool SceneTransition::IsRunning() { return false; }

}  // namespace engine
