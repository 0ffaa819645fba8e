// FileIOUtils: clearing folders inside the data folder and finding a file below a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Tarnel {

// A scene component with static operations only. The clearing operations act only on a folder strictly
// inside the application's data folder (a path with "..", one whose links lead out, or an absolute path
// elsewhere is refused with an error line), never follow links (a link is deleted, not what it names),
// and stop at the first error with an error line, leaving what was already deleted deleted.
class FileIOUtils : public engine::Behaviour {
  public:
    // Deletes every file directly in the folder, then every sub-folder with its content; the folder
    // stays. A missing folder: nothing. False when refused or stopped by an error.
    static bool ClearDirectory(const std::filesystem::path& path);
    // Deletes every file directly in the folder; sub-folders stay. A missing folder: nothing.
    static bool ClearFileInTopDirectory(const std::filesystem::path& path);
    // The first file below `path` (sub-folders included, links to folders not followed), in listing
    // order, that matches `searchPattern` ('*' any run, '?' one character) and whose name equals
    // `fileName` exactly; none for a missing folder or no such file.
    static std::optional<std::filesystem::path> FindFileInDirectory(const std::filesystem::path& path,
                                                                    std::string_view searchPattern,
                                                                    std::string_view fileName);

    // The file-name wildcard test used by FindFileInDirectory.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace Tarnel
