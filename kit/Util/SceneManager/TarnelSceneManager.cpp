// The stages of a scene change behind the loading overlay.
#include "kit/Util/SceneManager/TarnelSceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"

namespace Tarnel {

// Runs each scene change as one coroutine, Process, which ChangeScene starts without awaiting. Two
// flags hold it back: _sceneLoaded, set by the scene-loaded subscription, and _sceneDataLoadded,
// set by Finish. Process clears both at its start, so a Finish call counts only after that. The
// bar goes from 0 through the load's share and the new scene's own reports to 100.
void TarnelSceneManager::Awake() {
    ManualSingletonMono::Awake();
    // An instance that is not the registered one stops here and never subscribes.
    if (Instance() != this) return;
    if (!gameObject()->transform()->parent()) engine::Object::DontDestroyOnLoad(gameObject());
    if (auto* o = _overlayLoading.Get()) o->Hide(true);
    engine::Ref<TarnelSceneManager> self(this);
    _sceneLoadedSub = engine::SceneManager::sceneLoaded().Subscribe([self](engine::Scene&) {
        if (self) self->_sceneLoaded = true;
    });
}

void TarnelSceneManager::OnDestroy() {
    if (_sceneLoadedSub) engine::SceneManager::sceneLoaded().Unsubscribe(_sceneLoadedSub);
    _sceneLoadedSub = {};
    ManualSingletonMono::OnDestroy();
}

void TarnelSceneManager::ChangeScene(std::string scene, std::any p, std::function<void()> cb) {
    if (!engine::SceneManager::IsRegistered(scene)) {
        engine::Debug::LogError("Scene not found: " + scene);
        return;
    }
    // Saved before p replaces the current parameter. _currentScene itself changes only once the
    // new scene has loaded.
    _prevScene = _currentScene;
    _prevParam = _currentParam;
    _currentParam = std::move(p);
    Process(std::move(scene), std::move(cb)).Forget();
}

void TarnelSceneManager::Back() {
    if (_prevScene.empty()) return;
    // The arguments are copied, so ChangeScene can overwrite both fields. After going from A to B,
    // Back leads to A and makes B the previous scene, so a second Back returns to B.
    ChangeScene(_prevScene, _prevParam, {});
}

void TarnelSceneManager::Finish() {
    _sceneDataLoadded = true;
}

void TarnelSceneManager::SetLoadingDataProcess(int percent) {
    if (auto* o = _overlayLoading.Get()) o->SetPercent(percent);
}

void TarnelSceneManager::SetLoadingDataProcess(float value) {
    if (auto* o = _overlayLoading.Get()) o->SetPercent(value);
}

engine::Task<void> TarnelSceneManager::Process(std::string nextScene, std::function<void()> finishCb) {
    // The manager may be destroyed while the coroutine is suspended, so this reference is tested
    // after each wait before members are touched.
    engine::Ref<TarnelSceneManager> self(this);
    OnChangeSceneEvent.Invoke(nextScene, LoadState::Reset);
    // Zero makes FinishLoadingSceneTime return 0 for the length of the change.
    _finishLoadTime = 0;
    _sceneDataLoadded = false;
    _sceneLoaded = false;
    if (auto* o = _overlayLoading.Get()) {
        o->SetPercent(0);
        o->Show(false, nullptr);
    }
    // Equal to the overlay's default fade time; with a longer _tweenDuration, unloading would
    // begin before the screen is covered.
    co_await engine::Delay(0.2);
    if (!self) co_return;

    OnChangeSceneEvent.Invoke(nextScene, LoadState::Unload);
    engine::Assets::UnloadUnusedAssets();  // done when it returns
    co_await engine::NextFrame();
    if (!self) co_return;

    OnChangeSceneEvent.Invoke(nextScene, LoadState::Loading);
    LoadLevel(nextScene);
    while (!_sceneLoaded) {
        // The load fills only its share of the bar: at progress 0.5 with the default share 0.1, it
        // shows 5%.
        if (auto* o = _overlayLoading.Get()) o->SetPercent(GetAsyncProgress(nextScene) * _loadScenePercent);
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    // Set before the event, so Loaded handlers already read the new name from CurrentScene.
    _currentScene = nextScene;
    OnChangeSceneEvent.Invoke(nextScene, LoadState::Loaded);

    while (!_sceneDataLoadded) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    if (auto* o = _overlayLoading.Get()) o->SetPercent(100);
    OnChangeSceneEvent.Invoke(nextScene, LoadState::Finished);
    if (auto* o = _overlayLoading.Get()) o->Hide(false);
    _finishLoadTime = engine::Time::realtimeSinceStartupAsDouble();
    // Runs when the fade-out has been started, not when it has ended.
    if (finishCb) finishCb();
}

void TarnelSceneManager::LoadLevel(const std::string& scene) {
    _asyncOperation = engine::SceneManager::LoadSceneAsync(scene);
}

float TarnelSceneManager::GetAsyncProgress(const std::string& name) const {
    return _asyncOperation ? _asyncOperation->progress : 0.f;
}

float TarnelSceneManager::FinishLoadingSceneTime() const {
    if (_finishLoadTime <= 0) return 0;
    return static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - _finishLoadTime);
}

}  // namespace Tarnel
