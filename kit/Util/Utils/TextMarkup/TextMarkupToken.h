// What a markup tag's replacement function receives: the tag's attributes and inner text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarnel {

class TextMarkupToken {
  public:
    // Attribute names compare ignoring ASCII case. A name given twice (ignoring case) throws
    // std::invalid_argument.
    TextMarkupToken(std::string innerText,
                    const std::vector<std::pair<std::string, std::string>>& attributes);

    // The value of the attribute, ignoring case in the name; none when absent.
    std::optional<std::string> operator[](const std::string& name) const;
    // The value parsed as a 32-bit signed integer (the whole value, optional sign); defaultValue when
    // the attribute is absent or does not parse.
    int GetInteger(const std::string& name, int defaultValue) const;

    std::string InnerText;

  private:
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, std::string, NoCaseLess> _attributes;
};

}  // namespace Tarnel
