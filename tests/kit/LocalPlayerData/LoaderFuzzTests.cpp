// The model loader on a fixed number of random inputs: never a crash, and what reads round-trips.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "FuzzModels.h"
#include "support/TextMutator.h"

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

std::string Mutate(const std::string& s, std::mt19937& rng) {
    return testsupport::MutateText(s, rng, kTokens);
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
