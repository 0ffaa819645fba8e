// What a table load forgave or refused, placed by file, line and column, and the shortening of message parts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnel {

// One thing a load read differently from what the text seems to say, or did not read at all.
struct ConfigDiagnostic {
    std::string File;    // the source the table was loaded from ("config/ConfigEnemy.txt")
    size_t Line = 0;     // line of the file from 1, the header being line 1; 0: the file as a whole
    std::string Column;  // the declared column; empty when the finding is about a whole line
    std::string Reason;

    // "config/ConfigEnemy.txt line 3 column MaxHp: reason"; the parts that are absent are left out.
    std::string ToString() const;
};

// Writes an error line of a table load. Capture hooks can tell these lines from others: while the
// line's hooks run, IsLoggingConfigLoadError is true. Main thread only.
void LogConfigLoadError(std::string_view text);
bool IsLoggingConfigLoadError();

// Longest part of a message taken from table text (a cell, a line, a key), in bytes.
inline constexpr size_t kConfigMessagePartMax = 160;

// text itself when it fits in max bytes; otherwise its start, cut on a UTF-8 character boundary, and "…".
std::string ShortenForMessage(std::string_view text, size_t max = kConfigMessagePartMax);

// Byte problems of a line: the offset and the reason of the first NUL byte or invalid UTF-8 sequence.
struct ConfigBadByte {
    size_t Offset = 0;
    std::string Reason;
};
std::optional<ConfigBadByte> FindConfigBadByte(std::string_view line);

// The cell (position among cells, which view into one line) that holds the byte at line offset.
size_t ConfigCellAt(const std::vector<std::string_view>& cells, std::string_view line, size_t offset);

}  // namespace Tarnel
