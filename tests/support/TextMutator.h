// Fuzz inputs for text readers: a few random edits (truncate, flip a byte, insert a token, drop or
// duplicate a span) of a seed text, reproducible from the generator's seed.
#pragma once

#include <random>
#include <span>
#include <string>

namespace testsupport {

inline std::string MutateText(std::string s, std::mt19937& rng, std::span<const char* const> tokens) {
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
        size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 5) {
            case 0:  // truncate
                s.resize(at);
                break;
            case 1:  // flip a byte
                if (!s.empty()) s[at % s.size()] = static_cast<char>(rng());
                break;
            case 2:  // insert a token
                s.insert(at, tokens[rng() % tokens.size()]);
                break;
            case 3:  // drop a span
                if (!s.empty()) s.erase(at % s.size(), 1 + rng() % 8);
                break;
            default:  // duplicate a span
                if (!s.empty()) s.insert(at, s.substr(at % s.size(), 1 + rng() % 16));
                break;
        }
    }
    return s;
}

}  // namespace testsupport
