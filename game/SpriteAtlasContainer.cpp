// Cached lookups of the common atlas.
#include "game/SpriteAtlasContainer.h"

namespace Vantor {

std::shared_ptr<engine::Sprite> SpriteAtlasContainer::GetSprite(const std::string& name) {
    if (auto it = _dctSprCached.find(name); it != _dctSprCached.end()) return it->second;
    if (!Atlas) return nullptr;
    auto sprite = Atlas->GetSprite(name);
    _dctSprCached.emplace(name, sprite);
    return sprite;
}

}  // namespace Vantor
