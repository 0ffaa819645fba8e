// Table text helpers shared by the config loaders: lines, cells, files and the assets folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnel {

// The text without any "sep=" TAB LF (the separator hint that spreadsheet programs write).
std::string RemoveConfigSeparatorHint(std::string_view text);

// Lines of a text as a stream reader gives them: LF, CR LF and a lone CR end a line and are removed;
// a final terminator adds no empty line. Holds a view: text must outlive the reader.
class ConfigLineReader {
  public:
    explicit ConfigLineReader(std::string_view text) : _text(text) {}
    // The next line, or none at the end of the text.
    std::optional<std::string_view> ReadLine();

  private:
    std::string_view _text;
    size_t _pos = 0;
};

// Cuts line at each TAB into cells (empty cells kept); cells view into line.
void SplitConfigCells(std::string_view line, std::vector<std::string_view>& cells);

// The whole file as UTF-8 text (a leading byte-order mark dropped), or none when it cannot be read.
std::optional<std::string> TryReadConfigFile(const std::string& path);
// As above, but a file that cannot be opened throws std::filesystem::filesystem_error.
std::string ReadConfigFile(const std::string& path);

// Folder of the authored data (engine::Platform::AssetsFolder).
std::string ConfigAssetsFolder();

}  // namespace Tarnel
