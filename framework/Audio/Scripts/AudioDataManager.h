// AudioDataManager: the built-in sound database "AudioDataManager", a list of AudioDatabase assets.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/Audio/Scripts/AudioDatabase.h"

namespace Orvik {

class AudioDataManager {
  public:
    static constexpr const char* AUDIO_DATA_MANAGER_FILE_NAME = "AudioDataManager";

    // The cached database, loaded at the first call from the JSON data asset "AudioDataManager" (also
    // found as "data/AudioDataManager"). Null, with the error "Cannot load audiodatamanager
    // AudioDataManager", when there is none; the next call tries again.
    static std::shared_ptr<AudioDataManager> Instance();
    // Tests and tools: replaces the cached database (null empties the cache).
    static void SetInstance(std::shared_ptr<AudioDataManager> instance);

    // {"database": [{"name": ..., "database": [{"audioName", "type" ("SFX"/"BGM" or 0/1), "audioClip"
    // (a clip asset name), "volume", "priority", "spatialBlend", "isLooping", "playOnAwake"}]}]}.
    // Missing fields keep their defaults; bad values are reported and replaced by the default.
    static std::shared_ptr<AudioDataManager> FromJson(const nlohmann::json& j);

    std::vector<std::shared_ptr<AudioDatabase>>& Database() { return database; }

  private:
    std::vector<std::shared_ptr<AudioDatabase>> database;
};

}  // namespace Orvik
