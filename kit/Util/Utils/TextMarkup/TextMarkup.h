// Custom tags expanded in texts before they are shown, one registered replacement per tag name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kit/Util/Utils/TextMarkup/TextMarkupToken.h"

namespace Tarnel {

// A tag is written like an XML element, matched ignoring case in its name:
//   self-closing:     <name attr="value" other = "v" />
//   with inner text:  <name attr="value">inner</name>
// Attribute values are in double quotes (a tag with single-quoted or unquoted values does not
// match); attribute names are word characters; white space may follow the name, surround '=' and
// follow each value. The inner text is the shortest run up to the first closing tag of the same
// name and never spans a line break. The registry is process-wide and main-thread only.
class TextMarkup {
  public:
    // Patterns of the two forms; {0} stands for the escaped tag name.
    static constexpr std::string_view RegexNoInnerText =
        "<{0}\\s*(?>(?<aname>\\w*?)\\s*=\\s*\"(?<aval>[^\"]*)\"\\s*)*/>";
    static constexpr std::string_view RegexInnerText =
        "<{0}\\s*(?>(?<aname>\\w*?)\\s*=\\s*\"(?<aval>[^\"]*)\"\\s*)*>(?<itext>.*?)</{0}>";

    using Replacement = std::function<std::string(const TextMarkupToken&)>;

    // Adds the self-closing form of tagName, then (when supportsInnerText) the form with inner text,
    // after every replacer registered so far. Registering a name twice adds it twice.
    static void Register(const std::string& tagName, bool supportsInnerText, Replacement replacement);
    // Applies every replacer in registration order, each on the previous one's result, replacing
    // every non-overlapping match left to right. An empty input is returned unchanged. An exception
    // of a replacement, or a tag repeating an attribute name, leaves this call with that exception.
    static std::string Execute(const std::string& input);
    // Tests: forgets every replacer.
    static void ResetForTests();
};

}  // namespace Tarnel
