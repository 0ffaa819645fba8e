// The word filter (masking, escaping, character sets) and the framework's atlas lookup.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/Utils/BadWordExtension.h"
#include "framework/Utils/ResourceManager/ResourceManager.h"
#include "support/Headless.h"

namespace {

using Orvik::BadWordExtension;

// Covers two separate helpers: a static word filter and the sprite lookup of ResourceManager. The
// filter's word list is static state, so its fixture resets it around each test, and Words passes
// in a shared list that the filter reads at every use. The atlas tests build a manager with
// in-memory atlases and observe a miss as a null sprite together with a logged error.
class BadWordTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Clears a list that may be left from code that ran before this fixture; the reset in
        // TearDown does the same for whatever runs next.
        BadWordExtension::ResetForTests();
    }
    void TearDown() override {
        BadWordExtension::ResetForTests();
        HeadlessTest::TearDown();
    }
    std::shared_ptr<std::vector<std::string>> Words(std::vector<std::string> words) {
        auto list = std::make_shared<std::vector<std::string>>(std::move(words));
        BadWordExtension::Init(list);
        // The caller gets the same vector the filter holds, so editing it changes the filter
        // without another Init.
        return list;
    }
};

TEST_F(BadWordTest, AListedWordIsMaskedWithPunctuationBetweenItsLettersAndInAnyCase) {
    Words({"bad"});
    // A match must start at a word boundary, so "abad" is untouched. The boundary at the end is
    // optional, so "badge" loses its first three letters and keeps "ge".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"this is bad!!", "this is *beep*"},  // the punctuation after the word goes with it
        {"B.A.D", "*beep*"},
        {"b-a-d", "*beep*"},
        {"b*a~d", "*beep*"},
        {"b a d", "b a d"},  // blanks are not skipped
        {"badge", "*beep*ge"},
        {"abad", "abad"},
        {"bad bad", "*beep* *beep*"},
        {"b[a]d", "b[a]d"},  // brackets are not in the skipped class
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(BadWordExtension::FilterBadwords(in), out) << in;
    EXPECT_TRUE(BadWordExtension::IsContainBadwords("so B-A-D"));
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("abad"));
}

TEST_F(BadWordTest, WordsApplyInListOrderAndTheListIsReadAtEachUse) {
    // With "beep" first, "bad beep" becomes "bad *beep*", and the second word then masks the
    // remaining "bad".
    auto list = Words({"beep", "bad"});
    // The second word sees the first one's result: "*beep*" itself is not a listed word's match...
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad beep"), "*beep* *beep*");
    // Edited in place. Now "bad" turns into "*beep*", in which "beep*" matches the second word
    // with its trailing star. Replacing that part behind the first star gives "**beep*".
    list->assign({"bad", "beep"});
    // ...but once "beep" comes second, it masks the first word's replacement too.
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "**beep*");
    // An emptied list matches nothing, although the filter was initialised with it.
    list->clear();
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "bad");
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("bad"));
}

TEST_F(BadWordTest, WithoutAWordListTheTextIsUnchanged) {
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "bad");
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("bad"));
    // An empty or null list is not accepted, so the filter stays uninitialised.
    BadWordExtension::Init(std::make_shared<std::vector<std::string>>());
    EXPECT_FALSE(BadWordExtension::initialized());
    BadWordExtension::Init(nullptr);
    EXPECT_FALSE(BadWordExtension::initialized());
    Words({"bad"});
    EXPECT_TRUE(BadWordExtension::initialized());
    EXPECT_EQ(BadWordExtension::FilterBadwords(""), "");
}

TEST_F(BadWordTest, PatternCharactersInAWordAreMatchedLiterally) {
    // Each letter is followed by a class of skippable punctuation, and the closing boundary is
    // marked optional.
    EXPECT_EQ(BadWordExtension::AddRegex("ab"),
              "\\b(a([\"!#$%&'()*+,./:;<=>?@\\^_`~-]*)b([\"!#$%&'()*+,./:;<=>?@\\^_`~-]*))\\b?");
    // Each word would change the pattern if pasted as it is: an alternative, a wildcard, a class, an
    // unclosed group, a repeat.
    Words({"x|", ".", "[a-z]", "(q", "w+", "a{2}"});
    // A raw "." would match here and mask letters; taken literally, none of the words occurs.
    EXPECT_EQ(BadWordExtension::FilterBadwords("hello world"), "hello world");
    EXPECT_EQ(BadWordExtension::FilterBadwords("ww"), "ww");
    EXPECT_EQ(BadWordExtension::FilterBadwords("aa"), "aa");
    // The skipped class after "w" also contains "+", so the matcher has to give that character
    // back for the word's own "+" to match.
    EXPECT_EQ(BadWordExtension::FilterBadwords("w+ now"), "*beep* now");
    // A word that starts with punctuation needs a word character before it (the opening boundary).
    EXPECT_EQ(BadWordExtension::FilterBadwords("a{2} [a-z]"), "*beep* [a-z]");
    // The change from "x" to "[" is a word boundary, so the bracketed word matches here but not
    // after a blank.
    EXPECT_EQ(BadWordExtension::FilterBadwords("x[a-z]"), "x*beep*");
    // No error may be logged, even for "(q", whose group would be left open if it were not
    // escaped.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(BadWordTest, AnOverlongTextIsMaskedWholeWithAnErrorInsteadOfOverflowingTheMatcher) {
    Words({"bad"});
    // Every "!" is skippable, so this text of 100003 characters would count as the listed word if
    // it were matched at all.
    const std::string longRun = "b" + std::string(100000, '!') + "ad";
    EXPECT_EQ(BadWordExtension::FilterBadwords(longRun), "*beep*");
    EXPECT_TRUE(BadWordExtension::IsContainBadwords(longRun));
    // Each of the two calls logs its own error. An overlong text counts as containing a bad word
    // without being examined.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
    // 1 + (MaxFilteredLength - 3) + 2 is exactly the limit, which is still matched normally: the
    // text is masked and the error count stays at 2.
    const std::string atTheLimit = "b" + std::string(BadWordExtension::MaxFilteredLength - 3, '!') + "ad";
    EXPECT_EQ(BadWordExtension::FilterBadwords(atTheLimit), "*beep*");
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
}

TEST_F(BadWordTest, AcceptedAndSpecialCharacterSets) {
    EXPECT_EQ(BadWordExtension::SpecialCharacters.size(), 32u);
    size_t accepted = 0;  // characters, not bytes
    // UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts
    // characters.
    for (char c : BadWordExtension::ACCEPT_CHARS) accepted += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_EQ(accepted, 200u);
    EXPECT_TRUE(BadWordExtension::IsMatchAcceptChars(BadWordExtension::ACCEPT_CHARS));
    EXPECT_TRUE(BadWordExtension::IsMatchAcceptChars("Người Sống Sót 2024 ĐỨC ~ ^_"));
    EXPECT_TRUE(BadWordExtension::IsMatchAcceptChars(""));
    EXPECT_FALSE(BadWordExtension::IsMatchAcceptChars("Hi!"));
    EXPECT_FALSE(BadWordExtension::IsMatchAcceptChars("naïve"));  // not a Vietnamese letter
    EXPECT_FALSE(BadWordExtension::IsMatchAcceptChars("\xC3"));   // not UTF-8
    // The result is true when the text has none of the special characters, so an empty text passes
    // and "tag#1" gives false.
    EXPECT_TRUE(BadWordExtension::IsContainsSpecialCharacter("Người sống sót 7"));
    EXPECT_TRUE(BadWordExtension::IsContainsSpecialCharacter(""));
    EXPECT_FALSE(BadWordExtension::IsContainsSpecialCharacter("tag#1"));
    EXPECT_FALSE(BadWordExtension::IsContainsSpecialCharacter("{x}"));
}

// ---- atlas lookup ----

class AtlasLookupTest : public testsupport::HeadlessTest {
  protected:
    static std::shared_ptr<const engine::SpriteAtlas> Atlas(const std::string& name,
                                                            std::vector<std::string> sprites) {
        // Sprites are added through a mutable pointer, and callers then receive it as const. The
        // pixels do not matter; lookups go by name.
        auto atlas = std::make_shared<engine::SpriteAtlas>(name);
        for (auto& s : sprites)
            atlas->Add(engine::Sprite::Create(s, engine::Texture::CreateSolid(2, 2, {255, 255, 255, 255})));
        return atlas;
    }
    Orvik::Utils::ResourceManager* Manager(std::vector<Orvik::Utils::SpriteAtlasData> entries) {
        auto* rm = engine::GameObject::Create("Resources")->AddComponent<Orvik::Utils::ResourceManager>();
        // The database is assigned after the component exists, so the manager has to read it at
        // lookup time.
        rm->AtlasDatabase = std::make_shared<Orvik::Utils::AtlasDatabase>();
        rm->AtlasDatabase->database = std::move(entries);
        return rm;
    }
};

TEST_F(AtlasLookupTest, TheFirstEntryOfAnExactNameIsTheOnlyOneSearched) {
    auto* rm = Manager(
        {{"icons", Atlas("a", {"gold"})}, {"icons", Atlas("b", {"gem"})}, {"ui", Atlas("c", {"frame"})}});
    ASSERT_EQ(Orvik::Utils::ResourceManager::Instance(), rm);
    auto gold = rm->GetSpriteByName("icons", "gold");
    // Stops the test here on null, because the next line dereferences the sprite.
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name(), "gold");
    EXPECT_NE(gold, rm->GetSpriteByName("icons", "gold"));    // a new copy at each call: nothing cached
    EXPECT_EQ(rm->GetSpriteByName("icons", "gem"), nullptr);  // only in the second "icons"
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Cannot find sprite gem in atlas icons"));
    // Atlas names are compared with case, so "Icons" does not find "icons".
    EXPECT_EQ(rm->GetSpriteByName("Icons", "gold"), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Cannot find atlas Icons"));
    EXPECT_NE(rm->GetSpriteByName("ui", "frame"), nullptr);

    // Reset empties the list but keeps the database object, so the lookup simply finds no atlas.
    rm->AtlasDatabase->Reset();
    EXPECT_TRUE(rm->AtlasDatabase->Database().empty());
    EXPECT_EQ(rm->GetSpriteByName("ui", "frame"), nullptr);
    // With no database at all the lookup still returns null, but logs a message of its own.
    rm->AtlasDatabase.reset();
    EXPECT_EQ(rm->GetSpriteByName("ui", "frame"), nullptr);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "ResourceManager has no AtlasDatabase: cannot find atlas ui"));
}

}  // namespace
