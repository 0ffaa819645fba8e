// Diagnostic text, message shortening and the byte checks of table lines.
#include "kit/Util/ConfigSystem/ConfigDiagnostic.h"

#include "engine/platform/Log.h"

namespace Tarnel {
namespace {

bool loggingLoadError = false;

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid (overlong forms,
// surrogates and values above U+10FFFF included).
size_t Utf8SequenceAt(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

void LogConfigLoadError(std::string_view text) {
    struct Scope {
        bool outer = loggingLoadError;
        Scope() { loggingLoadError = true; }
        ~Scope() { loggingLoadError = outer; }
    } scope;  // reset even when a hook throws
    engine::Debug::LogError(text);
}

bool IsLoggingConfigLoadError() {
    return loggingLoadError;
}

std::string ConfigDiagnostic::ToString() const {
    std::string text = File;
    if (Line > 0) text += " line " + std::to_string(Line);
    if (!Column.empty()) text += " column " + Column;
    return text + ": " + Reason;
}

std::string ShortenForMessage(std::string_view text, size_t max) {
    if (text.size() <= max) return std::string(text);
    size_t cut = max;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "\xE2\x80\xA6";
}

std::optional<ConfigBadByte> FindConfigBadByte(std::string_view line) {
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '\0') return ConfigBadByte{i, "a NUL byte"};
        const size_t length = Utf8SequenceAt(line, i);
        if (length == 0) return ConfigBadByte{i, "invalid UTF-8"};
        i += length;
    }
    return std::nullopt;
}

size_t ConfigCellAt(const std::vector<std::string_view>& cells, std::string_view line, size_t offset) {
    for (size_t c = 0; c < cells.size(); ++c) {
        const size_t begin = static_cast<size_t>(cells[c].data() - line.data());
        if (offset <= begin + cells[c].size()) return c;
    }
    return cells.empty() ? 0 : cells.size() - 1;
}

}  // namespace Tarnel
