// Typewriter composition over UTF-8 text with rich-text tags, and the count-up tween.
#include "engine/tween/TextTween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Bytes and UTF-16 units of the code point starting at text[i].
void CodePoint(std::string_view text, size_t i, size_t& bytes, int& units) {
    // Reads the lead byte as unsigned so that bytes from 0x80 up do not turn negative and spoil
    // the shifts below.
    const auto b = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length: 110 means 2 bytes, 1110 means 3,
    // 11110 means 4. A stray continuation byte matches none of them and gets 0.
    size_t need = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    // A bad lead byte or a sequence cut off by the end of the text is taken as one byte of one
    // unit. Callers step by `bytes`, so it must never be 0 or their loops would not end.
    if (need == 0 || i + need > text.size()) {
        bytes = 1;
        units = 1;
        return;
    }
    for (size_t k = 1; k < need; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
            bytes = 1;
            units = 1;
            return;
        }
    bytes = need;
    // A four-byte sequence becomes a surrogate pair in UTF-16, hence two units.
    units = need == 4 ? 2 : 1;
}

// Length of the tag starting at text[i] ('<' ... '>'), or 0 when it is not a tag.
size_t TagLength(std::string_view text, size_t i) {
    // Needs i < text.size(). A '<' with no '>' after it gives 0 and is then typed like any other
    // character; for "<b>x" at 0 the '>' is at 2, so the length is 3.
    if (text[i] != '<') return 0;
    size_t close = text.find('>', i + 1);
    return close == std::string_view::npos ? 0 : close - i + 1;
}

// Expects a whole tag from TagLength. "<color=red>" and "</color>" both give "color", which lets
// Compose match closers to openers; "<>" gives an empty name. The result is a view into the
// caller's text.
std::string_view TagName(std::string_view tag) {
    size_t b = tag.size() > 1 && tag[1] == '/' ? 2 : 1;
    size_t e = b;
    while (e < tag.size() && tag[e] != '=' && tag[e] != ' ' && tag[e] != '>' && tag[e] != '/') ++e;
    return tag.substr(b, e - b);
}

// These tags enclose nothing, so Compose must not keep them open or it would write closers for
// them.
bool IsVoidTag(std::string_view name) {
    return name == "sprite" || name == "br" || name == "space" || name == "page";
}

}  // namespace

int TextTween::Utf16Length(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        size_t bytes;
        int units;
        CodePoint(text, i, bytes, units);
        n += units;
        i += bytes;
    }
    return n;
}

int TextTween::VisibleLength(std::string_view text, bool richText) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (richText) {
            // Tags are stepped over whole, exactly as in Compose; the two must agree, because
            // Compose compares its running count with a length taken from here.
            if (size_t tag = TagLength(text, i)) {
                i += tag;
                continue;
            }
        }
        size_t bytes;
        int units;
        CodePoint(text, i, bytes, units);
        n += units;
        i += bytes;
    }
    return n;
}

void TextTween::Compose(std::string_view start, std::string_view end, float e, bool richText,
                        std::string& out) {
    // `out` is emptied before the inputs are read, so it must not be the string that `start` or
    // `end` views.
    out.clear();
    const int endUnits = VisibleLength(end, richText);
    // A non-finite fraction counts as 1. Under the default rounding mode halves go to even: 5
    // units at 0.5 give 2.5, which becomes 2.
    double want = std::nearbyint(static_cast<double>(endUnits) * (std::isfinite(e) ? e : 1.f));
    // Eases such as the back curves can leave 0..1, so the result is held between nothing and the
    // full text.
    const int len = static_cast<int>(std::clamp(want, 0.0, static_cast<double>(endUnits)));
    // Copying `end` also brings any tags after its last visible character, which the loop below
    // would not reach. It covers endUnits == 0 too, so the division further down has a nonzero
    // divisor.
    if (len >= endUnits) {
        out.assign(end);
        return;
    }
    // Prefix of end.
    std::vector<std::string_view> open;
    int count = 0;
    // Stops as soon as `len` units are written. With "<b>ab</b>c" and len 2 it leaves before
    // "</b>", and the loop over `open` supplies the closer.
    for (size_t i = 0; i < end.size() && count < len;) {
        if (richText) {
            if (size_t tag = TagLength(end, i)) {
                std::string_view t = end.substr(i, tag);
                std::string_view name = TagName(t);
                if (t[1] == '/') {
                    // Searches from the innermost tag outwards and drops the nearest one of that
                    // name. A closer without a match is still copied but changes nothing here.
                    for (size_t k = open.size(); k-- > 0;)
                        if (open[k] == name) {
                            open.erase(open.begin() + static_cast<long>(k));
                            break;
                        }
                } else if (t[t.size() - 2] != '/' && !IsVoidTag(name) && !name.empty()) {
                    open.push_back(name);
                }
                out.append(t);
                i += tag;
                continue;
            }
        }
        size_t bytes;
        int units;
        CodePoint(end, i, bytes, units);
        // Ends one unit short rather than splitting a two-unit code point.
        if (count + units > len) break;
        out.append(end.substr(i, bytes));
        count += units;
        i += bytes;
    }
    // Innermost first, so the added closers nest properly.
    for (size_t k = open.size(); k-- > 0;) {
        out.append("</");
        out.append(open[k]);
        out.append(">");
    }
    // What remains of the text being replaced.
    const int startUnits = Utf16Length(start);
    if (len < startUnits) {
        int keep = startUnits - len;
        if (startUnits > endUnits)
            keep = startUnits - static_cast<int>(startUnits * (static_cast<double>(len) / endUnits));
        // When the old text is longer, its tail shrinks in proportion, so the total length glides
        // to the new one. With 10 old units, 4 new and len 2, keep is 10 - 5 = 5 and 7 units show;
        // keeping all 8 would make the text drop from 9 units to 4 at the last step.
        keep = std::min(keep, startUnits - len);
        int u = 0;
        size_t i = 0;
        // Skips the part of the old text that the typed prefix has covered, moving on by whole
        // code points.
        while (i < start.size() && u < len) {
            size_t bytes;
            int units;
            CodePoint(start, i, bytes, units);
            u += units;
            i += bytes;
        }
        int taken = 0;
        while (i < start.size() && taken < keep) {
            size_t bytes;
            int units;
            CodePoint(start, i, bytes, units);
            out.append(start.substr(i, bytes));
            taken += units;
            i += bytes;
        }
    }
}

Tween TypeText(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
               std::string endValue, float duration, bool richTextEnabled, const Object* target) {
    auto& m = TweenManager::Instance();
    // Checked before Create, so a refused call leaves no tween behind.
    if (!setter) {
        Debug::LogError("TypeText: no setter");
        return {};
    }
    auto key = m.Create(false);
    auto* c = m.Resolve(key);
    c->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    c->channel = detail::Channel::Text;
    c->path = detail::PathType::Text;
    c->text = std::make_unique<detail::TextData>();
    c->text->get = std::move(getter);
    c->text->set = std::move(setter);
    c->text->end = std::move(endValue);
    c->text->richText = richTextEnabled;
    Tween t(key);
    if (target) t.SetTarget(target);
    return t;
}

Tween CountTo(int fromValue, int endValue, float duration, std::function<void(int)> setter,
              const Object* target) {
    // The getter returns the captured start number, so the count does not depend on any live
    // value.
    return Tweens::To([fromValue] { return fromValue; }, std::move(setter), endValue, duration, target);
}

}  // namespace engine
