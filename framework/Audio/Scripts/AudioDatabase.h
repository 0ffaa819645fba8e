// AudioDatabase: a data asset holding a list of sound entries.
#pragma once

#include <memory>
#include <vector>

#include "framework/Audio/Scripts/AudioData.h"

namespace Orvik {

class AudioDatabase {
  public:
    using List = std::vector<std::shared_ptr<AudioData>>;
    AudioDatabase() = default;
    // The entries are shared with the audio manager, which stores their sources in them.
    List& Database() { return database; }
    const List& Database() const { return database; }
    // Editor reset: one entry with the defaults.
    void Reset() { database = List{std::make_shared<AudioData>()}; }

  private:
    List database;
};

}  // namespace Orvik
