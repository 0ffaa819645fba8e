// FileSaving: whole-file text save and load in the application's data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Tarnel {

// Paths are relative to the data folder, or absolute inside it; a path that leaves it (a ".."
// component, a link out, an absolute path elsewhere) is refused with an error line.
class FileSaving {
  public:
    // Writes `txt` (UTF-8) as the whole file, in UTF-16 little-endian with a byte-order mark. False with
    // an error line when the path is refused or the file cannot be written.
    static bool Save(const std::filesystem::path& path, const std::string& txt);
    // The whole text (as UTF-8), the encoding taken from the byte-order mark (UTF-8 without one); none
    // for a missing file, and none with an error line for a refused path or a file that cannot be read.
    static std::optional<std::string> Load(const std::filesystem::path& path);

    // The absolute path inside the data folder, or none with an error line naming `what`.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& path, const char* what);
};

}  // namespace Tarnel
