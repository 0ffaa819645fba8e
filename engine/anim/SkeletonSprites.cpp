// Sprites of skeleton attachments: provider and cache.
#include "engine/anim/SkeletonSprites.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Resolves attachment names to sprites through one shared provider and cache. A name is looked up
// in the cache, then through the provider or, without one, Assets. Changing the provider empties
// the cache, since its entries came from the old source; an engine reset drops both.
struct State {
    SkeletonSprites::Provider provider;
    std::map<std::string, std::shared_ptr<Sprite>> cache;  // null entries: known missing
};
State& S() {
    static State s;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::AddResetHook([] {
            S().provider = nullptr;
            S().cache.clear();
        });
    }
    return s;
}
}  // namespace

void SkeletonSprites::SetProvider(Provider provider) {
    S().provider = std::move(provider);
    S().cache.clear();
}

std::shared_ptr<Sprite> SkeletonSprites::Get(const std::string& name) {
    auto& s = S();
    // Tests for the entry, not for a non-null sprite, so a remembered miss returns null without
    // another look-up or log line.
    if (auto it = s.cache.find(name); it != s.cache.end()) return it->second;
    // The assets module logs its own miss.
    std::shared_ptr<Sprite> sprite = s.provider ? s.provider(name) : Assets::LoadSprite(name);
    if (!sprite && s.provider) Debug::LogError("Skeleton attachment sprite not found: " + name);
    s.cache[name] = sprite;
    return sprite;
}

void SkeletonSprites::ClearCache() {
    S().cache.clear();
}

}  // namespace engine
