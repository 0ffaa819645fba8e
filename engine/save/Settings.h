// Settings store: small named integers kept in the save database, written through at once.
#pragma once

#include <string>

namespace engine {

// Main thread only. Values are read from the database once (at the first call) and cached.
class Settings {
  public:
    // The stored value of `key`, or `defaultValue` when none is stored (or it does not fit an int).
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Stores `value` under `key`; the write is queued to the database at once.
    static void SetInt(const std::string& key, int value);
    // Returns once every setting set so far is committed.
    static void Save();
};

}  // namespace engine
