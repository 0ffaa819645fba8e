// Settings store on the save database.
#include "engine/save/Settings.h"

#include <limits>

#include "engine/save/SaveStore.h"

namespace engine {

// Passes settings through to the shared save store and narrows its 64-bit values with a range
// check, so a stored 3000000000 yields the default; saving waits for queued commits.
int Settings::GetInt(const std::string& key, int defaultValue) {
    auto v = SaveStore::SettingGet(key);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*v);
}

void Settings::SetInt(const std::string& key, int value) {
    SaveStore::SettingSet(key, value);
}

void Settings::Save() {
    SaveStore::WaitCommitted();
}

}  // namespace engine
