// Expansion of registered markup tags: a direct matcher for the two tag forms.
#include "kit/Util/Utils/TextMarkup/TextMarkup.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tarnel {

namespace {

// Expands registered tags in a string by running one replacer after another over the whole text.
// Register adds entries to a shared list, and Execute feeds each entry's output to the next.
// ReplaceAll scans for '<', MatchAt parses a tag into a Match, and the evaluator's result takes
// the tag's place.
struct Replacer {
    std::string tag;
    bool innerText = false;
    std::shared_ptr<const TextMarkup::Replacement> evaluator;
};

// A function-local static is built on first use, so Register also works during static
// initialisation.
std::vector<Replacer>& Replacers() {
    static std::vector<Replacer> r;
    return r;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
// Word characters: ASCII letters, digits and '_', and every byte of a multi-byte UTF-8 character.
bool Word(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
           u >= 0x80;
}
// Ignores ASCII case only; other bytes must be equal.
bool NameAt(const std::string& s, size_t at, const std::string& name) {
    if (at + name.size() > s.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (Lower(s[at + i]) != Lower(name[i])) return false;
    return true;
}
size_t SkipSpace(const std::string& s, size_t i) {
    while (i < s.size() && Space(s[i])) ++i;
    return i;
}

struct Match {
    // Index just past the whole tag, where scanning resumes.
    size_t end = 0;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string innerText;
};

// One tag of `r`'s form starting at s[pos] ('<'). Each attribute is taken whole or not at all, so
// the attribute list needs no backtracking: the first attribute that does not complete ends it.
bool MatchAt(const std::string& s, size_t pos, const Replacer& r, Match& m) {
    if (s[pos] != '<' || !NameAt(s, pos + 1, r.tag)) return false;
    // For <img src="a"/> at 0 with tag img, i becomes 5, the attribute src is read, i moves to 12
    // at '/', and end is 14.
    size_t i = SkipSpace(s, pos + 1 + r.tag.size());
    m.attributes.clear();
    for (;;) {
        size_t k = i;
        while (k < s.size() && Word(s[k])) ++k;
        const size_t nameEnd = k;
        k = SkipSpace(s, k);
        // On a break, i still points at the start of the unfinished attribute, so the closing test
        // below rejects a tag such as <img src/>.
        if (k >= s.size() || s[k] != '=') break;
        k = SkipSpace(s, k + 1);
        if (k >= s.size() || s[k] != '"') break;
        const size_t valueEnd = s.find('"', k + 1);
        if (valueEnd == std::string::npos) break;
        // The value is taken as written up to the next quote; there are no escapes.
        m.attributes.emplace_back(s.substr(i, nameEnd - i), s.substr(k + 1, valueEnd - k - 1));
        i = SkipSpace(s, valueEnd + 1);
    }
    if (!r.innerText) {
        if (i + 1 >= s.size() || s[i] != '/' || s[i + 1] != '>') return false;
        m.end = i + 2;
        m.innerText.clear();
        return true;
    }
    if (i >= s.size() || s[i] != '>') return false;
    const size_t start = i + 1;
    // The first closing tag wins, so nested tags of the same name are not paired.
    for (size_t k = start; k < s.size(); ++k) {
        if (s[k] == '<' && k + 1 < s.size() && s[k + 1] == '/' && NameAt(s, k + 2, r.tag) &&
            k + 2 + r.tag.size() < s.size() && s[k + 2 + r.tag.size()] == '>') {
            m.innerText = s.substr(start, k - start);
            m.end = k + 3 + r.tag.size();
            return true;
        }
        // Inner text must stay on one line; a newline before the closing tag rejects the match.
        if (s[k] == '\n') return false;
    }
    return false;
}

std::string ReplaceAll(const std::string& s, const Replacer& r) {
    std::string out;
    out.reserve(s.size());
    Match m;
    size_t pos = 0;
    while (pos < s.size()) {
        if (s[pos] == '<' && MatchAt(s, pos, r, m)) {
            TextMarkupToken token(std::move(m.innerText), m.attributes);
            // The result goes straight to out, so this pass does not scan it again.
            out += (*r.evaluator)(token);
            pos = m.end;
        } else {
            // A '<' that starts no match is copied as plain text, and the scan goes on one
            // character later.
            out += s[pos++];
        }
    }
    return out;
}

}  // namespace

void TextMarkup::Register(const std::string& tagName, bool supportsInnerText, Replacement replacement) {
    auto evaluator = std::make_shared<const Replacement>(std::move(replacement));
    // The self-closing form is always registered, ahead of the inner-text form, and both share one
    // evaluator.
    Replacers().push_back({tagName, false, evaluator});
    if (supportsInnerText) Replacers().push_back({tagName, true, evaluator});
}

std::string TextMarkup::Execute(const std::string& input) {
    if (input.empty()) return input;
    std::string text = input;
    // Order of registration matters: a tag produced by one replacement is expanded by later
    // entries. A replacement must not call Register, as growing the vector would invalidate this
    // loop.
    for (const Replacer& r : Replacers()) text = ReplaceAll(text, r);
    return text;
}

void TextMarkup::ResetForTests() {
    Replacers().clear();
}

}  // namespace Tarnel
