// Attributes of a markup tag, by name ignoring case.
#include "kit/Util/Utils/TextMarkup/TextMarkupToken.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Tarnel {

namespace {
// Keeps a tag's attributes in a map whose ordering folds ASCII letter case, so the constructor's
// duplicate check and both lookups agree on which names are equal. The values are stored as raw
// text. GetInteger parses its value again on each call.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

bool TextMarkupToken::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = Lower(a[i]), y = Lower(b[i]);
        // Comparing as unsigned puts bytes above 127 after ASCII whether or not char is signed on
        // the platform.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

TextMarkupToken::TextMarkupToken(std::string innerText,
                                 const std::vector<std::pair<std::string, std::string>>& attributes)
    : InnerText(std::move(innerText)) {
    // emplace leaves an existing entry alone and reports false, so "ID" after "id" throws instead
    // of overwriting the first value.
    for (const auto& [name, value] : attributes)
        if (!_attributes.emplace(name, value).second)
            throw std::invalid_argument("An attribute named \"" + name + "\" appears twice in one tag.");
}

std::optional<std::string> TextMarkupToken::operator[](const std::string& name) const {
    auto it = _attributes.find(name);
    if (it == _attributes.end()) return std::nullopt;
    return it->second;
}

int TextMarkupToken::GetInteger(const std::string& name, int defaultValue) const {
    auto it = _attributes.find(name);
    if (it == _attributes.end()) return defaultValue;
    const std::string& s = it->second;
    size_t b = 0, e = s.size();
    while (b < e && Space(s[b])) ++b;
    while (e > b && Space(s[e - 1])) --e;
    if (b < e && s[b] == '+') ++b;  // from_chars takes '-' only
    if (b == e || s[b] == '+') return defaultValue;
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data() + b, s.data() + e, v);
    // "12px" stops at 'p' before the end and "2147483648" is out of range, so both give
    // defaultValue.
    if (ec != std::errc() || ptr != s.data() + e) return defaultValue;
    return v;
}

}  // namespace Tarnel
