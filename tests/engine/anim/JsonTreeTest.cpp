// The skeleton files' JSON reader, checked against the general JSON library on texts and on every
// skeleton file of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/anim/JsonTree.h"

using engine::JsonTree;

namespace {

// Reads JSON texts with JsonTree and with the general library and requires the same verdict and
// the same document from both. ToLibrary rebuilds a tree as a library value by following the
// indices that arrays and objects hold for their children, and ExpectSameAsLibrary compares the
// result with the library's own parse. This is run on a table of short texts and on the game's
// skeleton files. What such a comparison cannot see, such as the sign of zero, has tests of its
// own.
nlohmann::json ToLibrary(const JsonTree& tree, const JsonTree::Node& n) {
    switch (n.kind) {
        case JsonTree::Kind::Null:
            return nullptr;
        case JsonTree::Kind::Bool:
            return n.flag;
        case JsonTree::Kind::Number:
            return n.number;
        case JsonTree::Kind::String:
            return n.text;
        case JsonTree::Kind::Array: {
            auto out = nlohmann::json::array();
            for (uint32_t i : tree.Items(n)) out.push_back(ToLibrary(tree, tree.At(i)));
            return out;
        }
        case JsonTree::Kind::Object: {
            auto out = nlohmann::json::object();
            std::string last;
            for (const auto& m : tree.Members(n)) {
                // The library's object sorts its keys and keeps one of each, so a wrong order or a
                // repeated key would vanish in out; it has to be caught here.
                EXPECT_TRUE(out.empty() || last < m.key) << "members sorted, each key once: " << m.key;
                last = m.key;
                out[m.key] = ToLibrary(tree, tree.At(m.value));
            }
            return out;
        }
    }
    return nullptr;
}

// Reads `text` both ways: the same refusal, or the same document.
void ExpectSameAsLibrary(const std::string& text) {
    SCOPED_TRACE(text.size() > 80 ? text.substr(0, 80) + "..." : text);
    // With exceptions turned off, refused text gives a discarded value instead of a throw.
    const nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
    JsonTree tree;
    const bool read = tree.Parse(text);
    ASSERT_EQ(read, !expected.is_discarded());
    // The library compares numbers by value across its number types, so its integer 1 equals the
    // tree's 1.0.
    if (read) EXPECT_EQ(ToLibrary(tree, tree.Root()), expected);
}

TEST(JsonTreeTest, ReadsAndRefusesAsTheGeneralReader) {
    // The two groups only help whoever reads the table; the expected outcome of a text comes from
    // the library.
    const char* cases[] = {
        // Read.
        "{}", "[]", " \n\t{ } \r\n", "\xEF\xBB\xBF{\"a\": 1}", "null", "true", "\"text\"", "0",
        R"({"b": 1, "a": [true, false, null], "c": {"z": "x", "y": [[], {}]}})",
        R"({"a": 1, "b": 2, "a": 3})",  // a repeated key keeps its last value
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20ac", "\ud83d\ude00", "caf\u00E9"])",
        R"([0, -0, 1.5, -2.25e3, 1E-2, 123456789012, 1e308, 0.1, 3.4028235e38, 18446744073709551616])",
        R"({"name": "root", "x": -0.24, "rotation": 90})",
        // Refused.
        "", " ", "{", "}", "[1,]", "[1 2]", R"({"a":})", R"({"a":1,})", R"({a:1})", R"({"a" 1})", "01",
        "1.", ".5", "-", "1e", "1e+", "+1", "0x10", "1e400", "-1e400", "\"abc", R"("\x")", R"("\u12")",
        R"("\ud800")", R"("\udc00x")", R"("\ud800\u0041")", "tru", "nul", "True", "{} x", "[] []",
        "// note\n{}", "\"a\tb\"", "[1]\x01", "NaN", "Infinity",
    };
    for (const char* text : cases) ExpectSameAsLibrary(text);
}

TEST(JsonTreeTest, NumbersKeepTheirValueAndZeroItsSign) {
    JsonTree tree;
    ASSERT_TRUE(tree.Parse("[-0, -0.0, 0.1, 9007199254740993]"));
    const auto items = tree.Items(tree.Root());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(std::signbit(tree.At(items[0]).number)) << "a whole -0 is zero, as an integer";
    EXPECT_TRUE(std::signbit(tree.At(items[1]).number));
    EXPECT_EQ(tree.At(items[2]).number, 0.1);
    // The text is 2^53 + 1, which no double can hold; it rounds to the even neighbour, 2^53.
    EXPECT_EQ(tree.At(items[3]).number, 9007199254740992.0);
}

TEST(JsonTreeTest, FindLooksUpObjectsOnlyAndDeepNestingIsRefused) {
    JsonTree tree;
    ASSERT_TRUE(tree.Parse(R"({"list": [1], "obj": {"k": "v"}})"));
    const JsonTree::Node& root = tree.Root();
    ASSERT_TRUE(tree.Find(root, "obj"));
    EXPECT_EQ(tree.Find(*tree.Find(root, "obj"), "k")->text, "v");
    EXPECT_FALSE(tree.Find(root, "missing"));
    EXPECT_FALSE(tree.Find(*tree.Find(root, "list"), "0")) << "an array has no members";
    EXPECT_TRUE(tree.Members(*tree.Find(root, "list")).empty());

    // Nesting past the limit is a refusal, not a stack overflow.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(tree.Parse(deep));
    // The same tree takes new text after a refusal, and 200 levels are still within the limit.
    EXPECT_TRUE(tree.Parse(std::string(200, '[') + std::string(200, ']')));
}

TEST(JsonTreeTest, EverySkeletonFileReadsAsTheGeneralReaderReadsIt) {
    const std::filesystem::path dir = std::filesystem::path(VANTOR_SOURCE_ASSETS) / "skeletons";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode hands both readers the file's bytes unchanged.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        ExpectSameAsLibrary(text.str());
        ++files;
    }
    // Keeps the test from passing when the directory holds no skeleton file.
    EXPECT_GT(files, 0);
}

}  // namespace
