// The day strip on its authored parts: the worked example of a new run day by day, a resumed run's
// catch-up, and plans too short for the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "game/DaySystem/DayEventModel.h"
#include "game/Scenes/BattleTemplates.h"
#include "game/UI/DaySystemUI/UICheckPointProgress.h"
#include "game/UI/DaySystemUI/UIDayProgress.h"
#include "game/UI/DaySystemUI/UINailDayInfo.h"
#include "support/Headless.h"

namespace {

using namespace Vantor;

// The strip reading a plan and a current day of the test's own.
class StripUnderTest : public UIDayProgress {
  public:
    StripUnderTest() = default;
    StripUnderTest(const StripUnderTest&) = default;

    DaySystemManager::DayPlan plan;
    // Day 0 stands for the time before the first day, so a test that calls Setup without setting
    // it checks a new run.
    int32_t today = 0;

  protected:
    // Plan and CurrentDay are where the strip gets its data, so these two overrides let a test
    // swap the plan or move the day by plain assignment. The plan returned is never null, though
    // it may hold no shown or no nail day.
    const DaySystemManager::DayPlan* Plan() const override { return &plan; }
    int32_t CurrentDay() const override { return today; }
};

// Days 1..last, each of kind Battle; shown and nail days as given.
DaySystemManager::DayPlan MakePlan(int last, const std::vector<int>& shown, const std::vector<int>& nails) {
    // The three traits of a day are independent: one in both lists is shown and nail, one in
    // neither is a plain hidden day. Numbers above `last` in either list have no effect, as the
    // loop never reaches them.
    DaySystemManager::DayPlan plan;
    for (int d = 1; d <= last; ++d) {
        auto e = std::make_shared<DayEventModel>();
        e->Day = d;
        // Day 1 is the exception to the kind: it gets the Start event.
        e->EventType = d == 1 ? EventType::Start : EventType::Battle;
        e->IsShow = std::find(shown.begin(), shown.end(), d) != shown.end();
        e->IsNail = std::find(nails.begin(), nails.end(), d) != nails.end();
        plan[d] = e;
    }
    return plan;
}

// Builds one strip on a canvas of 1080 by 1920 and drives it through Day, while the small readers
// below turn its widgets into plain numbers and flags. A test sets `plan`, and `today` for a
// resumed run, then calls Setup, then Day with rising numbers. The strip keeps its state from one
// Day to the next, so skipped or reordered calls give other results.
class DayProgressTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas->transform())->SetSizeDelta({1080, 1920});
        auto* go = engine::GameObject::Create<engine::RectTransform>("DayProgress", canvas->transform());
        auto* rt = engine::RectTransform::Of(go->transform());
        rt->SetSizeDelta({1060, 180});
        strip = go->AddComponent<StripUnderTest>();
        BuildDayProgress(rt, strip);
    }

    UICheckPointProgress& Item(int i) const { return *strip->LstUICheckPoint().at(i).Get(); }
    // Width of one checkpoint item, the unit in which the tests state scroll distances. Taking it
    // from the template keeps the expected numbers valid when the item is resized.
    float Step() const { return strip->_tranformItem->rect().width; }
    float ScrollX() const { return strip->_content->anchoredPosition().x; }
    bool Dots(int i) const { return Item(i)._tglThreeDot->Visible(); }
    bool Indicator(int i) const { return Item(i)._indicatorObject->activeSelf(); }
    float IconScale(int i) const { return Item(i)._uiDayInfo->_iconEvent->transform()->localScale().x; }
    // One day of the run: the day number rises, the strip advances, its slides and scroll finish.
    void Day(int d) {
        // The day is set before OnNextDay, which would otherwise advance the strip on yesterday's
        // number. The 70 frames then let the animations end, so that checks read settled values.
        strip->today = d;
        strip->OnNextDay();
        Frames(70);
    }

    // Belongs to its game object; the fixture just borrows it.
    StripUnderTest* strip = nullptr;
};

// Item i stands for day 2i + 1, so each even day falls between two checkpoints.
const std::vector<int> kShown = {1, 3, 5, 7, 9, 11, 13, 15};

TEST_F(DayProgressTest, ANewRunFollowsTheWorkedExampleDayByDay) {
    strip->plan = MakePlan(15, kShown, {15});
    strip->Setup();
    ASSERT_EQ(strip->LstUICheckPoint().size(), 8u);
    const float w = Step();
    ASSERT_GT(w, 0);
    EXPECT_FLOAT_EQ(strip->_content->localPosition().x, -222);
    EXPECT_FLOAT_EQ(ScrollX(), 0) << "the start offset is where the scroll counts from";
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // A slider starts at its own day, the lower end of its range, and so looks empty.
        EXPECT_FLOAT_EQ(Item(i)._sldDayProgress->value(), static_cast<float>(kShown[i]));
        EXPECT_FALSE(Indicator(i));
        EXPECT_FALSE(Dots(i));
    }
    EXPECT_EQ(strip->_uiNailDay->_tmpDay->text(), "15");
    EXPECT_EQ(Item(3)._uiDayInfo->_tmpDay->text(), "7");

    // Expected state after each day. `current` is the last shown day not after today, and the
    // indicator appears on the days in between. Day 6, for example, has item 2 (day 5) as current
    // with its indicator on, and the strip has scrolled two items to the left. From day 2 on, the
    // dots sit two items beyond the scroll: scroll -2 puts them on item 4, scroll -4 on item 6.
    // `nextMove` stops at 4 because the strip scrolls no further than that with eight items.
    struct Row {
        int day, current, nextMove;
        float scrollSteps;      // content x in item widths
        int indicator;          // the item showing the indicator, -1: none
        std::vector<int> dots;  // items in the three-dot look
    };
    const Row rows[] = {
        {1, 0, 0, 0, -1, {}},    {2, 0, 2, 0, 0, {2}},   {3, 1, 2, 0, -1, {2}},   {4, 1, 2, 0, 1, {2}},
        {5, 2, 2, 0, -1, {2}},   {6, 2, 4, -2, 2, {4}},  {7, 3, 4, -2, -1, {4}},  {8, 3, 4, -2, 3, {4}},
        {9, 4, 4, -2, -1, {4}},  {10, 4, 4, -4, 4, {6}}, {11, 5, 4, -4, -1, {6}}, {12, 5, 4, -4, 5, {6}},
        {13, 6, 4, -4, -1, {6}}, {14, 6, 4, -4, 6, {6}}, {15, 7, 4, -4, -1, {6}},
    };
    // The rows must run in order on this one set-up, since scroll and move index build on the day
    // before.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.day);
        Day(r.day);
        EXPECT_EQ(strip->CurrentIndex(), r.current);
        EXPECT_EQ(strip->NextIndexMove(), r.nextMove);
        EXPECT_NEAR(ScrollX(), r.scrollSteps * w, 0.01f);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Indicator(i), i == r.indicator);
            // The last item is left out because its link is hidden, as checked at the end.
            if (i < 7) {
                EXPECT_EQ(Dots(i), std::find(r.dots.begin(), r.dots.end(), i) != r.dots.end());
            }
            // A slider runs from its own day to the next shown one. On day 6, item 0 is full at 3,
            // item 2 stands at 6 between 5 and 7, and item 3 waits at 7. The last item has no next
            // day, so its range shrinks to 15.
            const float next = static_cast<float>(i < 7 ? kShown[i + 1] : kShown[i]);
            EXPECT_FLOAT_EQ(Item(i)._sldDayProgress->value(),
                            std::clamp(static_cast<float>(r.day), static_cast<float>(kShown[i]), next));
            EXPECT_FLOAT_EQ(IconScale(i), i == r.current ? 1.3f : 1.f);
        }
        EXPECT_EQ(strip->_uiNailDay->_tmpDay->text(), "15");
        // The box is refreshed when a scroll completes: enlarged on the nail day itself.
        EXPECT_FLOAT_EQ(strip->_uiNailDay->_iconEvent->transform()->localScale().x, r.day == 15 ? 1.3f : 1.f);
    }
    EXPECT_FALSE(Item(7)._tglSlider->transform()->parent()->gameObject()->activeSelf())
        << "the last checkpoint links to nothing";
}

// A resumed run is set up on the day before its saved day, then the day loop replays the saved day.
TEST_F(DayProgressTest, AResumedRunCatchesUpToItsSavedDay) {
    // The numbers equal those of the same days in the day-by-day test: resuming must end where
    // playing through would have.
    struct Case {
        int savedDay, current, nextMove;
        float scrollSteps;
    };
    for (const Case c : {Case{1, 0, 0, 0}, Case{2, 0, 2, 0}, Case{3, 1, 2, 0}, Case{6, 2, 4, -2},
                         Case{9, 4, 4, -2}, Case{12, 5, 4, -4}, Case{15, 7, 4, -4}}) {
        SCOPED_TRACE(c.savedDay);
        strip->plan = MakePlan(15, kShown, {15});
        // A saved day of 1 gives day 0, which is the same as a new run.
        strip->today = c.savedDay - 1;
        strip->Setup();
        Day(c.savedDay);
        EXPECT_EQ(strip->CurrentIndex(), c.current) << "the last shown day not after the saved day";
        EXPECT_EQ(strip->NextIndexMove(), c.nextMove);
        EXPECT_NEAR(ScrollX(), c.scrollSteps * Step(), 0.01f);
        EXPECT_FLOAT_EQ(IconScale(c.current), 1.3f);
        // The same strip is set up again for each case; a list that was not cleared would hold 15
        // twice from the second case on.
        EXPECT_EQ(strip->LstEventNail(), std::vector<int32_t>{15}) << "a new set-up starts its lists anew";
    }
}

TEST_F(DayProgressTest, TheNextNailBoxNamesTheFirstNailDayAfterTheCurrentDay) {
    // Neither nail day is a shown day, so the box cannot depend on the checkpoints.
    strip->plan = MakePlan(12, {1, 3, 5, 7, 9, 11}, {4, 8});
    strip->Setup();
    struct Case {
        int today;
        const char* named;
    };
    // "After" is strict: on day 4 the box already names 8. Once no nail day is left, as on days 8
    // and 11, it stays on the last one.
    for (const Case c :
         {Case{0, "4"}, Case{3, "4"}, Case{4, "8"}, Case{7, "8"}, Case{8, "8"}, Case{11, "8"}}) {
        SCOPED_TRACE(c.today);
        strip->today = c.today;
        ASSERT_NE(strip->GetNextNailDay(), nullptr);
        EXPECT_EQ(std::to_string(strip->GetNextNailDay()->Day), c.named);
    }
}

// Plans the strip was not laid out for: it clamps its indexes and hides what it cannot show.
TEST_F(DayProgressTest, ShortPlansAndPlansWithoutNailDaysNeverLeaveTheStrip) {
    struct Case {
        const char* name;
        std::vector<int> shown;
        std::vector<int> nails;
    };
    const Case cases[] = {{"nothing shown", {}, {6}},
                          {"one shown day", {1}, {}},
                          {"two shown days, no nail day", {1, 4}, {}},
                          {"three shown days", {1, 3, 5}, {5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        strip->plan = MakePlan(6, c.shown, c.nails);
        // The case before left the day at 6, so it goes back to 0 ahead of Setup.
        strip->today = 0;
        strip->Setup();
        const int n = static_cast<int>(c.shown.size());
        ASSERT_EQ(static_cast<int>(strip->LstUICheckPoint().size()), n);
        // The box depends on nail days alone: with nothing shown but a nail on day 6 it is still
        // visible.
        EXPECT_EQ(strip->_uiNailDay->gameObject()->activeSelf(), !c.nails.empty());
        for (int d = 1; d <= 6; ++d) {
            Day(d);
            EXPECT_GE(strip->CurrentIndex(), 0);
            // With no items the index rests at 0, which then names no element; hence the guard
            // before LstDayShow is read below.
            EXPECT_LE(strip->CurrentIndex(), std::max(0, n - 1));
            EXPECT_GE(strip->NextIndexMove(), 0);
            // The content may move left or stay, but not to the right of its start.
            EXPECT_LE(ScrollX(), 0.01f);
        }
        if (n > 0) {
            EXPECT_EQ(strip->LstDayShow()[strip->CurrentIndex()]->Day, c.shown.back());
        }
    }
}

}  // namespace
