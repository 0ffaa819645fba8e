// Data folder location, creation and the "inside the data folder" checks.
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FolderState {
    // Guards both paths below; Path and SetOverride hold it for their whole body.
    std::mutex mutex;
    fs::path override;
    fs::path created;  // the last folder made sure of
};

FolderState& State() {
    // Built on the first call, so it is ready even when another static initializer asks for the
    // folder.
    static FolderState state;
    return state;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : tmp;
}

fs::path DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "vantor";
    return HomeFolder() / ".local" / "share" / "vantor";
}

// Compares whole components, so a name such as "a..b" passes.
bool HasDotDot(const fs::path& p) {
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

}  // namespace

fs::path DataFolder::Path() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    fs::path folder = s.override.empty() ? DefaultFolder() : s.override;
    if (folder != s.created) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) Debug::LogError("Cannot create the data folder " + folder.string() + ": " + ec.message());
        // Recorded even after a failure, so the error is logged once for this folder and not on
        // every call.
        s.created = folder;
    }
    return folder;
}

void DataFolder::SetOverride(const fs::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    // Made absolute now, so a later change of working directory does not move the folder. An empty
    // path stays empty, which Path reads as no override.
    fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, ec);
    s.override = ec ? path.lexically_normal() : absolute.lexically_normal();
}

bool DataFolder::IsInside(const fs::path& path) {
    if (path.empty() || !path.is_absolute() || HasDotDot(path)) return false;
    std::error_code ec;
    // Path takes the lock itself, so it must not be held here. weakly_canonical resolves the part
    // that exists, so a target not yet created can be checked too.
    fs::path root = fs::weakly_canonical(Path(), ec);
    if (ec) return false;
    fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    // Component-wise: "/data/vantor2" is not inside "/data/vantor".
    fs::path rel = target.lexically_relative(root);
    // Empty means no relative path exists, and "." is the folder itself. For "/data/vantor2" the
    // result is "../vantor2", which the last test refuses.
    if (rel.empty() || rel == ".") return false;
    return *rel.begin() != "..";
}

bool DataFolder::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length of 3 keeps the NUL in the search set; a plain literal would end before
    // it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
