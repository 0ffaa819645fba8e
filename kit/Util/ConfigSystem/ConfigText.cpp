// Table text helpers: separator hints and numbered lines, UTF-8 file reads, the assets folder.
#include "kit/Util/ConfigSystem/ConfigText.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/Platform.h"
#include "engine/platform/TextSplit.h"

namespace Tarnel {
namespace {

// The LF is part of the hint, so a hint followed by CR LF does not match and stays in the text.
constexpr std::string_view kSeparatorHint = "sep=\t\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string StripByteOrderMark(std::string text) {
    // A mark left in place would become part of the first header cell, which would then differ
    // from its column's name.
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

// The text without the hints, and the cleaned offsets at which a hint (and so one LF) was removed.
std::string RemoveHints(std::string_view text, std::vector<size_t>* removedAt) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        size_t hit = text.find(kSeparatorHint, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        // Offsets count bytes of the cleaned text: "sep=\t\nId\nsep=\t\n5" becomes "Id\n5" with 0
        // and 3 recorded.
        if (removedAt != nullptr) removedAt->push_back(out.size());
        pos = hit + kSeparatorHint.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::string RemoveConfigSeparatorHint(std::string_view text) {
    return RemoveHints(text, nullptr);
}

// Lines are cut from cleaned, which the caller owns, so it must stay alive and unchanged while
// they are in use.
std::vector<ConfigTextLine> CutConfigLfLines(std::string_view data, std::string& cleaned) {
    std::vector<size_t> removedAt;
    cleaned = RemoveHints(data, &removedAt);
    std::vector<ConfigTextLine> lines;
    size_t hintsBefore = 0;  // hints removed at or before the current line's start
    for (const engine::TextLine& line : engine::SplitLinesLf(cleaned)) {
        while (hintsBefore < removedAt.size() && removedAt[hintsBefore] <= line.offset) ++hintsBefore;
        lines.push_back({line.text, line.number + hintsBefore});
    }
    return lines;
}

std::optional<std::string> TryReadConfigFile(const std::string& path) {
    std::error_code ec;
    // With ec, a missing path or a directory gives none instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return StripByteOrderMark(std::move(text));
}

std::string ReadConfigFile(const std::string& path) {
    // Cleared so that an error left by an earlier call is not reported for this open.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // Opening a directory can succeed on some platforms, so it is tested separately and reported
    // as EISDIR.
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
