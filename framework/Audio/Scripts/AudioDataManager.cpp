// AudioDataManager: reading the sound database from its JSON data asset.
#include "framework/Audio/Scripts/AudioDataManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"

namespace Orvik {
namespace {

// Builds the sound database from a JSON asset and keeps it in one function-local static that
// Instance and SetInstance share. Instance finds and loads the asset, FromJson walks the outer
// list of databases, and Entry turns each element into an AudioData using the checked readers Unit
// and Flag. A bad field is logged and costs only that field, so one mistake does not lose the rest
// of the data.
std::shared_ptr<AudioDataManager>& Cached() {
    static std::shared_ptr<AudioDataManager> instance;
    return instance;
}

void Bad(const std::string& entry, const char* field) {
    engine::Debug::LogError("AudioDataManager: entry \"" + entry + "\" has a bad " + field);
}

// A missing key gives the default silently and a value of the wrong type gives it with an error. A
// number outside the range is clamped without a report: 1.5 becomes 1 and -0.2 becomes 0.
float Unit(const nlohmann::json& e, const char* key, float def, const std::string& name) {
    auto it = e.find(key);
    if (it == e.end()) return def;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Bad(name, key);
        return def;
    }
    return std::clamp(it->get<float>(), 0.f, 1.f);
}

// Accepts only true or false; a number such as 1 is reported and read as false.
bool Flag(const nlohmann::json& e, const char* key, const std::string& name) {
    auto it = e.find(key);
    if (it == e.end()) return false;
    if (!it->is_boolean()) {
        Bad(name, key);
        return false;
    }
    return it->get<bool>();
}

std::shared_ptr<AudioData> Entry(const nlohmann::json& e) {
    auto a = std::make_shared<AudioData>();
    // The default entry is still returned and added to the list. Its name is empty, and PlaySFX
    // and PlayMusic ignore empty names.
    if (!e.is_object()) {
        engine::Debug::LogError("AudioDataManager: an entry is not an object");
        return a;
    }
    if (auto it = e.find("audioName"); it != e.end() && it->is_string())
        a->audioName = it->get<std::string>();
    // The name is read first because the error messages for the later fields quote it.
    const std::string& n = a->audioName;
    if (auto it = e.find("type"); it != e.end()) {
        if (*it == "SFX" || *it == 0)
            a->type = AudioType::SFX;
        else if (*it == "BGM" || *it == 1)
            a->type = AudioType::BGM;
        else
            Bad(n, "type");
    }
    // An explicit null counts as no clip and is not reported.
    if (auto it = e.find("audioClip"); it != e.end() && !it->is_null()) {
        if (it->is_string())
            a->audioClip = engine::AudioClip::Load(it->get<std::string>());
        else
            Bad(n, "audioClip");
    }
    a->volume = Unit(e, "volume", 1, n);
    a->spatialBlend = Unit(e, "spatialBlend", 0, n);
    if (auto it = e.find("priority"); it != e.end()) {
        // Clamped as a 64-bit value before it is narrowed to int, so 5000000000 becomes 256
        // instead of wrapping. A fraction, even 128.0, is not an integer here and is reported.
        if (it->is_number_integer())
            a->priority = std::clamp(it->get<int64_t>(), int64_t{0}, int64_t{256});
        else
            Bad(n, "priority");
    }
    a->isLooping = Flag(e, "isLooping", n);
    a->playOnAwake = Flag(e, "playOnAwake", n);
    return a;
}

}  // namespace

// Does not return null: a malformed root gives a manager with no databases. The "name" of a
// database is not read.
std::shared_ptr<AudioDataManager> AudioDataManager::FromJson(const nlohmann::json& j) {
    auto m = std::make_shared<AudioDataManager>();
    auto dbs = j.is_object() ? j.find("database") : j.end();
    if (dbs == j.end() || !dbs->is_array()) {
        engine::Debug::LogError("AudioDataManager: \"database\" is not a list");
        return m;
    }
    for (const auto& d : *dbs) {
        auto db = std::make_shared<AudioDatabase>();
        auto entries = d.is_object() ? d.find("database") : d.end();
        // A database without an entry list is reported but still added, empty, so the later ones
        // keep their positions.
        if (entries != d.end() && entries->is_array())
            for (const auto& e : *entries) db->Database().push_back(Entry(e));
        else
            engine::Debug::LogError("AudioDataManager: a database has no entry list");
        m->database.push_back(std::move(db));
    }
    return m;
}

std::shared_ptr<AudioDataManager> AudioDataManager::Instance() {
    auto& cached = Cached();
    if (cached) return cached;
    std::string name = AUDIO_DATA_MANAGER_FILE_NAME;
    // The bare name wins; the "data/" path is tried only when that is not found.
    if (!engine::Assets::Find(name, {".json"})) name = "data/" + name;
    std::shared_ptr<const nlohmann::json> j;
    if (engine::Assets::Find(name, {".json"})) j = engine::Assets::LoadJson(name);
    if (!j) {
        engine::Debug::LogError(std::string("Cannot load audiodatamanager ") + AUDIO_DATA_MANAGER_FILE_NAME);
        // Nothing is cached on this path, which is why a later call can try again.
        return nullptr;
    }
    cached = FromJson(*j);
    return cached;
}

// Callers that still hold the previous database keep it alive through their own shared pointer.
void AudioDataManager::SetInstance(std::shared_ptr<AudioDataManager> instance) {
    Cached() = std::move(instance);
}

}  // namespace Orvik
