// Scenes: named sets of root objects, built by registered builder functions; the kept-across-loads scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Object;
    friend class CloneAccess;
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of an asynchronous load; done after the builder ran.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    Event<> completed;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) the builder of a scene name.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // The registered scene names, sorted.
    static std::vector<std::string> RegisteredNames();

    // Replaces the active scene at the end of this frame (step 11). An unknown name logs an error
    // and loads nothing.
    static void LoadScene(const std::string& name);
    // As LoadScene; progress goes 0 → 0.9 when requested, 1 and done after the builder ran.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds the named scene now, replacing the active one (start-up and tests).
    static bool LoadSceneNow(const std::string& name);

    static Scene& GetActiveScene();
    // The kept-across-loads scene.
    static Scene& DontDestroyScene();
    // The active scene, then the kept-across-loads scene.
    static std::vector<Scene*> LoadedScenes();

    // Fires after a builder ran, with the new active scene.
    static Event<Scene&>& sceneLoaded();

    // Moves a root object (and its subtree) to another scene's roots.
    static void MoveToScene(GameObject* root, Scene& scene);

    // Step 11: performs a requested load.
    static void ProcessPendingLoad();
    // Tests: frees every scene at once (no callbacks), forgets builders when asked.
    static void ResetForTests(bool forgetBuilders);
};

namespace detail {
template <class T>
void CollectOfType(GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto& c : go->components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            if (!includeInactive && c->IsBehaviour() && !static_cast<Behaviour*>(c.get())->enabled()) continue;
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& ch : go->children()) {
        CollectOfType<T>(ch.get(), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace detail

template <class T>
T* FindObjectOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& r : s->roots()) {
            detail::CollectOfType<T>(r.get(), includeInactive, out, true);
            if (!out.empty()) return out.front();
        }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& r : s->roots()) detail::CollectOfType<T>(r.get(), includeInactive, out, false);
    return out;
}

}  // namespace engine
