// The scripted-action reader on a fixed number of random inputs: refusals carry their messages, what
// reads round-trips and runs to an outcome, nothing crashes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ScriptActionFuzz.h"

namespace {

const char* kSeeds[] = {
    "Act\n{\"DelayMs\":5,\"Name\":\"open\",\"Outcome\":\"Fail\",\"Ratio\":0.5,\"Tags\":[1,-2]}",
    "MultiActions\n{\"DelayMs\":0,\"ListActionJsons\":[{\"Type\":\"Act\",\"JsonData\":\"{\\\"Name\\\":"
    "\\\"a\\\"}\"},"
    "{\"Type\":\"Gone\",\"JsonData\":\"{}\"}]}",
    R"([{"Type":"Act","JsonData":"{\"Outcome\":\"Processing\"}"},{"Type":"Nope","JsonData":"{}"},)"
    R"({"Type":"MultiActions","JsonData":"{\"ListActionJsons\":[{\"Type\":\"Act\",\"JsonData\":)"
    R"(\"{\\\"Outcome\\\":2}\"}]}"},{"Type":"Act","JsonData":"null"}])",
    "Gone\nnull",
};

const char* kTokens[] = {"{",
                         "}",
                         "[",
                         "]",
                         ",",
                         ":",
                         "\"",
                         "\\\"",
                         "\n",
                         "null",
                         "true",
                         "1e309",
                         "-1",
                         "2",
                         "4294967296",
                         "\"Type\"",
                         "\"JsonData\"",
                         "\"Act\"",
                         "\"Fail\"",
                         "\"Outcome\"",
                         "MultiActions",
                         "\\u0000",
                         "\xC3\x28",
                         "\xFF"};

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

TEST(ScriptActionReaderFuzz, RandomTextsAreRefusedWithTheirMessagesOrReadAndRun) {
    std::mt19937 rng(17);
    for (const char* seed : kSeeds) ASSERT_TRUE(scriptfuzz::CheckAll(seed)) << seed;
    // A fixed number of inputs from a fixed seed: the same inputs on every machine, however loaded.
    constexpr int kInputs = 4000;
    for (int run = 0; run < kInputs; ++run) {
        std::string input = Mutate(kSeeds[rng() % std::size(kSeeds)], rng);
        ASSERT_TRUE(scriptfuzz::CheckAll(input)) << "input " << run << ": " << input;
    }
}

}  // namespace
