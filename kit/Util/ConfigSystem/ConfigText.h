// Table text helpers shared by the config loaders: hint removal, numbered lines, files, the assets folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnel {

// The text without any "sep=" TAB LF (the separator hint that spreadsheet programs write).
std::string RemoveConfigSeparatorHint(std::string_view text);

// A line of table text as LoadFromString reads it (cut at LF only, CR kept), with its line number in
// the text before the separator hints were removed.
struct ConfigTextLine {
    std::string_view Text;  // views into the cleaned text
    size_t FileLine = 0;
};

// Removes every separator hint from data into cleaned, then cuts cleaned at each LF (empty pieces
// kept). The lines view into cleaned: it must outlive them and stay unchanged.
std::vector<ConfigTextLine> CutConfigLfLines(std::string_view data, std::string& cleaned);

// The whole file as UTF-8 text (a leading byte-order mark dropped), or none when it cannot be read.
std::optional<std::string> TryReadConfigFile(const std::string& path);
// As above, but a file that cannot be opened throws std::filesystem::filesystem_error.
std::string ReadConfigFile(const std::string& path);

// Folder of the authored data (engine::Platform::AssetsFolder).
std::string ConfigAssetsFolder();

}  // namespace Tarnel
