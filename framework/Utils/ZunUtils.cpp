// Value-level utilities of ZunUtils: random picks, parsers, colours, texts, identifiers, MD5, culture.
#include "framework/Utils/ZunUtils.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Number.h"
#include "engine/platform/TextSplit.h"
#include "engine/task/Waits.h"
#include "framework/Utils/CultureInfo.h"

namespace Orvik {

namespace {

// Pieces of `text` between any of the separator characters; empty pieces kept or dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators, bool dropEmpty) {
    // Converts plain values: text into numbers, lists and maps, colours to hexadecimal and back,
    // durations into display text, and random bytes into identifiers. The list, map and range
    // parsers cut their text with Split and then skip or report the pieces that do not parse. Two
    // random sources are kept apart: Rand() feeds the integer picks, while GuidGenerator() feeds
    // the identifiers. MD5 and Base64 work on raw bytes, whereas cropping and reversing work on
    // the character starts found by CharStarts. Apart from the two generators and the current
    // culture, the functions keep no changing state between calls.
    return engine::SplitAny(text, separators,
                            dropEmpty ? engine::SplitEmpty::Drop : engine::SplitEmpty::Keep);
}

bool IsWhite(char c) {
    // The range covers character codes 9 to 13: tab, line feed, vertical tab, form feed and
    // carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Hexadecimal digits with optional surrounding white space, at most `max`.
std::optional<uint64_t> ParseHex(std::string_view s, uint64_t max) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    // Blank text counts as no number, not as zero.
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        v = v * 16 + static_cast<uint64_t>(d);
        // Checking after each digit keeps v at or below max before the next multiplication, so
        // with the limits used here the 64-bit value cannot wrap, however long the text is.
        // Leading zeros do no harm.
        if (v > max) return std::nullopt;
    }
    return v;
}

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx; the mask keeps just the top two
    // bits.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offsets where the UTF-8 characters of `s` start.
std::vector<size_t> CharStarts(std::string_view s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i) {
        // Offset 0 counts as a start even when it holds a stray continuation byte, so the pieces
        // between starts cover the whole text and ReverseString loses no bytes.
        if (!IsContinuation(s[i]) || i == 0) starts.push_back(i);
    }
    return starts;
}

// ---- MD5 (RFC 1321) ----

class Md5 {
  public:
    // Bytes collect in buffer_ and each full block of 64 is folded into state_ at once. Between
    // calls bufferLen_ is therefore below 64, and how the input is divided among calls does not
    // affect the digest.
    void Update(const unsigned char* data, size_t len) {
        for (size_t i = 0; i < len; ++i) {
            buffer_[bufferLen_++] = data[i];
            if (bufferLen_ == 64) {
                Transform(buffer_.data());
                bufferLen_ = 0;
            }
        }
        bitLength_ += static_cast<uint64_t>(len) * 8;
    }

    std::array<unsigned char, 16> Finish() {
        // The length is saved before padding, because the Update calls below go on raising
        // bitLength_ and the trailer must hold the length of the message alone.
        const uint64_t bits = bitLength_;
        const unsigned char pad = 0x80;
        Update(&pad, 1);
        // Zeros run up to offset 56 to leave eight bytes for the length. A 3-byte message takes 1
        // + 52 padding bytes and fits one block; a 60-byte one passes offset 56 and needs 59 zeros
        // and a second block.
        const unsigned char zero = 0;
        while (bufferLen_ != 56) Update(&zero, 1);
        unsigned char lenBytes[8];
        for (int i = 0; i < 8; ++i) lenBytes[i] = static_cast<unsigned char>(bits >> (8 * i));
        // These eight bytes complete the block and trigger the last Transform, so state_ is final
        // when it is read below. The object is then used up, since the padding has become part of
        // its state.
        Update(lenBytes, 8);
        std::array<unsigned char, 16> digest{};
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < 4; ++b) digest[i * 4 + b] = static_cast<unsigned char>(state_[i] >> (8 * b));
        }
        return digest;
    }

  private:
    // The count must lie between 1 and 31, as shifting a 32-bit value by 32 is undefined; the
    // table S stays within 4 to 23.
    static uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

    void Transform(const unsigned char* block) {
        static constexpr uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                      5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                      4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                      6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            // The words are built low byte first by shifting, which gives the same result on any
            // host byte order. The casts come before the shifts so that a high byte does not land
            // in the sign bit of an int.
            m[i] = static_cast<uint32_t>(block[i * 4]) | (static_cast<uint32_t>(block[i * 4 + 1]) << 8) |
                   (static_cast<uint32_t>(block[i * 4 + 2]) << 16) |
                   (static_cast<uint32_t>(block[i * 4 + 3]) << 24);
        }
        uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            // Each group of sixteen steps has its own mixing function and its own word order. The
            // multipliers 5, 3 and 7 are odd, so g visits each of the 16 words once per group:
            // steps 16, 17 and 18 read words 1, 6 and 11.
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // The sums rely on unsigned arithmetic wrapping modulo 2^32. The new value is computed
            // before the four registers shift, because it needs their old contents.
            uint32_t next = b + Rotl(a + f + K[i] + m[g], S[i]);
            a = d;
            d = c;
            c = b;
            b = next;
        }
        // Adding to the old state, not replacing it, chains this block to the ones before it.
        state_[0] += a;
        state_[1] += b;
        state_[2] += c;
        state_[3] += d;
    }

    std::array<uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<unsigned char, 64> buffer_{};
    size_t bufferLen_ = 0;
    uint64_t bitLength_ = 0;
};

// ---- GUIDs ----

// Identifiers must never repeat across runs, so this generator is seeded from the device's entropy,
// never from the game's --seed.
std::mt19937_64& GuidGenerator() {
    // Each thread has its own generator, so identifiers can be made on several threads without a
    // lock.
    thread_local std::mt19937_64 gen = [] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }();
    return gen;
}

// A random version-4 GUID as its 16 bytes in the platform's byte-array order (the first three
// fields little-endian).
std::array<unsigned char, 16> NewGuidBytes() {
    std::array<unsigned char, 16> b{};
    auto& gen = GuidGenerator();
    for (int i = 0; i < 16; i += 8) {
        uint64_t r = gen();
        // One 64-bit draw fills eight bytes, so a GUID takes two draws.
        for (int k = 0; k < 8; ++k) b[i + k] = static_cast<unsigned char>(r >> (8 * k));
    }
    // The third field is stored low byte first in bytes 6 and 7, so its leading digit sits in byte
    // 7. GuidText prints that byte before byte 6, which makes the third group start with "4".
    b[7] = static_cast<unsigned char>((b[7] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return b;
}

std::string GuidText(const std::array<unsigned char, 16>& b) {
    // Undoes the little-endian storage of the first three fields (4, 2 and 2 bytes); the last
    // eight bytes are printed as stored.
    static constexpr int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr char hex[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits, 36
        // characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        unsigned char v = b[order[i]];
        s += hex[v >> 4];
        s += hex[v & 0x0F];
    }
    return s;
}

std::string Base64(const unsigned char* data, size_t len) {
    static constexpr char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes become four 6-bit characters. A last group of one byte ends in "==" and one of
    // two bytes in "=", so 16 bytes give 24 characters.
    for (size_t i = 0; i < len; i += 3) {
        uint32_t v = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < len) v |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < len) v |= data[i + 2];
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += i + 1 < len ? table[(v >> 6) & 63] : '=';
        out += i + 2 < len ? table[v & 63] : '=';
    }
    return out;
}

}  // namespace

// ---- random picks ----

std::mt19937& ZunUtils::Rand() {
    static std::mt19937 rand(engine::Random::NewSeed());
    return rand;
}

int ZunUtils::RandomInt(int max) {
    if (max < 0) engine::Debug::LogError("RandomInt: max " + std::to_string(max) + " is negative");
    if (max <= 0) return 0;
    // The distribution includes both ends, hence max - 1. It also needs its lower end not above
    // its upper one, which the early return for 0 ensures.
    return std::uniform_int_distribution<int>(0, max - 1)(Rand());
}

int ZunUtils::RandomInt(int min, int max) {
    if (max < min) {
        engine::Debug::LogError("RandomInt: min " + std::to_string(min) + " is above max " +
                                std::to_string(max));
    }
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Rand());
}

int ZunUtils::GetRandomFormDistance(int min, int max) {
    // The test here keeps RandomInt's error line out of reversed ranges: the text "9-3" quietly
    // gives 9.
    return min < max ? RandomInt(min, max) : min;
}

int ZunUtils::GetRandomFormDistance(std::string_view str) {
    return GetRandomFormDistance(str, "-");
}

int ZunUtils::GetRandomFormDistance(std::string_view str, std::string_view split) {
    // A '-' among the separators is never read as a sign, so "-5-10" gives the pieces 5 and 10.
    // Pieces after the second are ignored.
    auto pieces = Split(str, split, true);
    std::string failure;
    if (pieces.size() < 2) {
        failure = "range \"" + std::string(str) + "\" needs two numbers";
    } else {
        auto a = engine::ParseInt32(pieces[0]);
        auto b = engine::ParseInt32(pieces[1]);
        if (a && b) return GetRandomFormDistance(*a, *b);
        failure = "\"" + std::string(a ? pieces[1] : pieces[0]) + "\" is not an integer";
    }
    engine::Debug::LogError("GetRandomFormDistance Error:" + failure);
    return 0;
}

bool ZunUtils::IsEqualFloat(float a, float b, float diff) {
    // The comparison is strict, so a diff of 0 makes even equal values unequal, and NaN never
    // matches.
    return std::fabs(a - b) < diff;
}

// ---- parsing ----

std::vector<std::string> ZunUtils::ParseStringToList(std::string_view str, char splitChar) {
    std::vector<std::string> out;
    // The separator view points at the local parameter and the pieces point into str, so each
    // piece is copied into its own string before returning.
    for (auto piece : Split(str, std::string_view(&splitChar, 1), true)) out.emplace_back(piece);
    return out;
}

std::vector<int> ZunUtils::ParseStringToListInt(std::string_view str, char splitChar) {
    std::vector<int> out;
    for (auto piece : Split(str, std::string_view(&splitChar, 1), true)) {
        // A skipped piece leaves no gap: "1_x_3" gives 1 and 3, so positions in the result may
        // differ from those in the text.
        if (auto v = engine::ParseInt32(piece)) out.push_back(*v);
    }
    return out;
}

tsl::ordered_map<int, int> ZunUtils::ParseStringToDicInt(std::string_view str) {
    tsl::ordered_map<int, int> out;
    for (auto entry : Split(str, ";", false)) {
        auto kv = Split(entry, "_", false);
        // Empty pieces are kept so that malformed entries show up in the count: "5__7" has three
        // pieces and is skipped, where dropping empties would make it a pair. The empty entry
        // after a trailing ";" fails here too.
        if (kv.size() != 2) continue;
        auto k = engine::ParseInt32(kv[0]);
        auto v = engine::ParseInt32(kv[1]);
        // Nothing is stored until both halves have parsed, so a bad value neither adds a key nor
        // changes an earlier one.
        if (k && v) out[*k] = *v;
    }
    return out;
}

tsl::ordered_map<int, float> ZunUtils::ParseStringToDicInt_Float(std::string_view str) {
    tsl::ordered_map<int, float> out;
    for (auto entry : Split(str, ";", false)) {
        auto kv = Split(entry, "_", false);
        if (kv.size() != 2) continue;
        auto k = engine::ParseInt32(kv[0]);
        auto v = engine::ParseFloat(kv[1]);
        if (k && v) out[*k] = *v;
    }
    return out;
}

tsl::ordered_map<int, std::string> ZunUtils::ParseRewardPerTurn(std::string_view data) {
    tsl::ordered_map<int, std::string> out;
    if (data.empty()) return out;
    int index = 0;
    // Keys count from 0 and empty pieces use one up: "a||c" gives 0 "a", 1 "" and 2 "c".
    for (auto piece : Split(data, "|", false)) out[index++] = std::string(piece);
    return out;
}

// ---- colour and hexadecimal ----

engine::Color ZunUtils::HexToColor(std::string_view hex, uint8_t alpha) {
    // Only a text of exactly seven characters loses its first one, whatever that is. Of a longer
    // text the first six characters are read, so "FF8000CC" gives the same colour as "FF8000".
    std::string_view digits = hex.size() == 7 ? hex.substr(1) : hex;
    std::string failure;
    if (digits.size() < 6) {
        failure = "HexToColor: \"" + std::string(hex) + "\" is too short for a colour";
    } else {
        auto r = ParseHex(digits.substr(0, 2), 0xFF);
        auto g = ParseHex(digits.substr(2, 2), 0xFF);
        auto b = ParseHex(digits.substr(4, 2), 0xFF);
        if (r && g && b) {
            return engine::Color(static_cast<float>(*r) / 255.f, static_cast<float>(*g) / 255.f,
                                 static_cast<float>(*b) / 255.f, static_cast<float>(alpha) / 255.f);
        }
        failure = "HexToColor: \"" + std::string(digits.substr(0, 6)) + "\" is not hexadecimal";
    }
    engine::Debug::LogError(failure);
    // The whole input is logged as well, since the line above may show just its first six digits.
    engine::Debug::LogError(hex);
    return engine::Color::white();
}

std::string ZunUtils::ColorToHex(engine::Color32 color) {
    // Eight bytes are an exact fit: '#', six digits and the terminating zero.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", color.r, color.g, color.b);
    return buf;
}

std::optional<int32_t> ZunUtils::HexToInt(std::string_view hex) {
    std::string_view digits = hex.size() == 7 ? hex.substr(1) : hex;
    auto v = ParseHex(digits, 0xFFFFFFFFull);
    if (!v) return std::nullopt;
    // Going through uint32_t keeps the 32 bits as they are, so "FF000000" becomes -16777216.
    return static_cast<int32_t>(static_cast<uint32_t>(*v));
}

engine::Color ZunUtils::IntToColor(int colorValue) {
    char buf[16];
    // Padding to six digits makes 255 "#0000FF", which is blue. Only values from 0 to 0xFFFFFF
    // give the seven characters from which HexToColor strips the '#'; a negative or larger one
    // prints more digits and ends as white.
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(colorValue));
    engine::Debug::LogError(buf);
    return HexToColor(buf, 255);
}

int32_t ZunUtils::ColorToInt(engine::Color color) {
    // ColorToHex always yields six valid digits, so the fallback 0 is not reached. Pure red gives
    // 0xFF0000, which is 16711680.
    return HexToInt(ColorToHex(engine::Color32::From(color))).value_or(0);
}

// ---- text ----

std::string ZunUtils::SecondsToHMS(int total, int format) {
    // For 3725 seconds h, m and s are 1, 2 and 5: format 0 gives "01:02:05" and format 1 gives "1h
    // 2m 5s " with a trailing space. Format 1 leaves out zero parts, so 0 seconds gives an empty
    // text, as does any other format number.
    const int h = total / 3600, m = total % 3600 / 60, s = total % 60;
    std::string out;
    if (format == 0) {
        if (total >= 3600) out += engine::Format("{0:00}:", h);
        out += engine::Format("{0:00}:{1:00}", m, s);
    } else if (format == 1) {
        if (total >= 3600) out += std::to_string(h) + "h ";
        if (m > 0) out += std::to_string(m) + "m ";
        if (s > 0) out += std::to_string(s) + "s ";
    }
    return out;
}

std::string ZunUtils::MinutesToDHM(int total, std::string_view format) {
    // For 1500 minutes d, h and m are 1, 1 and 0.
    const int d = total / 1440, h = total % 1440 / 60, m = total % 60;
    if (!format.empty()) {
        try {
            // The pattern comes from the caller and a malformed one throws; the handler turns that
            // into an error line and an empty text.
            return engine::Format(format, d, h, m);
        } catch (const engine::FormatException& e) {
            engine::Debug::LogError("MinutesToDHM: bad format \"" + std::string(format) + "\": " + e.what());
            return {};
        }
    }
    std::string out;
    if (total >= 1440) out += std::to_string(d) + "d ";
    if (h > 0) out += std::to_string(h) + "h ";
    // Minutes are written even when zero, so the default style never returns an empty text.
    out += std::to_string(m) + "m ";
    return out;
}

std::string ZunUtils::CropString(std::string_view source, int len) {
    if (source.empty()) return {};
    if (len < 0) {
        engine::Debug::LogError("CropString: negative length " + std::to_string(len));
        return std::string(source);
    }
    auto starts = CharStarts(source);
    // A signed type lets length - 3 go below zero for short texts instead of wrapping to a huge
    // number.
    const auto length = static_cast<long long>(starts.size());
    // Text is cut only when the result, dots included, is shorter than the source. Of 10
    // characters, len 6 gives 6 plus "...", while len 7 returns all 10.
    if (len < length - 3) return std::string(source.substr(0, starts[static_cast<size_t>(len)])) + "...";
    return std::string(source);
}

std::string ZunUtils::ReverseString(std::string_view s) {
    auto starts = CharStarts(s);
    std::string out;
    out.reserve(s.size());
    for (size_t i = starts.size(); i-- > 0;) {
        // A character runs to the next start, or to the end of the text for the last one.
        // Combining marks count as characters of their own, so reversing moves them away from
        // their base letter.
        size_t end = i + 1 < starts.size() ? starts[i + 1] : s.size();
        out.append(s.substr(starts[i], end - starts[i]));
    }
    return out;
}

std::string ZunUtils::MD5Sum(std::string_view strToEncrypt) {
    Md5 md5;
    md5.Update(reinterpret_cast<const unsigned char*>(strToEncrypt.data()), strToEncrypt.size());
    auto digest = md5.Finish();
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char v : digest) {
        out += hex[v >> 4];
        out += hex[v & 0x0F];
    }
    return out;
}

std::string ZunUtils::CreatLongUID() {
    return GuidText(NewGuidBytes());
}

std::string ZunUtils::GenerateUid() {
    return GuidText(NewGuidBytes());
}

std::string ZunUtils::CreatShortUID() {
    auto bytes = NewGuidBytes();
    std::string s = Base64(bytes.data(), bytes.size());
    for (char& c : s) {
        // '/' and '+' have meanings of their own in paths and URLs; '_' and '-' replace them one
        // for one, so distinct identifiers stay distinct.
        if (c == '/')
            c = '_';
        else if (c == '+')
            c = '-';
    }
    // Sixteen bytes encode to 22 characters plus "==", so the cut removes padding and none of the
    // random bits.
    return s.substr(0, 22);
}

// ---- culture ----

void ZunUtils::InitSystemCulture() {
    try {
        // The changes go into a local object and SetCurrent comes last, so an exception on the way
        // leaves no half-changed culture.
        CultureInfo culture = CultureInfo::EnUS();
        culture.NumberDecimalSeparator.assign(1, '.');  // a literal copy warns (-Wrestrict) in GCC 12
        culture.LongDatePattern = "MM/dd/yyyy HH:mm:ss";
        culture.ShortDatePattern = "MM/dd/yyyy";
        CultureInfo::SetCurrent(std::move(culture));
    } catch (...) {
        // The previous culture stays.
    }
}

// ---- asserts ----

void ZunUtils::Assert(bool expression, std::string_view msgLabel, const engine::Object* c) {
    // Passes and failures are both logged at the information level, and execution goes on either
    // way.
    engine::Debug::Log(
        engine::Format("<b><color=#0080ff>[{3}]</color></b> <i><color=#ffff00>{0}</color></i>: "
                       "<b><color={1}>{2}</color></b>",
                       msgLabel, expression ? "#00ff00" : "#ff5655", expression ? "OK" : "FAILED",
                       c ? std::string_view(c->TypeName()) : std::string_view("ASSERT")));
}

// ---- waiting ----

engine::Task<void> ZunUtils::WhenAllEx(
    std::vector<engine::Task<void>> tasks,
    std::function<void(const std::vector<engine::Task<void>>&)> reportProgressAction) {
    if (!reportProgressAction)
        engine::Debug::LogError("WhenAllEx: no progress action given; waiting without reports");
    // The tasks are passed without a move because the progress reports below still need the
    // vector.
    engine::Task<void> all = engine::WhenAll(tasks);
    while (!all.IsCompleted()) {
        // Each round races the whole set against a fresh delay, so the loop wakes at once when the
        // work ends and otherwise after 0.1 s.
        engine::Task<void> delay = engine::Delay(0.1, engine::DelayKind::Scaled);
        std::vector<engine::Task<void>> race{all, delay};
        co_await engine::WhenAny(std::move(race));
        // Checked again after waking, so that no progress report follows completion.
        if (all.IsCompleted()) break;
        if (reportProgressAction) reportProgressAction(tasks);
    }
    co_await all;  // rethrows the combined fault
}

}  // namespace Orvik
