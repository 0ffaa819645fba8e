// Changes scenes behind the loading overlay: fade in, release unused assets, load the next scene
// while the bar shows the load, wait for the new scene's own data, fill the bar, fade out, call back.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/Enum.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "kit/Util/OverlayLoading/TarnelOverlayLoading.h"

namespace Tarnel {

// Stage of a scene change, raised in this order, once each.
#define TARNEL_MEMBERS_LoadState(X) \
    X(None, 0) X(Reset, 1) X(Unload, 2) X(Loading, 3) X(Loaded, 4) X(Finished, 5)
VANTOR_ENUM(LoadState, int, TARNEL_MEMBERS_LoadState)

// Lives on a root object that survives scene loads (it is kept across loads at creation), with its
// overlay below it. Main thread only.
class TarnelSceneManager : public Orvik::ManualSingletonMono<TarnelSceneManager> {
  public:
    using EventCallback = engine::Event<const std::string&, LoadState>;

    TarnelSceneManager() = default;
    TarnelSceneManager(const TarnelSceneManager&) = default;

    engine::Ref<TarnelOverlayLoading> _overlayLoading;
    float _loadScenePercent = 0.1f;
    std::string _prevScene;
    std::any _prevParam;
    std::string _currentScene;
    std::any _currentParam;
    bool _sceneDataLoadded = false;
    bool _sceneLoaded = false;
    double _finishLoadTime = 0;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    EventCallback OnChangeSceneEvent;

    // Registers, keeps its object across loads, hides the overlay at once and listens for loaded scenes.
    void Awake() override;
    void OnDestroy() override;

    // Remembers the current scene and parameter as the previous ones, hands p to the next scene
    // and starts the change; cb runs at the very end. A scene name that is not registered logs
    // "Scene not found: " + name and changes nothing.
    void ChangeScene(std::string scene, std::any p = {}, std::function<void()> cb = {});
    // Back to the previous scene with its parameter; nothing before any change.
    void Back();
    // Called by the new scene when its own data is ready.
    void Finish();
    // Moves the bar while the new scene loads its data: a whole percent, or a fraction.
    void SetLoadingDataProcess(int percent);
    void SetLoadingDataProcess(float value);

    // The change itself (started, not awaited). A failure inside ends it, reported as an unhandled
    // task error; the overlay then stays up. A scene that never calls Finish leaves it waiting.
    virtual engine::Task<void> Process(std::string nextScene, std::function<void()> finishCb);
    // Starts loading the scene by name, replacing the current one.
    virtual void LoadLevel(const std::string& scene);
    // Progress of the running load, 0 to 1 (0 when none).
    virtual float GetAsyncProgress(const std::string& name) const;

    const std::any& Param() const { return _currentParam; }
    void SetParam(std::any p) { _currentParam = std::move(p); }
    const std::string& CurrentScene() const { return _currentScene; }
    void SetCurrentScene(std::string s) { _currentScene = std::move(s); }
    const std::string& PrevScene() const { return _prevScene; }
    TarnelOverlayLoading* OverlayLoading() const { return _overlayLoading.Get(); }
    // Seconds of real time since the last change ended; 0 before any and during a change.
    float FinishLoadingSceneTime() const;

  private:
    engine::Subscription _sceneLoadedSub;
};

}  // namespace Tarnel
