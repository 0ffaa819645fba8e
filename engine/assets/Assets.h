// Assets by name and type: text, sprites, atlases, skeleton data and JSON data, from the assets folders.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SkeletonData;

// A text file's contents (tables, dialogue, JSON sources).
struct TextAsset {
    std::string name;
    std::string text;
};

// A name is a path relative to an assets folder, with '/' separators and the extension optional
// ("config/ConfigBattle", "art/zombie"). Sprites are also found by their name under "art/" ("zombie",
// "ui/panel"), and as "atlas/sprite" inside an atlas folder. Folders are searched in order:
// Platform::AssetsFolder(), then the build's generated folder (VANTOR_GENERATED_ASSETS: PNGs rendered from
// the SVG sources). Loaded assets are cached by name. A missing asset gives null and the error line
// "Asset not found: " + name + " (" + type + ")". Names with "..", a leading '/' or a backslash are
// refused the same way.
class Assets {
  public:
    static std::shared_ptr<const TextAsset> LoadText(std::string_view name);
    static std::shared_ptr<Sprite> LoadSprite(std::string_view name);
    // A folder holding "atlas.json":
    //   {"pixelsPerUnit": 100, "texture": "sheet.png",
    //    "sprites": [{"name": "a", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t]},
    //                {"name": "b", "file": "b.png"}]}
    // Entries with "rect" cut the texture; entries with "file" are whole images. Without "sprites", every
    // PNG of the folder (in any search folder) is a sprite named by its file stem.
    static std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view name);
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view name);
    // Skeleton data JSON (engine/anim); also found under "skeletons/".
    static std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view name);

    // The file a name resolves to in the first folder that has it, trying `extensions` ("" first).
    static std::optional<std::filesystem::path> Find(std::string_view name,
                                                     const std::vector<std::string>& extensions = {""});
    static std::vector<std::filesystem::path> SearchFolders();
    // A whole file's bytes in one read; nullopt when it cannot be opened or read.
    static std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);
    // Tests: search these folders instead (empty: the defaults). Clears the cache.
    static void SetSearchFolders(std::vector<std::filesystem::path> folders);
    static void ClearCache();
    // Drops the cached assets that nothing outside the cache holds any more (an atlas's sprites
    // count as held while the atlas is), repeating until none is left to drop; returns how many
    // were dropped. Later loads read them again from disk.
    static size_t UnloadUnusedAssets();
};

}  // namespace engine
