// JsonTree: the reader (strict JSON: no comments, no trailing commas, nothing after the value).
#include "engine/anim/JsonTree.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

// Reads JSON by recursive descent into the tree's three flat arrays. Value adds a node, then calls
// itself for children and uses String and Number for the leaves. Children of open containers wait
// on two stacks shared by all levels, and a closing container moves its own into one contiguous
// block of items_ or members_, described by the node's first and count. A fault travels up as -1
// or false, with no clean-up on the way, and Parse then empties the arrays.
struct JsonTree::Reader {
    // Bounds the recursion. The root has depth 0, so 257 nested arrays pass and a value inside the
    // innermost one fails.
    static constexpr int kMaxDepth = 256;

    JsonTree& tree;
    const char* p;
    const char* end;
    std::vector<uint32_t> itemStack;  // items of the open arrays, innermost last
    std::vector<Member> memberStack;  // members of the open objects, innermost last

    void SkipSpace() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }

    // Moves p only on a full match, so a caller can try several words in turn. What follows the
    // word is not looked at here: in "truex" the x fails in Next or at the end check in Parse.
    bool Literal(std::string_view word) {
        if (static_cast<size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word)
            return false;
        p += word.size();
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits, most significant first: "00e9" gives 233. On a bad digit p has already
    // moved, which does not matter because the whole parse then fails.
    bool Code4(uint32_t& code) {
        if (end - p < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = Hex(*p++);
            if (d < 0) return false;
            code = code * 16 + static_cast<uint32_t>(d);
        }
        return true;
    }

    // Packs six bits into each trailing byte and the rest into the lead byte: 0xE9 becomes C3 A9.
    // String passes no surrogate halves and nothing above 0x10FFFF, so four bytes are enough.
    static void AppendUtf8(std::string& out, uint32_t c) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }

    // After the opening quote; up to and past the closing one.
    bool String(std::string& out) {
        const char* run = p;
        while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
        // Copies the plain run up to the first quote, backslash or control character in one go, so
        // a string without escapes needs no byte-by-byte appending. It also replaces whatever out
        // held.
        out.assign(run, p);
        for (;;) {
            if (p >= end) return false;
            const char c = *p++;
            if (c == '"') return true;
            // Raw control characters must be escaped in JSON. The cast matters where char is
            // signed: bytes from 0x80 up would be negative and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (p >= end) return false;
            const char e = *p++;
            // Parallel tables: the letter at position k of the first stands for the character at
            // position k of the second, so n at position 5 gives a newline. Both must keep the
            // same order.
            static constexpr std::string_view kEscaped = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
            if (const size_t k = kEscaped.find(e); k != std::string_view::npos) {
                out.push_back(kMeant[k]);
                continue;
            }
            if (e != 'u') return false;
            uint32_t code = 0;
            if (!Code4(code)) return false;
            if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low half alone
            if (code >= 0xD800 && code <= 0xDBFF) {
                uint32_t low = 0;
                // A high half counts only with an escaped low half directly after it.
                if (end - p < 2 || p[0] != '\\' || p[1] != 'u') return false;
                p += 2;
                if (!Code4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(out, code);
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(double& out) {
        // The grammar is walked by hand first, because from_chars also takes forms JSON forbids,
        // such as "01" or "1.". The conversion then has to use exactly the characters walked over.
        const char* start = p;
        if (p < end && *p == '-') ++p;
        if (p >= end) return false;
        // A leading zero ends the whole part. In "01" the 1 is left unread and fails in whichever
        // caller looks for a comma, a close or the end.
        if (*p == '0') {
            ++p;
        } else if (*p >= '1' && *p <= '9') {
            while (p < end && *p >= '0' && *p <= '9') ++p;
        } else {
            return false;
        }
        bool integer = true;
        if (p < end && *p == '.') {
            integer = false;
            ++p;
            if (p >= end || *p < '0' || *p > '9') return false;
            while (p < end && *p >= '0' && *p <= '9') ++p;
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            integer = false;
            ++p;
            if (p < end && (*p == '+' || *p == '-')) ++p;
            if (p >= end || *p < '0' || *p > '9') return false;
            while (p < end && *p >= '0' && *p <= '9') ++p;
        }
        // Whole numbers as integers first, so "-0" is zero.
        if (integer) {
            int64_t i = 0;
            // Integers too large for 64 bits fail here and are read as doubles below.
            if (auto r = std::from_chars(start, p, i); r.ec == std::errc() && r.ptr == p) {
                out = static_cast<double>(i);
                return true;
            }
        }
        auto r = std::from_chars(start, p, out);
        // A value outside the range of double, such as 1e999, is a fault and does not become
        // infinity.
        return r.ec == std::errc() && r.ptr == p && std::isfinite(out);
    }

    // An empty object or array: past `close`.
    bool Closes(char close) {
        SkipSpace();
        // Asked only right after the opening bracket. After a comma a member or value must follow,
        // which is how trailing commas are refused.
        if (p >= end || *p != close) return false;
        ++p;
        return true;
    }

    // After a member or an item: 1 past a comma (another follows), 0 past `close`, -1 on anything else.
    int Next(char close) {
        SkipSpace();
        if (p < end && (*p == ',' || *p == close)) return *p++ == ',' ? 1 : 0;
        return -1;
    }

    // One value; returns its node index, or -1 on a fault.
    int64_t Value(int depth) {
        if (depth > kMaxDepth) return -1;
        SkipSpace();
        if (p >= end) return -1;
        // The node is taken before its children, so the root is node 0. It is kept as an index
        // because nested calls grow nodes_ and may move it; references into nodes_ are taken only
        // once the children are done.
        const auto index = static_cast<uint32_t>(tree.nodes_.size());
        tree.nodes_.emplace_back();
        const char c = *p;
        if (c == '{') {
            ++p;
            // Entries below base belong to the enclosing objects and must stay untouched.
            const size_t base = memberStack.size();
            if (!Closes('}')) {
                for (;;) {
                    SkipSpace();
                    if (p >= end || *p != '"') return -1;
                    ++p;
                    Member m;
                    if (!String(m.key)) return -1;
                    SkipSpace();
                    if (p >= end || *p != ':') return -1;
                    ++p;
                    const int64_t v = Value(depth + 1);
                    if (v < 0) return -1;
                    m.value = static_cast<uint32_t>(v);
                    // Pushed after the value is read: by then any nested object has taken its own
                    // members off the stack, so this object's members lie together from base on.
                    memberStack.push_back(std::move(m));
                    const int next = Next('}');
                    if (next < 0) return -1;
                    if (next == 0) break;
                }
            }
            // Sorted by key; of a repeated key the last one stays.
            auto first = memberStack.begin() + static_cast<std::ptrdiff_t>(base);
            const auto byKey = [](const Member& a, const Member& b) { return a.key < b.key; };
            // Both sorts must be stable, since the step below takes the last of equal keys as the
            // last one in the text.
            if (memberStack.end() - first > 32) {
                std::stable_sort(first, memberStack.end(), byKey);
            } else {
                // Few members, mostly in order already: an insertion sort, which keeps repeats in order.
                for (auto it = first + (first != memberStack.end()); it < memberStack.end(); ++it)
                    for (auto at = it; at != first && byKey(*at, *(at - 1)); --at) std::iter_swap(at, at - 1);
            }
            Node& n = tree.nodes_[index];
            n.kind = Kind::Object;
            // Nested objects have already written their blocks, so this one starts at the current
            // end and stays contiguous.
            n.first = static_cast<uint32_t>(tree.members_.size());
            // Keeps a member only if the next key differs: a=1, a=2, b=3 leaves a=2, b=3. The next
            // entry is compared before it is moved from. The node of a dropped value stays in
            // nodes_ with no member pointing at it.
            for (auto it = first; it != memberStack.end(); ++it)
                if (it + 1 == memberStack.end() || (it + 1)->key != it->key)
                    tree.members_.push_back(std::move(*it));
            n.count = static_cast<uint32_t>(tree.members_.size()) - n.first;
            memberStack.resize(base);
            return index;
        }
        if (c == '[') {
            ++p;
            // Same scheme as for objects: items above base are this array's, and they go to items_
            // in text order once it closes.
            const size_t base = itemStack.size();
            if (!Closes(']')) {
                for (;;) {
                    const int64_t v = Value(depth + 1);
                    if (v < 0) return -1;
                    itemStack.push_back(static_cast<uint32_t>(v));
                    const int next = Next(']');
                    if (next < 0) return -1;
                    if (next == 0) break;
                }
            }
            Node& n = tree.nodes_[index];
            n.kind = Kind::Array;
            n.first = static_cast<uint32_t>(tree.items_.size());
            tree.items_.insert(tree.items_.end(), itemStack.begin() + static_cast<std::ptrdiff_t>(base),
                               itemStack.end());
            n.count = static_cast<uint32_t>(tree.items_.size()) - n.first;
            itemStack.resize(base);
            return index;
        }
        if (c == '"') {
            ++p;
            std::string s;
            if (!String(s)) return -1;
            Node& n = tree.nodes_[index];
            n.kind = Kind::String;
            n.text = std::move(s);
            return index;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            double v = 0;
            if (!Number(v)) return -1;
            Node& n = tree.nodes_[index];
            n.kind = Kind::Number;
            n.number = v;
            return index;
        }
        if (Literal("true") || Literal("false")) {
            Node& n = tree.nodes_[index];
            n.kind = Kind::Bool;
            // Literal has moved p, but c still holds the word's first letter.
            n.flag = c == 't';
            return index;
        }
        // A new node is Null by default, so nothing has to be set.
        if (Literal("null")) return index;
        return -1;
    }
};

// Clearing first means that nodes, spans and pointers from an earlier Parse must no longer be
// used.
bool JsonTree::Parse(std::string_view text) {
    nodes_.clear();
    items_.clear();
    members_.clear();
    // A text this size has at most one node per two characters.
    nodes_.reserve(text.size() / 8 + 1);
    Reader r{*this, text.data(), text.data() + text.size(), {}, {}};
    r.Literal("\xEF\xBB\xBF");  // a byte-order mark is skipped
    // Success returns the root's index, which is 0 because nodes_ was just emptied; a fault
    // returns -1.
    bool ok = r.Value(0) == 0;
    if (ok) {
        r.SkipSpace();
        ok = r.p == r.end;
    }
    if (!ok) {
        // Drops the half-built tree. Root needs at least one node, so it may be called only after
        // a Parse that returned true.
        nodes_.clear();
        items_.clear();
        members_.clear();
    }
    return ok;
}

// The span points into items_ and lasts until the next Parse.
std::span<const uint32_t> JsonTree::Items(const Node& n) const {
    if (!n.IsArray()) return {};
    return {items_.data() + n.first, n.count};
}

std::span<const JsonTree::Member> JsonTree::Members(const Node& n) const {
    if (!n.IsObject()) return {};
    return {members_.data() + n.first, n.count};
}

const JsonTree::Node* JsonTree::Find(const Node& n, std::string_view key) const {
    const auto members = Members(n);
    // Binary search, which relies on the byte order the reader sorted by. For anything but an
    // object the range is empty, so the result is null.
    auto it = std::lower_bound(members.begin(), members.end(), key, [](const Member& m, std::string_view k) {
        return std::string_view(m.key) < k;
    });
    return it != members.end() && it->key == key ? &nodes_[it->value] : nullptr;
}

}  // namespace engine
