// The framework's picture lookup.
#include "framework/Utils/ResourceManager/ResourceManager.h"

#include "engine/platform/Log.h"

namespace Orvik::Utils {

// Looks a sprite up in two steps, first the atlas entry by name and then the sprite inside it, and
// turns each miss into one error line and a null result.
std::shared_ptr<engine::Sprite> ResourceManager::GetSpriteByName(const std::string& atlasName,
                                                                 const std::string& spriteName) const {
    if (!AtlasDatabase) {
        engine::Debug::LogError("ResourceManager has no AtlasDatabase: cannot find atlas " + atlasName);
        return nullptr;
    }
    const SpriteAtlasData* found = nullptr;
    // The first match ends the scan, so a later entry with the same name is not tried, even when
    // the first lacks the sprite.
    for (const SpriteAtlasData& data : AtlasDatabase->Database()) {
        if (data.name == atlasName) {
            found = &data;
            break;
        }
    }
    if (!found) {
        engine::Debug::LogError("Cannot find atlas " + atlasName);
        return nullptr;
    }
    // A matched entry with no atlas set also ends in the sprite error below.
    auto sprite = found->atlas ? found->atlas->GetSprite(spriteName) : nullptr;
    if (!sprite) {
        engine::Debug::LogError("Cannot find sprite " + spriteName + " in atlas " + atlasName);
        return nullptr;
    }
    return sprite;
}

}  // namespace Orvik::Utils
