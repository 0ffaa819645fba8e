// Orvik::Utils::ResourceManager: the framework's picture lookup by atlas name and picture name.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "framework/Utils/ResourceManager/AtlasDatabase.h"

namespace Orvik::Utils {

class ResourceManager : public ManualSingletonMono<ResourceManager> {
  public:
    // The database searched; set when the scene is built.
    std::shared_ptr<::Orvik::Utils::AtlasDatabase> AtlasDatabase;

    // The picture of the first atlas entry whose name equals `atlasName` exactly, as that atlas gives it;
    // nothing is cached. Null with "Cannot find atlas " + atlasName, or "Cannot find sprite " +
    // spriteName + " in atlas " + atlasName.
    std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& atlasName,
                                                    const std::string& spriteName) const;
};

}  // namespace Orvik::Utils
