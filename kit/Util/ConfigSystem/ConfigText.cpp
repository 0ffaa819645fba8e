// Table text helpers: line reading, TAB cells, UTF-8 file reads, the assets folder.
#include "kit/Util/ConfigSystem/ConfigText.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/Platform.h"

namespace Tarnel {
namespace {

constexpr std::string_view kSeparatorHint = "sep=\t\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string StripByteOrderMark(std::string text) {
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace

std::string RemoveConfigSeparatorHint(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        size_t hit = text.find(kSeparatorHint, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        pos = hit + kSeparatorHint.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::optional<std::string_view> ConfigLineReader::ReadLine() {
    if (_pos >= _text.size()) return std::nullopt;
    size_t end = _text.find_first_of("\r\n", _pos);
    if (end == std::string_view::npos) {
        std::string_view line = _text.substr(_pos);
        _pos = _text.size();
        return line;
    }
    std::string_view line = _text.substr(_pos, end - _pos);
    _pos = end + 1;
    if (_text[end] == '\r' && _pos < _text.size() && _text[_pos] == '\n') ++_pos;
    return line;
}

void SplitConfigCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    size_t pos = 0;
    while (true) {
        size_t tab = line.find('\t', pos);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(pos));
            return;
        }
        cells.push_back(line.substr(pos, tab - pos));
        pos = tab + 1;
    }
}

std::optional<std::string> TryReadConfigFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return StripByteOrderMark(std::move(text));
}

std::string ReadConfigFile(const std::string& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec)) {
        int err = errno != 0 ? errno : ENOENT;
        if (std::filesystem::is_directory(path, ec)) err = EISDIR;
        throw std::filesystem::filesystem_error("Could not open file", path,
                                                std::error_code(err, std::generic_category()));
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::filesystem::filesystem_error("Could not read file", path,
                                                std::make_error_code(std::errc::io_error));
    return StripByteOrderMark(std::move(text));
}

std::string ConfigAssetsFolder() {
    return engine::Platform::AssetsFolder().string();
}

}  // namespace Tarnel
