// The scripted-action reader on a fixed number of random inputs: refusals carry their messages, what
// reads round-trips and runs to an outcome, nothing crashes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ScriptActionFuzz.h"
#include "support/TextMutator.h"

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

std::string Mutate(const std::string& s, std::mt19937& rng) {
    return testsupport::MutateText(s, rng, kTokens);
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
