// ScriptConnectWithCurrentScene: the current scene's connection point for scripted actions.
#pragma once

#include "engine/core/Component.h"

namespace Tarnel {

// Scenes derive their own to offer what their actions need; the library only keeps track of the
// current one.
class ScriptConnectWithCurrentScene : public engine::Behaviour {
  public:
    ScriptConnectWithCurrentScene() = default;
    ScriptConnectWithCurrentScene(const ScriptConnectWithCurrentScene&) = default;

    // The instance of the current scene, or null.
    static ScriptConnectWithCurrentScene* CurrentConnectWithSceneObj();

    // Creation step: becomes the current instance, replacing any other.
    void Awake() override;
    // Destruction step: clears the current instance only when it is this one.
    void OnDestroy() override;
};

}  // namespace Tarnel
