// One named sprite atlas of the atlas database.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Orvik::Utils {

struct SpriteAtlasData {
    // The name lookups use (free text, compared exactly).
    std::string name;
    std::shared_ptr<const engine::SpriteAtlas> atlas;
};

}  // namespace Orvik::Utils
