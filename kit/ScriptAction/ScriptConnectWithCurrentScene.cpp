// ScriptConnectWithCurrentScene: the class-wide current instance, kept by creation and destruction.
#include "kit/ScriptAction/ScriptConnectWithCurrentScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace Tarnel {

namespace {

engine::Ref<ScriptConnectWithCurrentScene>& Current() {
    static engine::Ref<ScriptConnectWithCurrentScene> current;
    static bool hooked = [] {
        // A test reset frees every object: the old world's instance goes with it.
        engine::Engine::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    return current;
}

}  // namespace

ScriptConnectWithCurrentScene* ScriptConnectWithCurrentScene::CurrentConnectWithSceneObj() {
    return Current().Get();
}

void ScriptConnectWithCurrentScene::Awake() {
    Current() = this;
}

void ScriptConnectWithCurrentScene::OnDestroy() {
    if (Current().Get() == this) Current() = nullptr;
}

}  // namespace Tarnel
