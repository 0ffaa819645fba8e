// VantorUtils: reward and stat strings, equipment ids, item attack, weighted and uniform picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "game/Config/ConfigEquipmentRarityRate.h"
#include "game/Config/ConfigManager.h"
#include "game/VantorUtils.h"
#include "support/Headless.h"

using namespace Vantor;
using engine::LogLevel;
using engine::Vector3;

namespace {

// Fixture that gives every test the same five small config tables, so the static VantorUtils calls
// run against known rows. The expected numbers below follow from these rows: changing a BaseAtk, a
// bonus or a rate weight here changes what the attack and draw tests must expect.
class VantorUtilsTest : public testsupport::HeadlessTest {
  protected:
    // The assets go in before Init, so the tables are present when it runs, and the log is emptied
    // last.
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* manager = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // Each asset is a name with tab-separated text under a header line. The id
        // equipR_None_BattleChapter1 holds both Contain texts, "equipR" and "_", and the tests
        // expect EquipRan for it, whose row stands before Equipment. An id such as helmet_1_2
        // holds only the "_" and is expected to be Equipment.
        manager->_lstAssets = {
            {"ConfigItemType",
             "ItemType\tSubCategory\tCategory\tEqual\tRangeMin\tRangeMax\tContain\n"
             "Gold\tCurrency\tCurrency\tGold\t0\t0\t\n"
             "Gem\tCurrency\tCurrency\tGem\t0\t0\t\n"
             "None\tJunk\tJunk\tJunk\t0\t0\t\n"
             "EquipRan\tEquip\tEquip\t\t0\t0\tequipR\n"
             "Equipment\tEquip\tEquip\t\t0\t0\t_\n"},
            {"ConfigEquipment",
             "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"
             "helmet_1\tHelmet\tCap\t10\t\t\t\t\n"
             "helmet_2\tHelmet\tHat\t5\t\t\t\t\n"
             "armor_1\tArmor\tVest\t20\t\t\t\t\n"},
            {"ConfigEquipmentRarity", "Rarity\tAtkBonus\nCommon\t0\nRare\t0.25\nEpic\t0.5\n"},
            {"ConfigEquipmentLevel", "Level\tCost\tAtkBonus\n1\t0\t0\n2\t5\t0.1\n"},
            {"ConfigEquipmentRarityRate",
             "Id\tCommon\tRare\tEpic\tLegendary\tMysthical\n"
             "BattleChapter1\t50\t30\t15\t4\t1\n"
             "OnlyEpic\t0\t0\t1\t0\t0\n"},
        };
        ConfigManager::Init();
        // Tests compare absolute error counts, so anything logged during setup must not be
        // counted.
        log_.clear();
    }
};

TEST_F(VantorUtilsTest, RewardEntries) {
    struct Case {
        const char* entry;
        bool parses;
        ItemType type;
        double quantity;
    };
    // A range with equal ends pins the random draw, so the rounding can be checked exactly: 12.5
    // goes down to 12 and 13.5 up to 14, both to the even neighbour. An entry fails when the
    // quantity is missing, when either end of a range is no number, or when the id has no usable
    // type row.
    const Case cases[] = {
        {"Gem:100", true, ItemType::Gem, 100},
        {"Gem:1.5", true, ItemType::Gem, 1.5},         // a single number keeps its fraction
        {"Gold:12.5_12.5", true, ItemType::Gold, 12},  // a range draw is made whole, a half to even
        {"Gold:13.5_13.5", true, ItemType::Gold, 14},
        {"Gold:7:9", true, ItemType::Gold, 7},  // only the first two parts are read
        {"helmet_1_2:1", true, ItemType::Equipment, 1},
        {"Gold", false, {}, 0},
        {"Gold:", false, {}, 0},
        {"Gold:_", false, {}, 0},
        {"Gold:x", false, {}, 0},
        {"Gold:5_x", false, {}, 0},
        {"Junk:1", false, {}, 0},     // a row whose type is None
        {"Nothing:1", false, {}, 0},  // no row
        {"", false, {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<VantorItemInfo> info = VantorUtils::ParseStringToItemInfo(c.entry);
        // ASSERT rather than EXPECT, so a wrong result ends the test here with the entry named.
        // Entries that rightly fail leave the optional empty and must be skipped before it is
        // read.
        ASSERT_EQ(info.has_value(), c.parses) << c.entry;
        if (!info) continue;
        // The Id is everything before the first colon, with any suffix kept: "helmet_1_2:1" gives
        // "helmet_1_2", not the bare equipment id.
        EXPECT_EQ(info->Id, std::string(c.entry).substr(0, std::string(c.entry).find(':')));
        EXPECT_EQ(info->Type, c.type) << c.entry;
        EXPECT_DOUBLE_EQ(info->Quantity, c.quantity) << c.entry;
    }
    // The draw is random, so only its rules are checked, over 50 tries: both ends may come out,
    // and the result is whole. A quantity of 14.3 would differ from its rounded 14 and fail.
    for (int i = 0; i < 50; ++i) {
        const double q = VantorUtils::ParseStringToItemInfo("Gold:10_20")->Quantity;
        EXPECT_GE(q, 10);
        EXPECT_LE(q, 20);
        EXPECT_EQ(q, std::round(q));
    }
}

TEST_F(VantorUtilsTest, RewardStringsKeepTheEntriesThatParse) {
    // Of the six pieces between semicolons, the unknown id and the two empty ones (the double
    // semicolon and the trailing one) are dropped without spoiling the rest. The three that parse
    // keep their order.
    const auto items = VantorUtils::ParseStringToListItemInfo(
        "Gold:1000_2000;Nothing:5;;Gem:100;equipR_None_BattleChapter1:10;");
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Type, ItemType::Gold);
    EXPECT_EQ(items[1].Id, "Gem");
    EXPECT_EQ(items[2].Id, "equipR_None_BattleChapter1");
    EXPECT_EQ(items[2].Type, ItemType::EquipRan);
    EXPECT_DOUBLE_EQ(items[2].Quantity, 10);
    EXPECT_TRUE(VantorUtils::ParseStringToListItemInfo("").empty());
}

TEST_F(VantorUtilsTest, FullEquipmentIds) {
    // The item id has an underscore of its own, so the full id splits into "helmet", "1", "3", "7"
    // and the Uid. The Uid uses hyphens only and therefore stays one part. Rarity is written as
    // its number, Legendary being 3.
    EquipItemInfo owned{"0f8fad5b-d9cb-469f-a165-70867728950e", "helmet_1", 7, EquipmentRarity::Legendary};
    const std::string full = VantorUtils::GetFullEquipId(owned);
    EXPECT_EQ(full, "helmet_1_3_7_0f8fad5b-d9cb-469f-a165-70867728950e");
    // Reading the text back must restore all four fields, so writer and reader have to agree on
    // the order of the parts.
    std::optional<EquipItemInfo> back = VantorUtils::GetEquipInfoFromFullId(full);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Id, "helmet_1");
    EXPECT_EQ(back->Rarity, EquipmentRarity::Legendary);
    EXPECT_EQ(back->Level, 7);
    EXPECT_EQ(back->Uid, owned.Uid);

    struct Case {
        const char* text;
        bool parses;
        EquipmentRarity rarity;
        int level;
        const char* uid;
    };
    // The first two parts are the id, the third the rarity, the fourth the level and the fifth the
    // Uid; later parts are ignored. Only the rarity is strict: missing, fractional or without a
    // member, it fails the whole id. A missing or unreadable level becomes 1 and a missing Uid
    // stays empty.
    const Case cases[] = {
        {"helmet_1_2", true, EquipmentRarity::Epic, 1, ""},
        {"helmet_1_2_5", true, EquipmentRarity::Epic, 5, ""},
        {"helmet_1_2_x", true, EquipmentRarity::Epic, 1, ""},  // a level that is no number: 1
        {"helmet_1_4_2_u_extra", true, EquipmentRarity::Mythical, 2, "u"},
        {"helmet_1_x", false, {}, 0, ""},
        {"helmet_1_1.5", false, {}, 0, ""},
        {"helmet_1_9", false, {}, 0, ""},  // no such rarity
        {"helmet_1", false, {}, 0, ""},
    };
    for (const Case& c : cases) {
        back = VantorUtils::GetEquipInfoFromFullId(c.text);
        ASSERT_EQ(back.has_value(), c.parses) << c.text;
        if (!back) continue;
        EXPECT_EQ(back->Id, "helmet_1");
        EXPECT_EQ(back->Rarity, c.rarity) << c.text;
        EXPECT_EQ(back->Level, c.level) << c.text;
        EXPECT_EQ(back->Uid, c.uid) << c.text;
    }
}

TEST_F(VantorUtilsTest, OpenEquipRanDrawsAnItemOfTheTypeWithARarityOfTheSet) {
    // None as the type means that all rows take part, so each of the three ids should turn up. If
    // they are equally likely, the chance that one is absent from 200 draws is about 3 *
    // (2/3)^200, which is negligible.
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::optional<EquipItemInfo> item = VantorUtils::OpenEquipRan("equipR_None_BattleChapter1");
        ASSERT_TRUE(item);
        // A drawn item starts at level 1 and has no Uid yet; a caller that needs one has to supply
        // it.
        EXPECT_EQ(item->Level, 1);
        EXPECT_EQ(item->Uid, "");
        seen.insert(item->Id);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"helmet_1", "helmet_2", "armor_1"}));
    // The first part is not checked, so "x" works as well as "equipR". OnlyEpic puts its whole
    // weight on Epic, which makes the rarity certain while the item may be either helmet.
    for (const char* text : {"equipR_Helmet_OnlyEpic", "x_0_OnlyEpic"}) {  // a name or a member's number
        std::optional<EquipItemInfo> helmet = VantorUtils::OpenEquipRan(text);
        ASSERT_TRUE(helmet) << text;
        EXPECT_TRUE(helmet->Id == "helmet_1" || helmet->Id == "helmet_2");
        EXPECT_EQ(helmet->Rarity, EquipmentRarity::Epic);
    }
    // Counted before the failing calls below, so it covers the successful draws alone.
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    // In order: a type name in the wrong case, a rate id without a row, a missing third part, and
    // a number that is no member. Matching here is stricter than in ParseEnum, which ignores case
    // and falls back to zero instead of failing.
    for (const char* text :
         {"equipR_helmet_OnlyEpic", "equipR_None_Missing", "equipR_None", "equipR_7_OnlyEpic"})
        EXPECT_FALSE(VantorUtils::OpenEquipRan(text)) << text;
    // A type without rows is a data error: logged, nothing drawn.
    EXPECT_FALSE(VantorUtils::OpenEquipRan("equipR_Shoes_OnlyEpic"));
    EXPECT_TRUE(Logged(LogLevel::Error, "No equipment of type Shoes"));
    // Armor has a single row, so the random pick has one possible result.
    EXPECT_EQ(VantorUtils::RandomEquipmentItem(EquipmentType::Armor), "armor_1");
}

TEST_F(VantorUtilsTest, RandomRarityWeights) {
    using R = EquipmentRarity;
    // All weights 0: the roll is 0 and the first item is given.
    EXPECT_EQ(VantorUtils::GetRandomEquipRarity({R::Common, R::Rare, R::Epic, R::Legendary, R::Mythical},
                                                {0, 0, 0, 0, 0}),
              R::Common);
    // Two rarities with one weight do not pair up. The result is then Common, although it is not
    // in the list, and the same holds for empty lists.
    EXPECT_EQ(VantorUtils::GetRandomEquipRarity({R::Epic, R::Rare}, {1}), R::Common);
    EXPECT_EQ(VantorUtils::GetRandomEquipRarity({}, {}), R::Common);
    // The whole sum of 2 lies on the last item, so the zero weights before it must not be drawn.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(VantorUtils::GetRandomEquipRarity({R::Common, R::Rare, R::Legendary}, {0, 0, 2}),
                  R::Legendary);
    }
    EXPECT_TRUE(VantorUtils::IsMaxEquipRarity(R::Mythical));
    EXPECT_FALSE(VantorUtils::IsMaxEquipRarity(R::Legendary));
}

TEST_F(VantorUtilsTest, AttackOfAnItemIsMadeWholeHalfToEven) {
    struct Case {
        const char* id;
        EquipmentRarity rarity;
        int level;
        double atk;
    };
    // The rarity and level bonuses are added together before they multiply the base. Rare at level
    // 2 gives 10 * (1 + 0.25 + 0.1) = 13.5, made 14. The armor case tells this apart from
    // multiplying them in turn: 20 * 1.6 = 32, whereas 20 * 1.5 * 1.1 would be 33.
    const Case cases[] = {
        {"helmet_1", EquipmentRarity::Common, 1, 10}, {"helmet_1", EquipmentRarity::Rare, 1, 12},  // 12.5
        {"helmet_1", EquipmentRarity::Rare, 2, 14},                                                // 13.5
        {"helmet_2", EquipmentRarity::Epic, 1, 8},                                                 // 7.5
        {"armor_1", EquipmentRarity::Epic, 2, 32},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(VantorUtils::GetAtkOfEquipment(c.id, c.rarity, c.level), c.atk) << c.id << c.level;
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    // An unknown id has no base and gives 0. Mythical and level 9 have no bonus rows, so the item
    // keeps its plain base of 10. Three lookups miss in these two calls, the id, the rarity and
    // the level, hence three errors.
    EXPECT_DOUBLE_EQ(VantorUtils::GetAtkOfEquipment("nothing_1", EquipmentRarity::Common, 1), 0);
    EXPECT_DOUBLE_EQ(VantorUtils::GetAtkOfEquipment("helmet_1", EquipmentRarity::Mythical, 9), 10);
    EXPECT_EQ(CountLogged(LogLevel::Error), 3);
    EXPECT_EQ(VantorUtils::GetMilestoneRewardId(2, 15), "2_15");
}

TEST_F(VantorUtilsTest, StatStrings) {
    // A piece needs exactly two parts around one colon: "Bad" has one and "a:b:c" three, so both
    // are dropped with the empty pieces. An empty number is still kept, as in "food:", and names
    // match in any case.
    const EventStatRewardList stats =
        VantorUtils::ConvertStringToListStat("Gold:-50;;HpRate:0.1;Bad;golden:5;a:b:c;food:;");
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0].StatType, EventStatsReward::Gold);
    // The number stays as text; it is not checked or converted at this stage.
    EXPECT_EQ(stats[0].NumStr, "-50");
    EXPECT_EQ(stats[1].StatType, EventStatsReward::HpRate);
    EXPECT_EQ(stats[1].NumStr, "0.1");
    EXPECT_EQ(stats[2].StatType, EventStatsReward::EXP);  // an unlisted name reads as EXP
    EXPECT_EQ(stats[2].NumStr, "5");
    EXPECT_EQ(stats[3].StatType, EventStatsReward::Food);
    EXPECT_EQ(stats[3].NumStr, "");
    EXPECT_FALSE(VantorUtils::ConvertStringToEventStatReward("Gold"));
    EXPECT_FALSE(VantorUtils::ConvertStringToEventStatReward("Gold:1:2"));
    EXPECT_EQ(VantorUtils::ConvertStringToEventStatReward("SurvivorLimit:1")->StatType,
              EventStatsReward::SurvivorLimit);
}

TEST_F(VantorUtilsTest, StatDescriptions) {
    using S = EventStatsReward;
    struct Case {
        S stat;
        const char* num;
        const char* text;
    };
    // Rates are shown times 100 with a percent sign, and flat Hp loses its fraction, 25.9 becoming
    // 25. A positive number gets a plus, a negative one brings its own minus, and 0 has no sign.
    // For HpRate and HpFlat the sign also picks the verb, and "Lose" keeps the minus. A value
    // outside the enum shows the number alone.
    const Case cases[] = {
        {S::EXP, "30", "XP +30"},
        {S::MaxHpRate, "0.15", "Max Hp+15%"},
        {S::MaxHpRate, "-0.125", "Max Hp-12.5%"},
        {S::MaxHpRecover, "0.5", "Restore 50% Hp"},
        {S::HpRate, "0.1", "Restore 10% Hp"},
        {S::HpRate, "-0.2", "Lose -20% Hp"},
        {S::HpFlat, "25.9", "Restore 25 Hp"},
        {S::HpFlat, "-10", "Lose -10 Hp"},
        {S::AtkRate, "0.05", "ATK+5%"},
        {S::Food, "0", "Food0"},
        {S::Gold, "-50", "Gold-50"},
        {S::SurvivorLimit, "1", "Suvivor Limit+1"},
        {S::SelectedSkill, "1", "Skill+1"},
        {S::RandomSkill, "2", "Skill+2"},
        {S::RandomSurvivor, "1", "Suvivor+1"},
        {S::AllTowerLevelUp, "1", "All Tower Level+1"},
        {static_cast<S>(42), "3", "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VantorUtils::GetDesciptionStatReward(c.stat, c.num), c.text) << c.text;
    // The value outside the enum is not treated as an error; only text that is no number is, and
    // it comes back unchanged.
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    EXPECT_EQ(VantorUtils::GetDesciptionStatReward(S::Gold, "lots"), "lots");
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
}

TEST_F(VantorUtilsTest, LuckConversions) {
    using RL = RandomEventLuckType;
    // Several event results share one luck type, so the conversion cannot be undone. A number
    // outside the enum becomes Normal instead of failing.
    const std::pair<RL, LuckType> random[] = {{RL::NormalFortune, LuckType::Normal},
                                              {RL::MinorFortune, LuckType::MinorFortune},
                                              {RL::BigFortuneSkill, LuckType::BigFortune},
                                              {RL::BigFortuneResources, LuckType::BigFortune},
                                              {RL::BadLuck, LuckType::BadLuck},
                                              {RL::ModerateBadLuck, LuckType::BadLuck},
                                              {RL::SevereBadLuck, LuckType::BadLuck},
                                              {static_cast<RL>(9), LuckType::Normal}};
    for (auto [from, to] : random) EXPECT_EQ(VantorUtils::ConvertRandomEventLuckToLuckType(from), to);
    using CL = ChoiceEventLuckType;
    const std::pair<CL, LuckType> choice[] = {{CL::Normal, LuckType::Normal},
                                              {CL::BigFortuneLuck, LuckType::BigFortune},
                                              {CL::BadLuck, LuckType::BadLuck},
                                              {static_cast<CL>(5), LuckType::Normal}};
    for (auto [from, to] : choice) EXPECT_EQ(VantorUtils::ConvertChoiceEventLuckToLuckType(from), to);
}

TEST_F(VantorUtilsTest, WeightedKeysWalkInInsertionOrder) {
    tsl::ordered_map<std::string, float> weights;
    // The walk gives the first key whose running sum reaches the roll. The sums are 0 after A and
    // 1 after B, so any roll above 0 passes A.
    weights["A"] = 0;
    weights["B"] = 1;
    EXPECT_EQ(VantorUtilsDetail::WalkWeights(weights, 0.f), "A");  // only a roll of exactly 0
    EXPECT_EQ(VantorUtilsDetail::WalkWeights(weights, 1e-9f), "B");
    EXPECT_EQ(VantorUtilsDetail::WalkWeights(weights, 1.f), "B");
    EXPECT_EQ(VantorUtilsDetail::WalkWeights(weights, 2.f), "B");  // past the sum: the last key
    for (int i = 0; i < 200; ++i) EXPECT_EQ(VantorUtils::GetRandomKeyInDict(weights, true), "B");

    tsl::ordered_map<int, float> later;  // a zero weight after a positive one is never drawn
    later[7] = 1;
    later[3] = 0;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(VantorUtils::GetRandomKeyInDict(later, false), 7);
    tsl::ordered_map<int, float> zeros;
    // The sum is 0, so the roll is 0 and the first key already reaches it.
    zeros[1] = 0;
    zeros[2] = 0;
    EXPECT_EQ(VantorUtils::GetRandomKeyInDict(zeros, false), 1);

    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    // An empty map has no key to give, so the result is a default-built key, 0 for int, together
    // with one error.
    EXPECT_EQ(VantorUtils::GetRandomKeyInDict(tsl::ordered_map<int, float>{}, false), 0);
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
}

TEST_F(VantorUtilsTest, DistinctPicksGiveEveryEntryWhenAskedForAsManyOrMore) {
    const std::vector<int> three{1, 2, 3};
    struct Case {
        std::vector<int> list;
        int quantity;
        size_t size;
    };
    std::vector<int> ten(10);
    for (int i = 0; i < 10; ++i) ten[static_cast<size_t>(i)] = i;
    // The size is the smaller of the quantity and the list length, and a quantity of zero or less
    // gives an empty list. Asking for 5 of 3 entries is no failure.
    const Case cases[] = {{three, 3, 3}, {three, 5, 3},  {{4}, 1, 1}, {ten, 3, 3},
                          {three, 0, 0}, {three, -2, 0}, {{}, 2, 0}};
    for (const Case& c : cases) {
        std::vector<int> picked = VantorUtils::GetListRandomDistinctValueInList(c.list, c.quantity);
        ASSERT_EQ(picked.size(), c.size) << c.list.size() << "/" << c.quantity;
        // The lists hold no duplicates, so a set as large as the result proves that no entry was
        // taken twice.
        std::set<int> distinct(picked.begin(), picked.end());
        EXPECT_EQ(distinct.size(), picked.size());
        for (int v : picked) EXPECT_NE(std::find(c.list.begin(), c.list.end(), v), c.list.end());
    }
    // Taking all three entries leaves only their order to chance. Six orders exist, so a fair
    // shuffle would practically never give the same one 100 times.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) orders.insert(VantorUtils::GetListRandomDistinctValueInList(three, 3));
    EXPECT_GT(orders.size(), 1u);  // shuffled
}

TEST_F(VantorUtilsTest, UniformPicks) {
    const std::vector<std::string> list{"a", "b"};
    for (int i = 0; i < 20; ++i) {
        const std::string one = VantorUtils::GetRandomItemInList(list);
        EXPECT_TRUE(one == "a" || one == "b");
    }
    // A probability of 0 gives a default-built string and 1 always gives an item, so these two
    // ends can be tested without depending on chance.
    EXPECT_EQ(VantorUtils::GetRandomItemWithProbability(list, 0.0), "");
    EXPECT_NE(VantorUtils::GetRandomItemWithProbability(list, 1.0), "");
    // Four picks from two entries must repeat some, unlike the distinct picks, which stop at the
    // list length.
    const std::vector<std::string> four = VantorUtils::GetListRandomInList(list, 4);
    EXPECT_EQ(four.size(), 4u);
    EXPECT_TRUE(VantorUtils::GetListRandomInList(std::vector<int>{}, 3).empty());
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    // A single pick from an empty list logs an error and gives the default value, while the list
    // form above returns an empty list and logs nothing.
    EXPECT_EQ(VantorUtils::GetRandomItemInList(std::vector<int>{}), 0);
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
    for (int i = 0; i < 20; ++i) {
        const float f = VantorUtils::GetRandomFloat(2.f, 3.f);
        EXPECT_GE(f, 2.f);
        EXPECT_LE(f, 3.f);
    }
}

TEST_F(VantorUtilsTest, ParseEnumIgnoresCaseAndFallsBackToZero) {
    using S = EventStatsReward;
    // The whole trimmed name must match, so "Golden" is not taken for Gold. Numbers count if a
    // member has that value: 7 is Gold, while 42 and -1 fall back to the zero member, EXP. A
    // caller cannot tell that fallback from a real EXP.
    const std::pair<const char*, S> cases[] = {{"gold", S::Gold},   {"Golden", S::EXP}, {"", S::EXP},
                                               {" Food ", S::Food}, {"7", S::Gold},     {"42", S::EXP},
                                               {"-1", S::EXP}};
    for (auto [text, value] : cases) EXPECT_EQ(VantorUtils::ParseEnum<S>(text), value) << text;
    EXPECT_EQ(VantorUtils::ParseEnum<EquipmentType>("none"), EquipmentType::None);
    EXPECT_EQ(VantorUtils::ParseEnum<EquipmentType>("x"), EquipmentType::Helmet);
}

TEST_F(VantorUtilsTest, GeometryAndSmallUtilities) {
    const Vector3 o{0, 0, 0};
    // Only x and y decide; the z difference of 5 changes nothing. A greater y is Front and a
    // greater x is Right, and a tie on either axis goes to Left or Back.
    EXPECT_EQ(VantorUtils::GetDirection(o, {-1, 1, 5}), Direction::FrontLeft);
    EXPECT_EQ(VantorUtils::GetDirection(o, {0, 1, 0}), Direction::FrontLeft);  // level counts as left
    EXPECT_EQ(VantorUtils::GetDirection(o, {1, 1, 0}), Direction::FrontRight);
    EXPECT_EQ(VantorUtils::GetDirection(o, {-1, 0, 0}), Direction::BackLeft);  // level counts as lower
    EXPECT_EQ(VantorUtils::GetDirection(o, {2, -3, 0}), Direction::BackRight);

    // The angle is in degrees about z, taken from the offset to the target: (0, 2) gives 90, and
    // (-1, -1) gives -135.
    EXPECT_NEAR(VantorUtils::RotateTowardsTarget(o, {0, 2, 0}).z, 90.f, 1e-4f);
    EXPECT_NEAR(VantorUtils::RotateTowardsTarget({1, 1, 0}, {0, 0, 0}).z, -135.f, 1e-4f);
    EXPECT_EQ(VantorUtils::RotateTowardsTarget(o, {1e-6f, 0, 0}).z, 0.f);
    EXPECT_EQ(VantorUtils::RotateTowardsTarget(o, {0, 0, 1}).z, 0.f);  // straight ahead: atan2(0, 0)

    // The name is the member's name without its "Tower" prefix; a value without a member gives its
    // number as text.
    EXPECT_EQ(VantorUtils::GetTowerName(TowerId::TowerLightning), "Lightning");
    EXPECT_EQ(VantorUtils::GetTowerName(TowerId::TowerIce), "Ice");
    EXPECT_EQ(VantorUtils::GetTowerName(static_cast<TowerId>(8)), "8");

    auto* enemy = engine::GameObject::Create("e");
    enemy->SetTag("Enemy");
    // The tag decides, and a null object is simply no enemy, so callers need no check of their
    // own.
    EXPECT_TRUE(VantorUtils::IsEnemy(enemy));
    EXPECT_FALSE(VantorUtils::IsEnemy(engine::GameObject::Create("p")));
    EXPECT_FALSE(VantorUtils::IsEnemy(nullptr));

    EXPECT_EQ(VantorUtils::GetMinInt(3, -2), -2);
    EXPECT_EQ(VantorUtils::GetMinFloat(2.f, 2.f), 2.f);
    EXPECT_EQ(VantorUtils::GetMinFloat(1.f, 2.f), 1.f);
}

}  // namespace
