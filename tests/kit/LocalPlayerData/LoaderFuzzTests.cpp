// The model loader on a fixed number of random inputs: never a crash, and what reads round-trips.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "FuzzModels.h"

namespace {

const char* kSeeds[] = {
    R"({"Version":3,"Currencies":{"Gold":100.5,"Gem":-2,"EnhanceMat":1e300}})",
    R"({"Version":1,"Statistics":{"kills":5,"killsTime":1767225600}})",
    R"({"Version":2,"PlayFabId":"PF","CustomId":"c","LoginType":"Apple"})",
    R"({"Version":9,"Flag":true,"Big":-9223372036854775807,"Small":255,"Ratio":"NaN","Amount":"-Infinity",)"
    R"("Pieces":[{"Uid":"a","Level":3,"Rarity":"Epic"},null],"ByRarity":{"Rare":[1,2],"2":[]},)"
    R"("Weights":{"z":1,"a":0.5},"Names":{"-4":"x","7":"\u00e9"},"Worn":{"Uid":"w"}})",
};

const char* kTokens[] = {"{",          "}",          "[",          "]",           ",",
                         ":",          "\"",         "null",       "true",        "1e309",
                         "-0",         "1.5",        "4294967296", "\"Version\"", "\"Currencies\"",
                         "\"Pieces\"", "\"Rarity\"", "\"Epic\"",   "\\u0000",     "\\ud800",
                         "\xC3\x28",   "\xFF"};

std::string Mutate(std::string s, std::mt19937& rng) {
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
                s.insert(at, kTokens[rng() % std::size(kTokens)]);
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

TEST(SaveModelLoaderFuzz, RandomInputNeverCrashesAndWhatReadsRoundTrips) {
    std::mt19937 rng(6);
    for (const char* seed : kSeeds) ASSERT_TRUE(fuzzmodels::CheckAll(seed)) << seed;
    // A fixed number of inputs from a fixed seed: the same inputs on every machine, however loaded.
    constexpr int kInputs = 4000;
    for (int run = 0; run < kInputs; ++run) {
        std::string input = Mutate(kSeeds[rng() % std::size(kSeeds)], rng);
        ASSERT_TRUE(fuzzmodels::CheckAll(input)) << "input " << run << ": " << input;
    }
}

}  // namespace
