// Scene registry, end-of-frame loads and the kept-across-loads scene.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Keeps scene builders by name, one active scene and one kept scene that loads leave alone, all in
// a single lazily created state. Load requests only record a name; ProcessPendingLoad later hands
// it to LoadSceneNow, which destroys the old roots, runs the builder on a fresh scene, completes
// waiting operations and then raises the loaded event. Scenes own their roots through unique_ptr,
// so moving a root between scenes transfers that ownership.
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
    std::optional<std::string> pending;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps;
    Event<Scene&> loaded;
};

// Never freed: scene objects are not torn down by static destructors at exit.
SceneState& SS() {
    static auto* s = new SceneState();
    return *s;
}

}  // namespace

Scene::~Scene() {
    // Frees the objects without callbacks (the load or reset ran the destroy sequence first).
    while (!roots_.empty()) {
        // Taken out of the vector before it is freed, so anything its destruction does with roots_
        // meets a vector that no longer holds it.
        std::unique_ptr<GameObject> last = std::move(roots_.back());
        roots_.pop_back();
        last.reset();
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void SceneManager::Register(const std::string& name, Builder builder) { SS().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return SS().builders.count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : SS().builders) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    // Only one name is held: requesting A and then B before the load is processed loads just B.
    SS().pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    op->progress = 0.9f;
    SS().pending = name;
    // Operations are not tied to a name; the next successful load completes them all, even if a
    // later request replaced this one.
    SS().pendingOps.push_back(op);
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto& s = SS();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return false;
    }
    // Destroy sequence of the old scene's roots, then free it. Objects made during the teardown
    // (an OnDestroy leaving an effect) join the old scene and go through the sequence in the next
    // round; a teardown that keeps spawning is cut off after kTeardownRounds.
    constexpr int kTeardownRounds = 64;
    for (int round = 0; !s.active->roots().empty(); ++round) {
        if (round == kTeardownRounds) {
            Debug::LogError("Scene '" + s.active->name() + "' kept creating objects while unloading; " +
                            std::to_string(s.active->roots().size()) + " freed without OnDestroy.");
            break;
        }
        // A snapshot, because destroying roots changes the scene's own list; a root destroyed
        // along with an earlier one is skipped by the null test.
        std::vector<Ref<GameObject>> roots;
        for (auto& r : s.active->roots()) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (GameObject* g = r.Get()) Engine::DestroyNow(g);
    }
    s.active->loaded_ = false;
    // Active before its builder runs, so GetActiveScene inside the builder returns the new scene.
    // The assignment also frees the old one, with any roots left after the cut-off.
    s.active = std::make_unique<Scene>(name);
    // A copy, so a builder that registers its own name again does not replace the function being
    // run.
    Builder builder = it->second;
    Engine::Guard("scene builder", [&] { builder(*s.active); });
    // Moved out first: a completion handler that calls LoadSceneAsync then queues for the next
    // load instead of growing the list being iterated.
    auto ops = std::move(s.pendingOps);
    s.pendingOps.clear();
    for (auto& op : ops) {
        op->progress = 1;
        op->isDone = true;
        op->completed.Invoke();
    }
    s.loaded.Invoke(*s.active);
    return true;
}

Scene& SceneManager::GetActiveScene() { return *SS().active; }
Scene& SceneManager::DontDestroyScene() { return *SS().kept; }

std::vector<Scene*> SceneManager::LoadedScenes() { return {SS().active.get(), SS().kept.get()}; }

Event<Scene&>& SceneManager::sceneLoaded() { return SS().loaded; }

void SceneManager::MoveToScene(GameObject* root, Scene& scene) {
    Scene* from = root->scene();
    // Only roots can move, since a child is not in any roots_ list.
    if (!from || from == &scene || root->parent()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    // Ownership must leave the slot before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->roots_.erase(it);
    root->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(owned));
}

void SceneManager::ProcessPendingLoad() {
    auto& s = SS();
    if (!s.pending) return;
    std::string name = *s.pending;
    // Cleared before loading, so a LoadScene call made during teardown or by the builder stays
    // pending for the next pass.
    s.pending.reset();
    LoadSceneNow(name);
}

void SceneManager::ResetForTests(bool forgetBuilders) {
    auto& s = SS();
    s.active = std::make_unique<Scene>("");
    s.kept = std::make_unique<Scene>("DontDestroyOnLoad");
    s.pending.reset();
    // Dropped without completing: their isDone stays false and completed is not invoked.
    s.pendingOps.clear();
    s.loaded.Clear();
    if (forgetBuilders) s.builders.clear();
}

}  // namespace engine
