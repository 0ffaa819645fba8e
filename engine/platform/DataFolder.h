// The per-user data folder (saves, settings, analytics, screenshots) and path safety checks for it.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
  public:
    // $XDG_DATA_HOME/vantor (an absolute XDG_DATA_HOME only), else $HOME/.local/share/vantor, unless an
    // override is set. The folder is created on first use; a failure is logged once and the path still
    // returned.
    static std::filesystem::path Path();
    // Replaces the folder (--data-dir, tests); an empty path goes back to the default.
    static void SetOverride(const std::filesystem::path& path);

    // True only for an absolute path strictly below the data folder once symbolic links are resolved, with no
    // ".." component. The folder itself is not inside it: clearing it would take the saves too.
    static bool IsInside(const std::filesystem::path& path);
    // A single file name: not empty, not "." or "..", no "/", "\" or NUL.
    static bool IsSafeFileName(std::string_view name);
};

}  // namespace engine
