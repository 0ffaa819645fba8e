// AtlasDatabase: the authored list of named sprite atlases, in authored order.
#pragma once

#include <vector>

#include "framework/Utils/ResourceManager/SpriteAtlasData.h"

namespace Orvik::Utils {

class AtlasDatabase {
  public:
    std::vector<SpriteAtlasData> database;

    const std::vector<SpriteAtlasData>& Database() const { return database; }
    // Replaces the list with a new empty one.
    void Reset() { database = {}; }
};

}  // namespace Orvik::Utils
