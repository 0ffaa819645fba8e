// The records the save crash test's child writes: a whole value is recognisable from its key and number.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

constexpr int kCrashKeys = 8;

inline std::string CrashKey(int k) {
    return "Key" + std::to_string(k);
}

// Sizes vary from a few bytes to over two database pages, so a torn write would show.
inline std::string CrashValue(int k, int64_t n) {
    size_t pad = static_cast<size_t>((n * 7919 + k * 31) % 9000);
    std::string text = "{\"key\":" + std::to_string(k) + ",\"n\":" + std::to_string(n) + ",\"pad\":\"";
    for (size_t i = 0; i < pad; ++i)
        text.push_back(static_cast<char>('a' + (n + static_cast<int64_t>(i)) % 26));
    text += "\"}";
    return text;
}

}  // namespace testsupport
