// Whole-file text in UTF-16 with a byte-order mark; reads by the mark.
#include "kit/Util/ResourceManager/ZunSimpleSave/FileSaving.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace Tarnel {
namespace {

namespace fs = std::filesystem;

// Stores text as UTF-16 files while callers work with UTF-8 strings. Save and Load both pass their
// path through Resolve first and stop if it is refused. Save converts the whole text in memory and
// then writes it in one go; Load reads all bytes and lets the leading mark choose the decoder. No
// state is kept between calls.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-8 to UTF-16 units; a malformed byte becomes U+FFFD.
std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so 2 bytes.
        // Zero marks a byte that cannot start a sequence.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t cp = 0xFFFD;
        // A sequence cut off by the end of the string fails here, before its missing bytes are
        // read.
        bool ok = len > 0 && i + len <= s.size();
        if (ok) {
            // The mask drops the length bits. For 0xC3 0xA9 it leaves 3, and the loop then makes
            // (3 << 6) | 0x29 = 0xE9.
            cp = len == 1 ? c : c & (0x7F >> len);
            for (size_t k = 1; k < len && ok; ++k) {
                const auto b = static_cast<unsigned char>(s[i + k]);
                ok = (b & 0xC0) == 0x80;
                cp = (cp << 6) | (b & 0x3F);
            }
        }
        // Surrogate values and those above 0x10FFFF are replaced too. Only one byte is consumed,
        // so decoding resumes at the very next byte.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            cp = 0xFFFD;
            len = 1;
        }
        i += len;
        // Values beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, which splits into
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string FromUtf16(const std::string& bytes, size_t start, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    // Begins at start, past the mark. An odd last byte cannot form a unit and is dropped.
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        // A high surrogate is combined only if a whole second unit follows; at the end of the data
        // it falls to the branch below and is replaced.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const char16_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                // Skips the low half, which is already used; the loop adds the other two bytes.
                i += 2;
            } else {
                // Only the high half is replaced; the unit after it is decoded on its own in the
                // next pass.
                cp = 0xFFFD;
            }
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace

std::optional<fs::path> FileSaving::Resolve(const fs::path& path, const char* what) {
    fs::path full = path.is_absolute() ? path : engine::DataFolder::Path() / path;
    // The check runs on the joined path. An empty path is refused separately, since joining it
    // would name the data folder itself.
    if (!path.empty() && engine::DataFolder::IsInside(full)) return full;
    engine::Debug::LogError(std::string(what) + " refused \"" + path.string() +
                            "\": only paths inside the data folder are allowed");
    return std::nullopt;
}

bool FileSaving::Save(const fs::path& path, const std::string& txt) {
    auto full = Resolve(path, "FileSaving.Save");
    if (!full) return false;
    std::string bytes = "\xFF\xFE";
    for (char16_t u : ToUtf16(txt)) {
        // Low byte first, to match the FF FE mark: 0x20AC is written as AC 20.
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    std::ofstream out(*full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point.
    out.close();
    if (!out) {
        engine::Debug::LogError("FileSaving.Save could not write " + full->string());
        return false;
    }
    return true;
}

std::optional<std::string> FileSaving::Load(const fs::path& path) {
    auto full = Resolve(path, "FileSaving.Load");
    if (!full) return std::nullopt;
    std::error_code ec;
    // With the error code this overload returns false instead of throwing; a missing file or a
    // folder gives none without an error line.
    if (!fs::is_regular_file(*full, ec)) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        engine::Debug::LogError("FileSaving.Load could not read " + full->string());
        return std::nullopt;
    }
    const std::string bytes = buffer.str();
    // The marks are stripped from the result. Text without one is returned byte for byte, with no
    // check that it is UTF-8.
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes, 2, false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes, 2, true);
    return bytes;
}

}  // namespace Tarnel
