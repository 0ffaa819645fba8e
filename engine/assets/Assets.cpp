// Asset lookup across the assets folders, per-type loaders and the name cache.
#include "engine/assets/Assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/anim/SkeletonData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Turns asset names into files and the files into shared objects, with one cache per asset type. A
// load checks its cache, resolves the name through Find, reads or decodes the file and stores the
// result under the name as it was given. Failed loads return null and are not stored, so a later
// call tries the disk and logs again. LoadSprite builds on LoadAtlas when no image file matches,
// so one sprite can be held by both the sprite cache and an atlas. The caches have no locking of
// their own.
struct State {
    std::vector<fs::path> folders;  // override; empty: defaults
    std::map<std::string, std::shared_ptr<const TextAsset>> texts;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlases;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> jsons;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons;
};

// Allocated once and not deleted, so the caches are not torn down during static destruction, when
// other globals they depend on may already be gone.
State& S() {
    static auto* s = new State;
    return *s;
}

// Checks the name one '/'-separated segment at a time, so only a segment that is exactly ".." is
// refused: "a/../b" fails while "a..b" passes. Empty names and names with an embedded null
// character fail too.
bool SafeName(std::string_view n) {
    if (n.empty() || n.front() == '/' || n.find('\\') != std::string_view::npos) return false;
    size_t i = 0;
    while (i <= n.size()) {
        size_t j = n.find('/', i);
        if (j == std::string_view::npos) j = n.size();
        if (n.substr(i, j - i) == "..") return false;
        i = j + 1;
    }
    return n.find('\0') == std::string_view::npos;
}

void Missing(std::string_view name, const char* type) {
    Debug::LogError("Asset not found: " + std::string(name) + " (" + type + ")");
}

std::optional<std::string> ReadFile(const fs::path& p) {
    return Assets::ReadFileBytes(p);
}

// Falls back to def as a whole unless j is an array of exactly two numbers; a half-valid pair is
// not mixed with the default.
Vector2 Vec2(const nlohmann::json& j, Vector2 def) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return def;
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

std::vector<fs::path> Assets::SearchFolders() {
    // An override replaces the defaults rather than adding to them.
    if (!S().folders.empty()) return S().folders;
    std::vector<fs::path> out{Platform::AssetsFolder()};
#ifdef VANTOR_GENERATED_ASSETS
    out.emplace_back(VANTOR_GENERATED_ASSETS);
#endif
    return out;
}

void Assets::SetSearchFolders(std::vector<fs::path> folders) {
    S().folders = std::move(folders);
    // Cached entries are keyed by name alone, so without this a name would keep giving the asset
    // found in the previous folders.
    ClearCache();
}

void Assets::ClearCache() {
    State& s = S();
    s.texts.clear();
    s.sprites.clear();
    s.atlases.clear();
    s.jsons.clear();
    s.skeletons.clear();
}

std::optional<std::string> Assets::ReadFileBytes(const fs::path& path) {
    // Opening at the end makes tellg report the size, so the buffer is allocated once; seekg then
    // goes back to the start before reading. An empty file gives an empty string, not nullopt.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<fs::path> Assets::Find(std::string_view name, const std::vector<std::string>& extensions) {
    if (!SafeName(name)) return std::nullopt;
    std::error_code ec;
    // Folders are the outer loop, so an earlier folder wins whatever the extension. For "a" with
    // {"", ".png"} the order is first/a, first/a.png, second/a, second/a.png.
    for (const fs::path& folder : SearchFolders())
        for (const std::string& ext : extensions) {
            fs::path p = folder / (std::string(name) + ext);
            // The error_code overload makes an unreadable path count as no match instead of
            // throwing.
            if (fs::is_regular_file(p, ec)) return p;
        }
    return std::nullopt;
}

std::shared_ptr<const TextAsset> Assets::LoadText(std::string_view name) {
    std::string key(name);
    auto& cache = S().texts;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto path = Find(name, {"", ".txt", ".json", ".csv", ".bytes"});
    std::optional<std::string> text;
    if (path) text = ReadFile(*path);
    if (!text) {
        Missing(name, "text");
        return nullptr;
    }
    // The asset's name is the file stem of the requested name, so "config/table.csv" gives
    // "table".
    auto asset =
        std::make_shared<const TextAsset>(TextAsset{fs::path(key).stem().string(), std::move(*text)});
    cache[key] = asset;
    return asset;
}

std::shared_ptr<const nlohmann::json> Assets::LoadJson(std::string_view name) {
    std::string key(name);
    auto& cache = S().jsons;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto path = Find(name, {"", ".json"});
    std::optional<std::string> text;
    if (path) text = ReadFile(*path);
    if (!text) {
        Missing(name, "json");
        return nullptr;
    }
    // With exceptions turned off, bad input gives a discarded value, which has to be tested before
    // use.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogError("Asset is not valid JSON: " + key);
        return nullptr;
    }
    auto asset = std::make_shared<const nlohmann::json>(std::move(j));
    cache[key] = asset;
    return asset;
}

std::shared_ptr<const SkeletonData> Assets::LoadSkeletonData(std::string_view name) {
    std::string key(name);
    auto& cache = S().skeletons;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto path = Find(name, {"", ".json"});
    // The original name is checked again because the prefix would hide a leading slash: "/x"
    // becomes "skeletons//x", which Find accepts.
    if (!path && SafeName(name)) path = Find("skeletons/" + key, {"", ".json"});
    std::optional<std::string> text;
    if (path) text = ReadFile(*path);
    if (!text) {
        Missing(name, "skeleton");
        return nullptr;
    }
    auto data = SkeletonData::Parse(*text, key);
    if (data) cache[key] = data;
    return data;
}

std::shared_ptr<const SpriteAtlas> Assets::LoadAtlas(std::string_view name) {
    std::string key(name);
    auto& cache = S().atlases;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto manifestPath = SafeName(name) ? Find(key + "/atlas.json") : std::nullopt;
    std::optional<std::string> text;
    if (manifestPath) text = ReadFile(*manifestPath);
    if (!text) {
        Missing(name, "atlas");
        return nullptr;
    }
    nlohmann::json m = nlohmann::json::parse(*text, nullptr, false);
    if (m.is_discarded() || !m.is_object()) {
        Debug::LogError("Atlas manifest is not a JSON object: " + key);
        return nullptr;
    }
    // Named after the last path component: "ui/icons" gives an atlas called "icons".
    auto atlas = std::make_shared<SpriteAtlas>(fs::path(key).filename().string());
    float ppu = m.value("pixelsPerUnit", 100.f);
    std::shared_ptr<Texture> sheet;
    if (m.contains("texture") && m["texture"].is_string()) {
        auto p = Find(key + "/" + m["texture"].get<std::string>());
        if (p) sheet = Texture::LoadFile(*p, true);
        // A missing sheet does not end the load: entries with their own file still work, while
        // entries that need the sheet are reported one by one below.
        if (!sheet)
            Debug::LogError("Atlas " + key + ": texture not found: " + m["texture"].get<std::string>());
    }
    if (m.contains("sprites") && m["sprites"].is_array()) {
        for (const auto& e : m["sprites"]) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                Debug::LogError("Atlas " + key + ": a sprite entry without a name is skipped");
                continue;
            }
            std::string sname = e["name"].get<std::string>();
            // Pivots default to the centre of the sprite, and a malformed pivot is treated like an
            // absent one.
            Vector2 pivot = Vec2(e.value("pivot", nlohmann::json()), {0.5f, 0.5f});
            Vector4 border{};
            if (auto b = e.value("border", nlohmann::json()); b.is_array() && b.size() == 4)
                border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
            if (e.contains("file") && e["file"].is_string()) {
                auto p = Find(key + "/" + e["file"].get<std::string>());
                auto tex = p ? Texture::LoadFile(*p, true) : nullptr;
                if (!tex) {
                    Debug::LogError("Atlas " + key +
                                    ": sprite file not found: " + e["file"].get<std::string>());
                    continue;
                }
                // The empty rect stands for the whole image, and an entry's own pixelsPerUnit
                // overrides the manifest's value.
                atlas->Add(std::make_shared<Sprite>(sname, tex, Rect{}, pivot, e.value("pixelsPerUnit", ppu),
                                                    border));
            } else if (auto r = e.value("rect", nlohmann::json()); r.is_array() && r.size() == 4 && sheet) {
                Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
                // A rect may touch the sheet's edge but not cross it. On a sheet 64 wide, x 56
                // with width 8 ends at 64 and is kept; x 60 with width 8 ends at 68 and is
                // skipped.
                if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
                    rect.xMax() > sheet->width() || rect.yMax() > sheet->height()) {
                    Debug::LogError("Atlas " + key + ": sprite " + sname + " lies outside its texture");
                    continue;
                }
                atlas->Add(std::make_shared<Sprite>(sname, sheet, rect, pivot, e.value("pixelsPerUnit", ppu),
                                                    border));
            } else {
                Debug::LogError("Atlas " + key + ": sprite " + sname + " has neither a file nor a rect");
            }
        }
    } else {
        // Every PNG of the folder, in every search folder (sources and generated art).
        std::set<std::string> seen;
        std::error_code ec;
        for (const fs::path& folder : SearchFolders()) {
            fs::path dir = folder / key;
            if (!fs::is_directory(dir, ec)) continue;
            std::vector<fs::path> files;
            for (auto& entry : fs::directory_iterator(dir, ec))
                if (entry.path().extension() == ".png") files.push_back(entry.path());
            // Directory iteration has no defined order, so sorting keeps the order in which
            // sprites are added the same on every machine.
            std::sort(files.begin(), files.end());
            for (auto& f : files) {
                std::string stem = f.stem().string();
                // The first folder that has a stem wins, so a source PNG hides a generated one of
                // the same name.
                if (!seen.insert(stem).second) continue;
                if (auto tex = Texture::LoadFile(f, true))
                    atlas->Add(std::make_shared<Sprite>(stem, tex, Rect{}, Vector2{0.5f, 0.5f}, ppu));
            }
        }
    }
    // Stored even when some entries were skipped, so their errors are not repeated until the atlas
    // is dropped from the cache.
    cache[key] = atlas;
    return atlas;
}

// Tries an image file under the plain name, then under "art/", and only when neither exists reads
// the last segment as a sprite inside an atlas folder. An image that is found but cannot be
// decoded does not fall through to the atlas.
std::shared_ptr<Sprite> Assets::LoadSprite(std::string_view name) {
    std::string key(name);
    auto& cache = S().sprites;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    if (SafeName(name)) {
        std::optional<fs::path> path = Find(key, {"", ".png"});
        if (!path) path = Find("art/" + key, {"", ".png"});
        if (path) {
            if (auto tex = Texture::LoadFile(*path, true))
                sprite = std::make_shared<Sprite>(fs::path(key).stem().string(), tex);
        } else if (size_t slash = key.rfind('/'); slash != std::string::npos) {
            std::string folder = key.substr(0, slash);
            // The plain folder has precedence over the one under "art/". For "ui/panel", folder
            // becomes "art/ui" only if "ui" has no atlas.json and "art/ui" has one.
            if (!Find(folder + "/atlas.json") && Find("art/" + folder + "/atlas.json"))
                folder = "art/" + folder;
            if (Find(folder + "/atlas.json")) {
                if (auto atlas = LoadAtlas(folder)) sprite = atlas->GetSprite(key.substr(slash + 1));
            }
        }
    }
    if (!sprite) {
        Missing(name, "sprite");
        return nullptr;
    }
    cache[key] = sprite;
    return sprite;
}

namespace {
// A use count of 1 means the cache holds the last reference. erase returns the next iterator, so
// the loop advances by hand only when it keeps an entry.
template <class Map>
size_t DropUnused(Map& cache) {
    size_t n = 0;
    for (auto it = cache.begin(); it != cache.end();)
        if (it->second.use_count() == 1) {
            it = cache.erase(it);
            ++n;
        } else {
            ++it;
        }
    return n;
}
}  // namespace

// Repeats until a round drops nothing, because one drop can free another. A sprite loaded through
// an atlas has two owners, the atlas and the sprite cache; once the atlas goes its count falls to
// 1, so the sprite goes too and the total is 2.
size_t Assets::UnloadUnusedAssets() {
    State& s = S();
    size_t total = 0;
    for (;;) {
        // Atlases first: dropping one releases its sprites for the next round.
        const size_t n = DropUnused(s.atlases) + DropUnused(s.sprites) + DropUnused(s.texts) +
                         DropUnused(s.jsons) + DropUnused(s.skeletons);
        if (n == 0) return total;
        total += n;
    }
}

}  // namespace engine
