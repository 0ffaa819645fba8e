// The feed's rows and their stat changes: what a row shows for a line, the gain and loss styles and
// texts of a change, the entry animation of the newest line and the big-fortune roll, and the two
// renderers the panel plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/RecycledListView.h"
#include "game/Battle/VisualEffect/ButtonSparkRenderer.h"
#include "game/Battle/VisualEffect/TextWarningRenderer.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UIDialogItem.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/DaySystemUI/UIStat.h"
#include "game/VantorUtils.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace paneltest {
namespace {

using Vantor::UIDialogItem;
using Vantor::UIEventStat;

// Checks feed rows at two levels: some tests push lines through the panel and watch the row
// objects the recycled list builds, others set up a row or stat widget directly and read its
// labels. The helpers find a row by its index in the feed and a child by name. Animations are
// followed through the local scale: the background pops in on x and the reward panel unfolds on y
// from 0 to 1. Tests that push lines must let the engine advance before asking for a row.
class DialogLinesTest : public PanelTest {
  protected:
    engine::RecycledListView* List() const { return Obj("Feed")->GetComponent<engine::RecycledListView>(); }
    // Null as long as the list has no row object for that index, so callers check it or wait for
    // it.
    UIDialogItem* Row(int index) const {
        GameObject* row = List()->GetRow(index);
        return row ? row->GetComponent<UIDialogItem>() : nullptr;
    }
    static GameObject* Child(Vantor::UIDialogItem* item, const std::string& name) {
        return FindIn(item->transform(), name);
    }
    static float ScaleY(GameObject* g) { return g->transform()->localScale().y; }
};

// Cases run in order on one row, so each also checks that nothing of the previous case is left
// over.
struct RowCase {
    const char* name;
    int day;
    bool showDay;
    LuckType luck;
    std::vector<EventStatRewardModel> rewards;
    const char* look;             // the luck look shown
    std::vector<bool> rowsShown;  // reward rows, in order; empty: the reward panel is off
};

// One line is pushed only to make the list build a row; after that Setup() is called on the row
// directly.
TEST_F(DialogLinesTest, ARowShowsItsLinesCaptionLookAndVisibleChanges) {
    (void)panel->PushADialog(Line(1, DialogType::None));
    Frames(1);
    UIDialogItem* item = Row(0);
    ASSERT_NE(item, nullptr);
    // One row object set up again and again, as the recycled list does.
    const std::vector<RowCase> cases = {
        {"opens day 3", 3, true, LuckType::Normal, {}, "LookNormal", {}},
        {"a later line of the day", 3, false, LuckType::MinorFortune, {}, "LookMinorFortune", {}},
        {"a survivor is not listed",
         4,
         true,
         LuckType::BadLuck,
         {{EventStatsReward::RandomSurvivor, "1"}, {EventStatsReward::Gold, "5"}},
         "LookBadLuck",
         {false, true}},
        {"skills are not listed",
         4,
         false,
         LuckType::BigFortune,
         {{EventStatsReward::SelectedSkill, "1"},
          {EventStatsReward::RandomSkill, "1"},
          {EventStatsReward::Food, "-3"},
          {EventStatsReward::EXP, "10"}},
         "LookBigFortune",
         {false, false, true, true}},
        {"an emptied list folds the panel", 4, false, LuckType::Normal, {}, "LookNormal", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = Line(c.day, DialogType::None, c.luck, c.rewards);
        line->ShowDay = c.showDay;
        line->Content = c.name;
        item->Setup(line);
        GameObject* caption = item->_tmpDay->gameObject();
        EXPECT_EQ(caption->activeSelf(), c.showDay);
        if (c.showDay) {
            EXPECT_EQ(item->_tmpDay->text(), "Day " + std::to_string(c.day));
        }
        EXPECT_EQ(item->_tmpContent->text(), c.name);
        for (const char* look : {"LookNormal", "LookMinorFortune", "LookBigFortune", "LookBadLuck"})
            EXPECT_EQ(Child(item, look)->activeSelf(), std::string(look) == c.look) << look;
        // A line without rewards switches the whole panel off. The last case follows one with four
        // rewards, so it shows that a used panel folds again.
        EXPECT_EQ(item->_panelListReward->activeSelf(), !c.rowsShown.empty());
        if (c.rowsShown.empty()) continue;
        const auto& rows = item->_listItemGen->LstActiveItems();
        // Each reward gets a row object even when it is not listed; the unlisted ones are merely
        // switched off. LstActiveItems() therefore counts 2 for the survivor case although only
        // the gold row is visible.
        ASSERT_EQ(rows.size(), c.rowsShown.size());
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->activeSelf(), c.rowsShown[i]) << i;
    }
}

struct StatCase {
    EventStatsReward stat;
    const char* num;
    const char* text;
    bool gain;
};

TEST_F(DialogLinesTest, AStatChangeReadsAsItsDescriptionInTheGainOrLossStyle) {
    auto* rt = Vantor::Build::Box(canvas, "Stat", 0, 0, 300, 60);
    auto* stat = rt->gameObject()->AddComponent<UIEventStat>();
    auto* label = Vantor::Build::Label(rt->gameObject(), "Num", 0, 0, 300, 60, "");
    stat->_tmpNum = label;
    stat->_iconStat = Vantor::Build::Box(rt->gameObject(), "Icon", 0, 0, 50, 50)
                          ->gameObject()
                          ->AddComponent<engine::Image>();
    // The two styles differ in colour and in outline width, 2 against 3, so the checks below can
    // tell which one was applied.
    stat->_colorPositive = {0, 1, 0, 1};
    stat->_colorNegative = {1, 0, 0, 1};
    stat->_outlinePositive = {true, {0, 0.2f, 0, 1}, 2};
    stat->_outlineNegative = {true, {0.2f, 0, 0, 1}, 3};
    // The sign of the number decides the style, and zero counts as a gain but gets no plus sign.
    // Rates are shown as percentages, 0.1 as 10%, and a loss keeps its minus sign after the word
    // Lose.
    const std::vector<StatCase> cases = {
        {EventStatsReward::Gold, "50", "Gold+50", true},
        {EventStatsReward::Gold, "-20", "Gold-20", false},
        {EventStatsReward::Food, "0", "Food0", true},
        {EventStatsReward::HpRate, "0.1", "Restore 10% Hp", true},
        {EventStatsReward::HpRate, "-0.25", "Lose -25% Hp", false},
        {EventStatsReward::MaxHpRate, "0.2", "Max Hp+20%", true},
        {EventStatsReward::HpFlat, "-30", "Lose -30 Hp", false},
        {EventStatsReward::RandomSurvivor, "1", "Suvivor+1", true},
        {EventStatsReward::AllTowerLevelUp, "1", "All Tower Level+1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stat->Setup({c.stat, c.num});
        EXPECT_EQ(label->text(), c.text);
        // Ties the widget to the shared description function, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(label->text(), Vantor::VantorUtils::GetDesciptionStatReward(c.stat, c.num));
        EXPECT_EQ(stat->IsPositive(), c.gain);
        const engine::Color want = c.gain ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
        EXPECT_EQ(label->color(), want);
        EXPECT_EQ(label->outlineWidth(), c.gain ? 2 : 3);
    }

    // UIStat shows the string as given, without the name or sign that UIEventStat puts in for the
    // same stat.
    auto* plain = rt->gameObject()->AddComponent<Vantor::UIStat>();
    plain->_tmpNum = label;
    plain->Setup(EventStatsReward::Gold, "1,234");
    EXPECT_EQ(label->text(), "1,234");
}

TEST_F(DialogLinesTest, OnlyTheNewestLinePlaysTheEntryAnimation) {
    // The reward makes the row taller, so that three rows are more than the feed can show at once.
    auto tall = [](int day) {
        return Line(day, DialogType::None, LuckType::Normal, {{EventStatsReward::Food, "2"}});
    };
    (void)panel->PushADialog(tall(1));
    (void)panel->PushADialog(tall(2));
    // Lets the first two lines finish their own animation, so any scale other than 1 seen later on
    // them would come from the rebuild.
    Seconds(0.6);
    (void)panel->PushADialog(tall(3));  // the feed scrolls: the list rebuilds the rows in view
    Frames(1);
    UIDialogItem* newest = Row(2);
    ASSERT_NE(newest, nullptr);
    // One frame into the pop the background is still small, and the reward panel waits folded
    // until the pop is over.
    EXPECT_LT(newest->_imgBackground->transform()->localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(ScaleY(newest->_panelListReward.Get()), 0);
    // Starts at the first visible index because rows scrolled out above it may have no object to
    // read.
    for (int i = List()->firstVisibleIndex(); i < 2; ++i)
        EXPECT_FLOAT_EQ(Row(i)->_imgBackground->transform()->localScale().x, 1) << i;
    Seconds(0.6);  // 0.4 s pop, then 0.1 s unfold
    EXPECT_NEAR(newest->_imgBackground->transform()->localScale().x, 1, 1e-4);
    EXPECT_NEAR(ScaleY(newest->_panelListReward.Get()), 1, 1e-4);
}

TEST_F(DialogLinesTest, ABigFortuneLineRollsItsTextsAndComesToRestOnItsOwn) {
    auto line = Line(1, DialogType::None, LuckType::BigFortune, {{EventStatsReward::Gold, "40"}});
    // The task is kept, not discarded, so that the end of the test can wait for the line to
    // finish.
    auto task = panel->PushADialog(line);
    RunUntil([&] { return Row(0) != nullptr; });
    UIDialogItem* item = Row(0);
    ASSERT_NE(item, nullptr);
    // The roll's label carries the text.
    EXPECT_FALSE(item->_tmpContent->gameObject()->activeSelf());
    EXPECT_TRUE(item->_tmpContentSlotMachine->gameObject()->activeInHierarchy());
    std::vector<std::string> seen;
    const double t0 = Now();
    RunUntil([&] {
        const std::string& t = item->_tmpContentSlotMachine->text();
        // Records a text only when it differs from the previous one, so a step lasting several
        // frames is stored once.
        if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
        // The reward panel opens after the roll, so its full height marks the end of the whole
        // sequence.
        return ScaleY(item->_panelListReward.Get()) >= 1;
    });
    // Background pop (0.4 s), then the roll: 14 rolling steps and the last, about 1.3 s.
    EXPECT_NEAR(Now() - t0, 0.4 + 1.35, 0.25);
    // The roll cycles through eight texts, seven fillers and the line's own. Steps 1 to 8 are one
    // full round, steps 9 to 14 repeat the first six, and the 15th jumps to the line's own text
    // instead of the seventh filler, so the roll always ends on the real content.
    const std::vector<std::string> expected = {"BigFortune1", "BigFortune2", "BigFortune3", "BigFortune4",
                                               "BigFortune5", "BigFortune6", "BigFortune7", line->Content,
                                               "BigFortune1", "BigFortune2", "BigFortune3", "BigFortune4",
                                               "BigFortune5", "BigFortune6", line->Content};
    EXPECT_EQ(seen, expected);
    const auto at = item->_tmpContentSlotMachine->transform()->localPosition();
    // The label moves while rolling and must end at its local origin, or the final text would
    // stand out of place.
    EXPECT_NEAR(at.x, 0, 1e-4);
    EXPECT_NEAR(at.y, 0, 1e-4);
    // No button is pressed in this test: the push has to complete by itself once the roll is over.
    Await(task);
}

TEST_F(DialogLinesTest, TheSparkPlacesItsMinorTextBoneAndBothRenderersPlayOnce) {
    // A minimal skeleton: the one bone the spark looks up by name, and the animations the two
    // renderers are asked to play.
    auto data = engine::SkeletonData::Parse(
        R"({"bones": [{"name": "root"}, {"name": "minor_text", "parent": "root"}],
            "animations": {"animation": {"duration": 1}, "enemy": {"duration": 1}, "boss": {"duration": 1}}})",
        "spark");
    ASSERT_TRUE(data);
    GameObject* go = GameObject::Create<engine::RectTransform>("Spark", canvas->transform());
    // Switched off while the components are added and their fields filled, so the bone name and
    // the finish position are already set when the object becomes active.
    go->SetActive(false);
    auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(data);
    auto* spark = go->AddComponent<Vantor::ButtonSparkRenderer>();
    spark->_skeleton = graphic;
    spark->_nameMinorBone = "minor_text";
    spark->_finishPosition = {0.5f, 1.25f};
    go->SetActive(true);
    ASSERT_NE(spark->MinorText(), nullptr);
    // The bone stands at the finish position as soon as the object is active, before Play() is
    // called.
    EXPECT_FLOAT_EQ(spark->MinorText()->X, 0.5f);
    EXPECT_FLOAT_EQ(spark->MinorText()->Y, 1.25f);
    spark->Play();
    auto entry = graphic->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Animation(), "animation");
    EXPECT_FALSE(entry->Loop);

    auto* warning = go->AddComponent<Vantor::TextWarningRenderer>();
    warning->_skeleton = graphic;
    warning->Play("boss");
    // Both renderers share this graphic and its track 0, so the entry is fetched again: the
    // warning's animation has replaced the spark's.
    entry = graphic->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Animation(), "boss");
    EXPECT_FALSE(entry->Loop);
}

}  // namespace
}  // namespace paneltest
