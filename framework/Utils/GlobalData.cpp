// GlobalData: one kept object per name.
#include "framework/Utils/GlobalData.h"

namespace Orvik {

// Keeps the first object of each name alive across scene loads and destroys a later one whose name
// is taken.
std::map<std::string, engine::Ref<engine::GameObject>>& GlobalData::Cache() {
    static std::map<std::string, engine::Ref<engine::GameObject>> cache;
    return cache;
}

void GlobalData::ClearCacheForTests() { Cache().clear(); }

void GlobalData::Awake() {
    if (done_) return;
    done_ = true;
    engine::GameObject* go = gameObject();
    engine::Object::DontDestroyOnLoad(go);
    auto& cache = Cache();
    // Names alone decide: an entry stays even after its object is gone.
    if (cache.count(go->name())) {
        engine::Object::Destroy(go);
        return;
    }
    cache[go->name()] = go;
}

}  // namespace Orvik
