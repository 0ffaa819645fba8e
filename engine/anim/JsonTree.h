// JsonTree: a read-only JSON document in one node array, for the skeleton files read at load time.
// An object's members are kept sorted by key (byte order), a repeated key keeping its last value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonTree {
  public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
    struct Node {
        Kind kind = Kind::Null;
        bool flag = false;   // a Bool's value
        double number = 0;   // a Number's value
        std::string text;    // a String's value
        uint32_t first = 0;  // an Array's items or an Object's members, from here
        uint32_t count = 0;
        bool IsObject() const { return kind == Kind::Object; }
        bool IsArray() const { return kind == Kind::Array; }
        bool IsString() const { return kind == Kind::String; }
        bool IsNumber() const { return kind == Kind::Number; }
    };
    struct Member {
        std::string key;
        uint32_t value = 0;
    };

    // Reads `text` (one value, whitespace around it); false, with nothing kept, on any fault.
    bool Parse(std::string_view text);

    const Node& Root() const { return nodes_.front(); }
    const Node& At(uint32_t index) const { return nodes_[index]; }
    // An array's items (indices for At); none for anything else.
    std::span<const uint32_t> Items(const Node& n) const;
    // An object's members by key; none for anything else.
    std::span<const Member> Members(const Node& n) const;
    // The member `key` of an object; null when absent or `n` is not an object.
    const Node* Find(const Node& n, std::string_view key) const;

  private:
    struct Reader;
    std::vector<Node> nodes_;
    std::vector<uint32_t> items_;
    std::vector<Member> members_;
};

}  // namespace engine
