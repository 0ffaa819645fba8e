// Typewriter text and integer count-up tweens, and UTF-16 length counting of UTF-8 text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {

class TextTween {
  public:
    // UTF-16 code units of UTF-8 text (a code point above U+FFFF counts 2; an invalid byte 1),
    // tags included.
    static int Utf16Length(std::string_view text);
    // UTF-16 units shown by a typewriter: with richText, tags `<...>` count nothing.
    static int VisibleLength(std::string_view text, bool richText);
    // The typed text at eased fraction `e`: round(e × visible units of `end`) units of `end`, tags
    // written whole and tags left open closed, then what remains of `start` beyond them. A code
    // point of two units appears only once both fit. e ≥ 1 gives `end` exactly.
    static void Compose(std::string_view start, std::string_view end, float e, bool richText,
                        std::string& out);
};

// Typewriter from the current text (read when the tween starts) to `endValue` over `duration`
// seconds; no scrambling. The setter gets each new text. `target`: the tween dies with it.
Tween TypeText(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
               std::string endValue, float duration, bool richTextEnabled = true,
               const Object* target = nullptr);

// Counts from `fromValue` to `endValue`, giving the setter whole numbers (rounded half to even).
Tween CountTo(int fromValue, int endValue, float duration, std::function<void(int)> setter,
              const Object* target = nullptr);

}  // namespace engine
