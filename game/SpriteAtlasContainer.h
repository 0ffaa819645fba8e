// A picture atlas with a name cache: each name is asked of the atlas once, misses included.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace Vantor {

class SpriteAtlasContainer {
  public:
    std::shared_ptr<const engine::SpriteAtlas> Atlas;

    // The cached answer for `name`, else the atlas's (stored, also when none). The cache is never
    // cleared, so a name missing at its first request stays missing. Without an atlas: none, not cached.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);

  private:
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> _dctSprCached;
};

}  // namespace Vantor
