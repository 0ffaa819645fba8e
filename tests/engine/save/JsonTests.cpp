// JSON for saved models: defaults kept, lists replaced, enum-keyed and ordered maps, strict reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/save/Json.h"

namespace {

// Reads and writes small models through the field macros and checks both the values and the exact
// text. Reading goes from text through Parse to a tree and from there into a model that already
// holds its defaults; writing goes either through the tree and Dump or straight to text with
// ToText. The models cover base-class fields, enums, lists, ordered maps and optionals, and bad
// input must end in a ReadError.
enum class Slot : int { None = 0, Weapon = 1, Armor = 2 };
VANTOR_ENUM_NAMES(Slot, {Slot::None, "None"}, {Slot::Weapon, "Weapon"}, {Slot::Armor, "Armor"});

struct Item {
    std::string Id;
    int Level = 1;
    VANTOR_JSON_FIELDS(Id, Level)
};

// Writes its field by hand in both ways, as a tree and as direct text; the two must name the same
// fields or the outputs drift apart.
struct Base {
    virtual ~Base() = default;
    int Version = 0;
    virtual void WriteJson(engine::json::Json& j) const { engine::json::WriteField(j, "Version", Version); }
    virtual void ReadJson(const engine::json::Json& j) { engine::json::ReadField(j, "Version", Version); }
    virtual void WriteJsonText(engine::json::Writer& w) const {
        engine::json::WriteField(w, "Version", Version);
    }
    virtual const std::type_info& JsonTextType() const { return typeid(Base); }
};

// The defaults are mostly not zero or empty, so a test can tell a kept default from a field that
// was reset.
struct Inventory : Base {
    int Gold = 50;
    float Rate = 0.5f;
    bool Seen = false;
    Slot Selected = Slot::Weapon;
    std::vector<int> Unlocked{1, 2, 3};
    std::vector<Item> Items;
    std::map<Slot, std::string> Worn{{Slot::Weapon, "sword"}};
    tsl::ordered_map<std::string, double> Weights;
    std::optional<int> Best;
    VANTOR_JSON_FIELDS_WITH_BASE(Base, Gold, Rate, Seen, Selected, Unlocked, Items, Worn, Weights, Best)
};

// Starts from a fresh model each time, so whatever the text leaves out shows the default. Errors
// from Parse and FromJson both pass to the caller.
Inventory ReadText(const std::string& text) {
    Inventory inv;
    engine::json::FromJson(engine::json::Parse(text), inv);
    return inv;
}

TEST(SaveJson, MissingAndNullFieldsKeepTheModelsDefaults) {
    Inventory inv = ReadText(R"({"Version":4,"Seen":true,"Unlocked":null})");
    EXPECT_EQ(inv.Version, 4);
    EXPECT_TRUE(inv.Seen);
    EXPECT_EQ(inv.Gold, 50);
    EXPECT_EQ(inv.Unlocked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(inv.Worn.at(Slot::Weapon), "sword");
    EXPECT_FALSE(inv.Best.has_value());
}

TEST(SaveJson, ListsAndMapsReadInReplaceTheDefaults) {
    Inventory inv =
        ReadText(R"({"Unlocked":[9],"Worn":{"Armor":"plate"},"Items":[{"Id":"a"},{"Id":"b","Level":4}]})");
    EXPECT_EQ(inv.Unlocked, std::vector<int>{9});
    // The default sword is gone: a map that is read replaces the old one and is not merged into
    // it.
    ASSERT_EQ(inv.Worn.size(), 1u);
    EXPECT_EQ(inv.Worn.at(Slot::Armor), "plate");
    ASSERT_EQ(inv.Items.size(), 2u);
    EXPECT_EQ(inv.Items[0].Level, 1);  // a missing field of a list element keeps the element's default
    EXPECT_EQ(inv.Items[1].Level, 4);
}

TEST(SaveJson, RoundTripKeepsValuesFieldOrderAndInsertionOrder) {
    Inventory inv;
    inv.Version = 7;
    inv.Rate = 0.1f;
    inv.Selected = Slot::Armor;
    inv.Best = 12;
    // The names are out of alphabetical order, so a sorting map would show. Multiples of 0.25 are
    // exact in binary: "mid" gives 3 * 0.25 = 0.75 and can be compared with ==.
    for (const char* k : {"zeta", "alpha", "mid", "beta"}) inv.Weights[k] = std::strlen(k) * 0.25;
    // JSON has no number for infinity or NaN, yet both must come back as they were.
    inv.Weights["inf"] = std::numeric_limits<double>::infinity();
    inv.Weights["nan"] = std::numeric_limits<double>::quiet_NaN();
    std::string text = engine::json::Dump(engine::json::ToJson(inv));
    EXPECT_TRUE(text.starts_with(R"({"Version":7,"Gold":50,"Rate":)")) << text;
    EXPECT_NE(text.find(R"("Selected":"Armor")"), std::string::npos);
    EXPECT_NE(text.find(R"("Worn":{"Weapon":"sword"})"), std::string::npos);

    Inventory back = ReadText(text);
    std::vector<std::string> order;
    for (auto& [k, v] : back.Weights) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"zeta", "alpha", "mid", "beta", "inf", "nan"}));
    EXPECT_EQ(back.Weights.at("mid"), 0.75);
    EXPECT_TRUE(std::isinf(back.Weights.at("inf")));
    EXPECT_TRUE(std::isnan(back.Weights.at("nan")));
    EXPECT_EQ(back.Rate, 0.1f);
    EXPECT_EQ(back.Selected, Slot::Armor);
    EXPECT_EQ(back.Best, 12);
    EXPECT_EQ(engine::json::Dump(engine::json::ToJson(back)), text);
}

TEST(SaveJson, WrongTypesAndUnrepresentableValuesAreReadErrors) {
    // Each text breaks one rule. 4294967296 is 2^32, which would wrap to 0 in a 32-bit int, and
    // the long negative number is one below the smallest 64-bit value.
    const char* bad[] = {
        R"({"Gold":"50"})",
        R"({"Gold":1e20})",
        R"({"Gold":2.5})",
        R"({"Gold":4294967296})",
        R"({"Gold":-9223372036854775809})",
        R"({"Rate":1e300})",
        R"({"Seen":1})",
        R"({"Selected":"Helmet"})",
        R"({"Unlocked":{"a":1}})",
        R"({"Unlocked":[1,null]})",
        R"({"Worn":{"Ring":"x"}})",
        R"({"Items":[5]})",
        R"({"Weights":{"a":"x"}})",
        R"({"Version":true})",
    };
    for (const char* text : bad) EXPECT_THROW(ReadText(text), engine::json::ReadError) << text;
    // Whole floats and names in any case read; a float just past the largest rounds to it.
    EXPECT_EQ(ReadText(R"({"Gold":3.0,"Selected":"armor"})").Gold, 3);
    EXPECT_EQ(ReadText(R"({"Rate":3.4028235e38})").Rate, std::numeric_limits<float>::max());
    // This is more than half a step above the largest float, so it would round to infinity.
    EXPECT_THROW(ReadText(R"({"Rate":3.40283e38})"), engine::json::ReadError);
}

TEST(SaveJson, ErrorsNameTheFieldPath) {
    try {
        ReadText(R"({"Items":[{"Id":"a"},{"Level":"x"}]})");
        // Reached only when the read does not throw.
        FAIL();
    } catch (const engine::json::ReadError& e) {
        // The index counts from 0, and the path grows from the outer field inwards.
        EXPECT_EQ(std::string(e.what()), "Items[1]: Level: expected a whole number");
    }
}

TEST(SaveJson, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    Item item{"bad\xFF", 2};
    std::string text = engine::json::Dump(engine::json::ToJson(item));
    // The byte FF never occurs in UTF-8; it becomes U+FFFD, the three bytes EF BF BD.
    EXPECT_EQ(text, "{\"Id\":\"bad\xEF\xBF\xBD\",\"Level\":2}");
}

TEST(SaveJson, MalformedTextIsAReadError) {
    // Empty and cut-off texts fail, and so does one closing brace too many after a complete
    // object.
    for (const char* text : {"", "{", R"({"Gold":)", "nul", "{\"a\":1}}"})
        EXPECT_THROW(engine::json::Parse(text), engine::json::ReadError) << text;
}

}  // namespace

namespace {

// Writes its own fields by hand on top of a macro-declared class.
struct HandWritten : Inventory {
    int Extra = 5;
    void WriteJson(engine::json::Json& j) const override {
        Inventory::WriteJson(j);
        j["Extra"] = Extra;
    }
};

TEST(SaveJson, DirectTextIsTheSameJsonAsTheTree) {
    Inventory inv;
    // Mixes characters that need escaping and a four-byte character with broken UTF-8: a lead byte
    // without its follower and an encoded surrogate.
    inv.Items = {{"a\"\n\x01\xF0\x9F\x98\x80", 2}, {"bad\xC3\x28\xED\xA0\x80", -7}};
    inv.Weights = {{"z", -0.0}, {"y", 1e-310}, {"x", 123456789.125}, {"w", std::nan("")}};
    inv.Rate = 3.4028235e38f;
    inv.Best = 0;
    std::string text = engine::json::ToText(inv);
    // Compares parsed trees, since the two writers may format the same number differently.
    EXPECT_EQ(engine::json::Parse(text), engine::json::Parse(engine::json::Dump(engine::json::ToJson(inv))))
        << text;
    EXPECT_EQ(engine::json::ToText(ReadText(text)), text);

    HandWritten hand;
    const Base& asBase = hand;
    // HandWritten overrides only WriteJson, so the inherited text writer knows nothing of Extra.
    // ToText must still deliver it, through the base reference as well as the class itself.
    EXPECT_EQ(engine::json::Parse(engine::json::ToText(asBase))["Extra"], 5);
    EXPECT_EQ(engine::json::Parse(engine::json::ToText(hand))["Extra"], 5);
}

}  // namespace
