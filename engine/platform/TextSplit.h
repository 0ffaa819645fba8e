// The one text splitter: pieces between separators, lines by their ends; enum members by name or number.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/Enum.h"
#include "engine/platform/Number.h"

namespace engine {

// Whether a split keeps the empty pieces ("a;;b" gives a, "", b) or drops them (a, b).
enum class SplitEmpty { Keep, Drop };

// Cuts `text` at every character of `separators` into `out` (cleared first). Views into `text`; an
// empty text gives one empty piece when empty pieces are kept, none when they are dropped.
inline void SplitAnyInto(std::string_view text, std::string_view separators, SplitEmpty empty,
                         std::vector<std::string_view>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        const size_t at =
            separators.size() == 1 ? text.find(separators[0], start) : text.find_first_of(separators, start);
        const std::string_view piece =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (empty == SplitEmpty::Keep || !piece.empty()) out.push_back(piece);
        if (at == std::string_view::npos) return;
        start = at + 1;
    }
}

// The pieces of `text` between the characters of `separators`.
inline std::vector<std::string_view> SplitAny(std::string_view text, std::string_view separators,
                                              SplitEmpty empty) {
    std::vector<std::string_view> out;
    SplitAnyInto(text, separators, empty, out);
    return out;
}

// The pieces of `text` between every `sep`.
inline std::vector<std::string_view> Split(std::string_view text, char sep, SplitEmpty empty) {
    return SplitAny(text, std::string_view(&sep, 1), empty);
}

// The pieces of `text` between every `sep`, empty ones kept.
inline std::vector<std::string_view> SplitKeepEmpty(std::string_view text, char sep) {
    return Split(text, sep, SplitEmpty::Keep);
}

// One line of a text: its content without the terminator, where it starts, and its 1-based number.
struct TextLine {
    std::string_view text;
    size_t offset = 0;
    size_t number = 0;
};

// Lines ended by LF only: a CR stays in the line, a final LF adds one empty last line ("a\n" gives a,
// ""). Always at least one line.
inline std::vector<TextLine> SplitLinesLf(std::string_view text) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('\n', start);
        const size_t end = at == std::string_view::npos ? text.size() : at;
        lines.push_back({text.substr(start, end - start), start, lines.size() + 1});
        if (at == std::string_view::npos) return lines;
        start = at + 1;
    }
}

// Lines as a stream reader gives them: LF, CR LF and a lone CR each end a line and are removed; a final
// terminator adds no empty line, an empty text has no line. Holds a view: text must outlive the reader.
class TextLineReader {
  public:
    explicit TextLineReader(std::string_view text) : _text(text) {}

    // The next line, or none at the end of the text.
    std::optional<TextLine> ReadLine() {
        if (_pos >= _text.size()) return std::nullopt;
        const size_t start = _pos;
        const size_t end = _text.find_first_of("\r\n", _pos);
        const TextLine line{_text.substr(start, (end == std::string_view::npos ? _text.size() : end) - start),
                            start, ++_number};
        if (end == std::string_view::npos) {
            _pos = _text.size();
        } else {
            _pos = end + 1;
            if (_text[end] == '\r' && _pos < _text.size() && _text[_pos] == '\n') ++_pos;
        }
        return line;
    }

  private:
    std::string_view _text;
    size_t _pos = 0;
    size_t _number = 0;
};

// A member by its exact name, or by the decimal number of a defined member.
template <NamedEnum E>
std::optional<E> EnumParseNameOrNumber(std::string_view text) {
    if (auto byName = EnumParse<E>(text)) return byName;
    if (auto number = ParseInt32(text)) {
        const auto value = static_cast<E>(*number);
        if (EnumIsDefined(value)) return value;
    }
    return std::nullopt;
}

}  // namespace engine
