// BadWordExtension: masks listed words in typed text and tests text against the accepted characters.
#pragma once

#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik {

// Static members only; main thread only. Every character of a listed word is escaped before it enters
// its pattern, so a word list can never change what the pattern does. Matching ignores letter case
// (ASCII letters).
class BadWordExtension {
  public:
    static constexpr std::string_view CensoredText = "*beep*";
    // "{0}" is one character of a word; the group takes the punctuation that may follow it.
    static constexpr std::string_view PatternTemplate = "{0}([\"!#$%&'()*+,./:;<=>?@\\^_`~-]*)";
    static constexpr std::string_view SpecialCharacters = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    static constexpr std::string_view ACCEPT_CHARS =
        " 0123456789AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVWXYÝỲ"
        "ỶỸỴZ^_"
        "aáàảãạâầấẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvwxyýỳỷỹỵz~";
    // Texts longer than this many bytes are not run through the patterns (their matching depth grows
    // with the text): they count as holding a listed word and are masked whole, with an error line.
    static constexpr size_t MaxFilteredLength = 4096;

    // The filter keeps `badWords` and reads it at each use: words added to or removed from the list
    // later take effect. None or an empty list leaves the filter as it was.
    static void Init(std::shared_ptr<const std::vector<std::string>> badWords);
    static bool initialized() { return _initialized; }

    // "\b(", each character of the word (escaped) in the template, then ")\b?".
    static std::string AddRegex(std::string_view word);

    // Each listed word in list order replaces all of its matches in the current text by "*beep*".
    // Unchanged when the filter is not initialised, the list is empty or the input is empty.
    static std::string FilterBadwords(const std::string& input);
    static bool IsContainBadwords(const std::string& input);
    // Every character is one of ACCEPT_CHARS (true for the empty text; false for text that is not UTF-8).
    static bool IsMatchAcceptChars(std::string_view input);
    // True when no character is one of SpecialCharacters (true for the empty text).
    static bool IsContainsSpecialCharacter(std::string_view input);

    // Tests: back to the uninitialised filter.
    static void ResetForTests();

  private:
    // The matchers of the list's current words (rebuilt when the words changed).
    static const std::vector<std::regex>& Matchers();

    static inline std::shared_ptr<const std::vector<std::string>> _badWords;
    static inline std::vector<std::string> _builtFor;
    static inline std::vector<std::regex> _badWordMatchers;
    static inline bool _initialized = false;
};

}  // namespace Orvik
