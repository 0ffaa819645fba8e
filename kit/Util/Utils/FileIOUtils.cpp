// Folder clearing inside the data folder, and the file search.
#include "kit/Util/Utils/FileIOUtils.h"

#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace Tarnel {
namespace {

namespace fs = std::filesystem;

// The folder to clear, or none: refused (with an error line) or missing (quietly).
std::optional<fs::path> FolderToClear(const fs::path& path, const char* what, bool& refused) {
    // Tells the two empty results apart: Clear reports a refusal as false, but a missing folder as
    // success.
    refused = false;
    if (!engine::DataFolder::IsInside(path)) {
        engine::Debug::LogError(std::string(what) + " refused \"" + path.string() +
                                "\": only folders inside the data folder can be cleared");
        refused = true;
        return std::nullopt;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a path that is itself a link to a folder counts as
    // missing and is left alone.
    if (!fs::is_directory(fs::symlink_status(path, ec))) return std::nullopt;
    return path;
}

// Lists the whole folder before deleting, because whether a running directory iterator notices
// removed entries is unspecified.
bool Clear(const fs::path& path, bool folders, const char* what) {
    bool refused = false;
    auto folder = FolderToClear(path, what, refused);
    if (!folder) return !refused;
    std::error_code ec;
    std::vector<fs::path> files, dirs;
    // A failed increment ends the loop through ec, which is why ec is examined again afterwards.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        // A link to a folder lands in files, so it is removed as a single entry and its target is
        // not entered.
        const bool isDir = it->is_directory(sec) && !it->is_symlink(sec);
        (isDir ? dirs : files).push_back(it->path());
    }
    if (ec) {
        engine::Debug::LogError(std::string(what) + " cannot list " + folder->string() + ": " + ec.message());
        return false;
    }
    for (const fs::path& f : files) {
        // remove also returns false, with ec clear, when the file is already gone; that counts as
        // done.
        if (!fs::remove(f, ec) && ec) {
            engine::Debug::LogError(std::string(what) + " cannot delete " + f.string() + ": " + ec.message());
            return false;
        }
    }
    if (!folders) return true;
    for (const fs::path& d : dirs) {
        // remove_all deletes links inside, never what they name.
        if (fs::remove_all(d, ec) == static_cast<std::uintmax_t>(-1) || ec) {
            engine::Debug::LogError(std::string(what) + " cannot delete " + d.string() + ": " + ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace

bool FileIOUtils::ClearDirectory(const fs::path& path) {
    return Clear(path, true, "ClearDirectory");
}

bool FileIOUtils::ClearFileInTopDirectory(const fs::path& path) {
    return Clear(path, false, "ClearFileInTopDirectory");
}

std::optional<fs::path> FileIOUtils::FindFileInDirectory(const fs::path& path, std::string_view searchPattern,
                                                         std::string_view fileName) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return std::nullopt;
    fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        // is_directory follows links, so a link to a folder is skipped as a result too.
        if (it->is_directory(sec)) continue;
        const std::string name = it->path().filename().string();
        // Both tests must hold: "*.txt" with "a.txt" can find a file, while "*.json" with "a.txt"
        // finds none.
        if (MatchesPattern(name, searchPattern) && name == fileName) return it->path();
    }
    if (ec) engine::Debug::LogError("FindFileInDirectory cannot list " + path.string() + ": " + ec.message());
    return std::nullopt;
}

// Compares case-sensitively. For "abcbd" and "a*bd", the star first takes nothing and 'b' matches,
// but 'c' is not 'd'. The star then grows to "b" and to "bc", after which "bd" matches to the end.
bool FileIOUtils::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match: the last '*' is the only back-tracking point.
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            // mark is where the text after the star is tried; each retry moves it one character
            // on.
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Only stars may be left over, so "ab" matches "ab*" but not "ab?".
    return p == pattern.size();
}

}  // namespace Tarnel
