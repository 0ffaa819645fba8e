// The word filter's patterns and the character set tests.
#include "framework/Utils/BadWordExtension.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "engine/platform/Log.h"

namespace Orvik {
namespace {

// The code points of UTF-8 text, or none when it is not valid UTF-8.
std::optional<std::vector<char32_t>> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length. 0 marks a byte that cannot
        // start a character, such as a stray continuation byte, and the next line rejects it.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) return std::nullopt;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 81 that leaves 3, and the loop makes (3 << 6) | 1 = 0xC1.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The bytes of each UTF-8 character of `s` (invalid bytes one by one).
std::vector<std::string_view> Characters(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        len = std::min(len, s.size() - i);
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

// Built once, on the first call. The decoded result is used without a test, so ACCEPT_CHARS has to
// stay valid UTF-8.
const std::set<char32_t>& AcceptSet() {
    static const std::set<char32_t> set = [] {
        auto cps = CodePoints(BadWordExtension::ACCEPT_CHARS);
        return std::set<char32_t>(cps->begin(), cps->end());
    }();
    return set;
}

bool TooLong(const std::string& input, const char* what) {
    if (input.size() <= BadWordExtension::MaxFilteredLength) return false;
    engine::Debug::LogError(std::string(what) + ": a text of " + std::to_string(input.size()) +
                            " bytes is longer than the filter reads (" +
                            std::to_string(BadWordExtension::MaxFilteredLength) + "); it counts as censored");
    return true;
}

}  // namespace

void BadWordExtension::Init(std::shared_ptr<const std::vector<std::string>> badWords) {
    if (!badWords || badWords->empty()) return;
    _badWords = std::move(badWords);
    _builtFor.clear();
    _badWordMatchers.clear();
    _initialized = true;
}

// For "ab" the pattern takes "ab", "a.b" and "a--b" alike, since the template lets punctuation
// follow a letter. A space is not in that group, so "a b" does not match.
std::string BadWordExtension::AddRegex(std::string_view word) {
    static constexpr std::string_view kSyntax = "^$\\.*+?()[]{}|/-";
    std::string pattern = "\\b(";
    const size_t slot = PatternTemplate.find("{0}");
    for (std::string_view ch : Characters(word)) {
        std::string escaped;
        // Only one-byte characters can be pattern syntax; the bytes of a longer UTF-8 character
        // are 0x80 or above and go in as they are.
        if (ch.size() == 1 && kSyntax.find(ch[0]) != std::string_view::npos) escaped += '\\';
        escaped += ch;
        pattern += PatternTemplate.substr(0, slot);
        pattern += escaped;
        pattern += PatternTemplate.substr(slot + 3);
    }
    pattern += ")\\b?";
    return pattern;
}

const std::vector<std::regex>& BadWordExtension::Matchers() {
    if (!_badWords) {
        _badWordMatchers.clear();
        return _badWordMatchers;
    }
    // Compares the words themselves, not the pointer, because the owner of the list may have
    // changed it in place.
    if (_builtFor == *_badWords) return _badWordMatchers;
    // Copied before compiling, so a word that fails to compile is logged once per change of the
    // list and not on each call.
    _builtFor = *_badWords;
    _badWordMatchers.clear();
    for (const std::string& word : _builtFor) {
        std::string pattern = AddRegex(word);
        // The closing boundary is optional, so it never changes a match; the regex library refuses a
        // repeated assertion, so it is left out of the compiled form.
        pattern.resize(pattern.size() - 3);
        try {
            _badWordMatchers.emplace_back(pattern, std::regex::ECMAScript | std::regex::icase);
        } catch (const std::regex_error& e) {
            engine::Debug::LogError("Bad word \"" + word + "\" gives no pattern: " + e.what());
        }
    }
    return _badWordMatchers;
}

std::string BadWordExtension::FilterBadwords(const std::string& input) {
    if (!_initialized || input.empty() || !_badWords || _badWords->empty()) return input;
    const auto& matchers = Matchers();
    if (matchers.empty()) return input;
    // Tested after the matchers, so a long text is still returned unmasked when no word compiled.
    if (TooLong(input, "FilterBadwords")) return std::string(CensoredText);
    std::string text = input;
    const std::string censored(CensoredText);
    // With "ab" listed, "ab!! x" becomes "*beep* x" because the match takes the trailing
    // punctuation, and "abc" becomes "*beep*c" because only the start needs a word boundary.
    for (const std::regex& r : matchers) text = std::regex_replace(text, r, censored);
    return text;
}

bool BadWordExtension::IsContainBadwords(const std::string& input) {
    if (!_initialized || !_badWords || _badWords->empty()) return false;
    const auto& matchers = Matchers();
    if (matchers.empty() || input.empty()) return false;
    if (TooLong(input, "IsContainBadwords")) return true;
    return std::any_of(matchers.begin(), matchers.end(),
                       [&](const std::regex& r) { return std::regex_search(input, r); });
}

bool BadWordExtension::IsMatchAcceptChars(std::string_view input) {
    auto cps = CodePoints(input);
    if (!cps) return false;
    const auto& accept = AcceptSet();
    return std::all_of(cps->begin(), cps->end(), [&](char32_t c) { return accept.contains(c); });
}

bool BadWordExtension::IsContainsSpecialCharacter(std::string_view input) {
    // Gives true for "abc" and false for "a!", so callers must read the result as the absence of
    // such characters.
    return input.find_first_of(SpecialCharacters) == std::string_view::npos;
}

// Init ignores null and empty lists, so it cannot bring back the uninitialised state; this can.
void BadWordExtension::ResetForTests() {
    _badWords.reset();
    _builtFor.clear();
    _badWordMatchers.clear();
    _initialized = false;
}

}  // namespace Orvik
