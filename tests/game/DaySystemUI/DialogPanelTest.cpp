// The dialog panel on its real objects: the answer protocol of each button set (tapped through the
// event system), the waits of a line on the simulated clock, the sticky stop, the day caption and
// sparks, the feed's scrolling, rows that stay up, the gold icons, the idle hand and the next-day
// button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "PanelFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/UIVantorButton.h"

namespace paneltest {
namespace {

// Plays whole dialogue lines on a live panel and checks both what is on screen and which answer
// each line's task ends with. Most tests follow one path: build a line, push it to get a task, run
// frames until the button row has settled, then tap or stop and read the result. Panel, event
// system and clock carry their state from one step to the next, so the order of pushes, frames and
// taps inside a test matters. Where a test loops over cases, it rebuilds the scene for each of
// them. Timing checks allow two frames of slack, because a wait can only end on a frame.
constexpr double kFrame = 1.0 / 60;

class DialogPanelTest : public PanelTest {
  protected:
    std::string LabelOf(const std::string& button, const std::string& label) const {
        GameObject* b = Obj(button);
        GameObject* g = b ? FindIn(b->transform(), label) : nullptr;
        auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // There is no null check here: the panel must contain an object named Content, and the first
    // one found depth first is used.
    engine::RectTransform* FeedContent() const {
        return engine::RectTransform::Of(Obj("Content")->transform());
    }
};

// One row of the answer table: which line to push, what must appear, which button to tap and what
// must follow. `staysUp` tells whether the container is still active after the answer.
struct AnswerCase {
    const char* name;
    DialogType type;
    const char* row;
    const char* container;
    const char* tap;
    SelectionState answer;
    bool staysUp;
    // Each key is split at its slash, so "BtnAccept/Text" means the object Text under BtnAccept.
    // An empty list skips the label checks.
    std::vector<std::pair<std::string, std::string>> labels;  // (button, its label object) -> text
};

// The answer depends on the side, not on the button set: accepting, the second stat option and
// both single buttons give SecondOption, while declining and the first stat option give
// FirstOption. The stat options therefore carry DeclineText on button 1 and AcceptText on button
// 2.
TEST_F(DialogPanelTest, EachButtonSetShowsItsRowAndAnswersByTheTappedButton) {
    // clang-format off
    const std::vector<AnswerCase> cases = {
        {"confirm", DialogType::Confirm, "RowConfirm", "SingleButton", "BtnConfirm",
         SelectionState::SecondOption, false, {{"BtnConfirm/Text", "Go on"}}},
        {"accept", DialogType::AcceptDecline, "RowAcceptDecline", "ChoiceOption", "BtnAccept",
         SelectionState::SecondOption, false, {{"BtnAccept/Text", "Go on"}, {"BtnDecline/Text", "Walk away"}}},
        {"decline", DialogType::AcceptDecline, "RowAcceptDecline", "ChoiceOption", "BtnDecline",
         SelectionState::FirstOption, false, {}},
        {"risky decline", DialogType::RiskyAccept, "RowRiskyConfirm", "ChoiceOption", "BtnRiskyDecline",
         SelectionState::FirstOption, true,
         {{"BtnRiskyAccept/Text", "Go on"}, {"BtnRiskyAccept/Rate", "35% Risky"}, {"BtnRiskyDecline/Text", "Walk away"}}},
        {"risky accept", DialogType::RiskyAccept, "RowRiskyConfirm", "ChoiceOption", "BtnRiskyAccept",
         SelectionState::SecondOption, true, {}},
        {"second stat option", DialogType::StatOptions, "RowStatOptions", "ChoiceOption", "BtnStatOption2",
         SelectionState::SecondOption, false,
         {{"BtnStatOption1/Text", "Walk away"}, {"BtnStatOption2/Text", "Go on"},
          {"BtnStatOption1/Num", "Food-5"}, {"BtnStatOption2/Num", "Gold+20"}}},
        {"first stat option", DialogType::StatOptions, "RowStatOptions", "ChoiceOption", "BtnStatOption1",
         SelectionState::FirstOption, false, {}},
        {"battle", DialogType::Battle, "RowBattle", "SingleButton", "BtnBattle",
         SelectionState::SecondOption, true, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();  // a fresh panel each case: earlier rows that stayed up would keep their labels
        // Texts, rate and stat options are filled in whatever the type, so one setup serves every
        // case. A rate of 0.35 must read "35% Risky", and the option value "20" gains a plus sign
        // ("Gold+20") while "-5" keeps its own ("Food-5").
        auto line = Line(1, c.type);
        line->AcceptText = "Go on";
        line->DeclineText = "Walk away";
        line->RiskyRate = 0.35f;
        *line->StatOptionsShow = {{EventStatsReward::Food, "-5"}, {EventStatsReward::Gold, "20"}};
        auto task = panel->PushADialog(line);
        Seconds(0.4);  // the row has slid up
        // The line has to be waiting still, or the answer below would not come from the tap.
        ASSERT_FALSE(task.IsCompleted());
        EXPECT_TRUE(Shown(c.row));
        EXPECT_TRUE(Shown(c.container));
        for (const auto& [path, text] : c.labels) {
            const auto slash = path.find('/');
            EXPECT_EQ(LabelOf(path.substr(0, slash), path.substr(slash + 1)), text) << path;
        }
        Tap(c.tap);
        Await(task);
        EXPECT_EQ(task.Result(), c.answer);
        // The risky and battle containers remain after their answer; the others are hidden by it.
        EXPECT_EQ(Shown(c.container), c.staysUp);
        // The battle row stays visible, so its button is disabled instead to show that it has been
        // used.
        if (c.type == DialogType::Battle) {
            EXPECT_FALSE(Obj("BtnBattle")->GetComponent<Vantor::UIVantorButton>()->interactable());
        }
        // Only the risky decline case meets both conditions. Its answer was FirstOption, so a
        // change to SecondOption can only come from the extra tap.
        if (c.answer == SelectionState::FirstOption && c.staysUp) {
            Tap("BtnRiskyAccept");  // a stray tap on a row that stayed up changes the answer
            EXPECT_EQ(panel->Result(), SelectionState::SecondOption);
        }
    }
}

// A line without buttons offers no choice, so its result stays Waiting even though its task has
// completed. Callers must not read Waiting as "still running".
TEST_F(DialogPanelTest, ALineWithoutButtonsEndsAtOnceOrAfterItsGoldFlight) {
    auto plain = panel->PushADialog(Line(1, DialogType::None));
    ASSERT_TRUE(plain.IsCompleted());
    EXPECT_EQ(plain.Result(), SelectionState::Waiting);

    // Two Gold changes fly once: 0.3 s for the gold bar, 1 s for the flight.
    auto gold = panel->PushADialog(Line(1, DialogType::None, LuckType::Normal,
                                        {{EventStatsReward::Gold, "5"}, {EventStatsReward::Gold, "7"}}));
    // Two flights in a row would need well over the 1.3 s allowed here, so the upper bound proves
    // that both Gold changes share one. The tiny slack below covers rounding in the summed frame
    // times.
    const double took = Await(gold);
    EXPECT_GE(took, 1.3 - 1e-6);
    EXPECT_LE(took, 1.3 + 2 * kFrame);
    EXPECT_EQ(gold.Result(), SelectionState::Waiting);

    auto stopped =
        panel->PushADialog(Line(1, DialogType::None, LuckType::Normal, {{EventStatsReward::Gold, "5"}}));
    // Half a second is past the 0.3 s for the bar and inside the flight, so the stop hits a line
    // that is waiting on gold and not on a button.
    Seconds(0.5);
    panel->ForceStop();
    Await(stopped);
    EXPECT_EQ(stopped.Result(), SelectionState::ForceStop);
}

// The timeline from the push: minor burst from 0 to 0.8 s, big burst from 0.8 to 2.2 s, line in
// the feed at 1.5 s, buttons at 3.8 s. The line thus appears while the big burst is still playing,
// and the buttons come 2.3 s after it.
TEST_F(DialogPanelTest, ABigFortuneLineOpeningADayRunsItsSparksThenTheLineThenTheButtons) {
    const double t0 = Now();
    auto task = panel->PushADialog(Line(1, DialogType::AcceptDecline, LuckType::BigFortune));
    EXPECT_TRUE(Shown("SparkMinor"));
    EXPECT_TRUE(panel->DialogItems().empty());
    RunUntil([&] { return !panel->DialogItems().empty(); });
    EXPECT_NEAR(Now() - t0, 1.5, 2 * kFrame);
    EXPECT_TRUE(Shown("SparkBig"));  // the minor burst (0.8 s) gave way to the big one (1.4 s)
    EXPECT_FALSE(Shown("SparkMinor"));
    RunUntil([&] { return !Shown("SparkBig"); });
    EXPECT_NEAR(Now() - t0, 2.2, 2 * kFrame);
    RunUntil([&] { return Shown("ChoiceOption"); });
    EXPECT_NEAR(Now() - t0, 3.8, 2 * kFrame);
    // The container is active as soon as the row starts to slide; the tap aims at the button's
    // current rectangle, so the row is given time to settle first.
    Seconds(0.4);
    Tap("BtnAccept");
    Await(task);
    EXPECT_EQ(task.Result(), SelectionState::SecondOption);
}

// Unlike a big fortune, these lines do not hold the text back: the feed has the line before any
// frame runs. The spark lasts 1.4 s and so is still playing when the buttons arrive at 0.5 s.
TEST_F(DialogPanelTest, AMinorOrBadLuckLineIsAppendedAtOnceAndItsButtonsComeHalfASecondLater) {
    const std::vector<std::pair<LuckType, const char*>> cases = {{LuckType::MinorFortune, "SparkMinor"},
                                                                 {LuckType::BadLuck, "SparkBad"}};
    for (const auto& [luck, spark] : cases) {
        SCOPED_TRACE(spark);
        Rebuild();
        const double t0 = Now();
        auto task = panel->PushADialog(Line(1, DialogType::Confirm, luck));
        EXPECT_EQ(panel->DialogItems().size(), 1u);
        EXPECT_TRUE(Shown(spark));
        RunUntil([&] { return Shown("SingleButton"); });
        EXPECT_NEAR(Now() - t0, 0.5, 2 * kFrame);
        RunUntil([&] { return !Shown(spark); });
        EXPECT_NEAR(Now() - t0, 1.4, 2 * kFrame);
        // Nobody taps in this test, so without the stop the task would keep waiting and Await
        // would run into its 20 s limit.
        panel->ForceStop();
        Await(task);
    }
}

// A stop belongs to the run and not to the line it interrupts. It outlasts later pushes, taps and
// listens, and Init is what clears it.
TEST_F(DialogPanelTest, AStopIsStickyUntilTheNextRun) {
    // A waiting line ends with the stop and hides its buttons.
    auto waiting = panel->PushADialog(Line(1, DialogType::AcceptDecline));
    Seconds(0.4);
    panel->ForceStop();
    Await(waiting);
    EXPECT_EQ(waiting.Result(), SelectionState::ForceStop);
    EXPECT_FALSE(Shown("ChoiceOption"));

    // Later lines still reach the feed but answer ForceStop at once; taps cannot replace it.
    auto later = panel->PushADialog(Line(2, DialogType::Confirm, LuckType::MinorFortune));
    // No frame has run since the push, so the half second a MinorFortune line otherwise waits
    // before its buttons is skipped as well.
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.Result(), SelectionState::ForceStop);
    // The count is two because the stopped line stays in the feed and the new one is added after
    // it.
    EXPECT_EQ(panel->DialogItems().size(), 2u);
    EXPECT_FALSE(Shown("SingleButton"));
    // Calling this directly raises the row even after a stop. Tap fails the test if the button is
    // not active, so the unchanged result below really comes from a delivered tap.
    panel->ShowConfirmButton("Continue");
    Seconds(0.4);
    Tap("BtnConfirm");
    EXPECT_EQ(panel->Result(), SelectionState::ForceStop);
    auto listen = panel->ListenSelectOption(true);
    ASSERT_TRUE(listen.IsCompleted());
    EXPECT_EQ(listen.Result(), SelectionState::ForceStop);

    // A new run starts answering again; a stop during a line's opening waits is kept.
    panel->Init();
    auto opening = panel->PushADialog(Line(1, DialogType::AcceptDecline, LuckType::BadLuck));
    // The buttons of a BadLuck line come at 0.5 s, so a stop at 0.2 s falls before anything is
    // listening for an answer. It must be remembered until then, and the buttons must not appear.
    Seconds(0.2);
    panel->ForceStop();
    Await(opening);
    EXPECT_EQ(opening.Result(), SelectionState::ForceStop);
    EXPECT_FALSE(Shown("ChoiceOption"));

    // The second Init shows that a stop made during the opening waits is cleared like any other,
    // and that the panel takes real answers again.
    panel->Init();
    auto answered = panel->PushADialog(Line(1, DialogType::AcceptDecline));
    Seconds(0.4);
    Tap("BtnDecline");
    Await(answered);
    EXPECT_EQ(answered.Result(), SelectionState::FirstOption);
}

// Days 1, 1, 2 give caption, none, caption. The panel compares each line's day with what came
// before and writes the outcome into the model's ShowDay, so the caller's own object is changed by
// the push. The returned tasks can be dropped because lines without buttons or gold end at once.
TEST_F(DialogPanelTest, OnlyTheFirstLineOfADayGetsTheCaptionAndTheSparks) {
    auto first = Line(1, DialogType::None);
    auto second = Line(1, DialogType::None);
    auto nextDay = Line(2, DialogType::None);
    (void)panel->PushADialog(first);
    EXPECT_TRUE(first->ShowDay);
    EXPECT_TRUE(Shown("SparkNormal"));
    Seconds(0.5);  // the normal burst lasts 0.44 s
    EXPECT_FALSE(Shown("SparkNormal"));
    (void)panel->PushADialog(second);
    EXPECT_FALSE(second->ShowDay);
    EXPECT_FALSE(Shown("SparkNormal"));
    (void)panel->PushADialog(nextDay);
    EXPECT_TRUE(nextDay->ShowDay);
    EXPECT_TRUE(Shown("SparkNormal"));
}

TEST_F(DialogPanelTest, TheFeedFollowsItsNewestLineFromTheThirdLineOn) {
    // Each line carries a stat change to make its row taller. Food is used because a Gold change
    // would start a flight and keep the line waiting.
    auto tall = [](int day) {
        return Line(day, DialogType::None, LuckType::Normal, {{EventStatsReward::Food, "3"}});
    };
    auto* list = Obj("Feed")->GetComponent<engine::RecycledListView>();
    (void)panel->PushADialog(tall(1));
    (void)panel->PushADialog(tall(2));
    // One frame lets the list lay out its rows and move its content before the position is read.
    Frames(1);
    EXPECT_FLOAT_EQ(FeedContent()->anchoredPosition().y, 0);
    (void)panel->PushADialog(tall(3));
    Frames(1);
    // Two lines leave the offset at 0; the third pushes the content up until index 2, the newest
    // line, is the last visible one.
    EXPECT_GT(FeedContent()->anchoredPosition().y, 0);
    EXPECT_NE(list->GetRow(2), nullptr);
    EXPECT_EQ(list->lastVisibleIndex(), 2);
}

// Texts are written only when a row comes up. A caller that wants new texts must first let the row
// go down, or the old ones stay on screen.
TEST_F(DialogPanelTest, ARowThatIsUpIsNotRewritten) {
    panel->ShowConfirmButton("First");
    Seconds(0.4);
    panel->ShowConfirmButton("Second");
    EXPECT_EQ(LabelOf("BtnConfirm", "Text"), "First");
    // After an answered Confirm line the row is down, so the next one shows its own label.
    auto line = Line(1, DialogType::Confirm);
    line->AcceptText = "Third";
    auto task = panel->PushADialog(line);
    Seconds(0.4);
    Tap("BtnConfirm");
    Await(task);
    EXPECT_FALSE(Shown("SingleButton"));
    panel->ShowConfirmButton("Fourth");
    EXPECT_EQ(LabelOf("BtnConfirm", "Text"), "Fourth");

    // A risky row stays up after its answer: the next risky line keeps the first one's texts.
    auto risky = Line(1, DialogType::RiskyAccept);
    risky->AcceptText = "Dig";
    risky->RiskyRate = 0.2f;
    auto t1 = panel->PushADialog(risky);
    Seconds(0.4);
    Tap("BtnRiskyAccept");
    Await(t1);
    auto again = Line(1, DialogType::RiskyAccept);
    again->AcceptText = "Dig deeper";
    again->RiskyRate = 0.5f;
    auto t2 = panel->PushADialog(again);
    // The risky row was never hidden, so a single frame is enough. The second line's "Dig deeper"
    // and 50% are ignored, although its answer is tracked afresh.
    Frames(1);
    EXPECT_EQ(LabelOf("BtnRiskyAccept", "Text"), "Dig");
    EXPECT_EQ(LabelOf("BtnRiskyAccept", "Rate"), "20% Risky");
    EXPECT_EQ(panel->Result(), SelectionState::Waiting);  // the earlier answer was reset
    panel->ForceStop();
    Await(t2);
}

TEST_F(DialogPanelTest, GoldIconsFlyLandAndAreReused) {
    GameObject* start = Obj("GoldStart");
    // The start object may already have children, so new icons are counted from this number, and
    // the loop below begins at it to visit only them.
    const int made = start->transform()->childCount();
    panel->ShowGoldIcons({0, 0, 0}, {100, 800, 0}, 5);
    EXPECT_EQ(start->transform()->childCount(), made + 5);
    // Icons in flight are not in the pool; each one returns when it lands.
    EXPECT_EQ(panel->GoldIconPoolSize(), 0u);
    Seconds(0.75);  // at most 0.3 s of lag and 0.4 s of flight
    EXPECT_EQ(panel->GoldIconPoolSize(), 5u);
    for (int i = made; i < start->transform()->childCount(); ++i) {
        GameObject* icon = start->transform()->GetChild(i)->gameObject();
        // A landed icon is switched off but stays a child at its end position, here y = 800, ready
        // for the next flight.
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_NEAR(icon->transform()->position().y, 800, 1e-3);
    }
    panel->ShowGoldIcons({0, 0, 0}, {100, 800, 0}, 5);
    EXPECT_EQ(start->transform()->childCount(), made + 5);  // all five came from the pool
    EXPECT_EQ(panel->GoldIconPoolSize(), 0u);
}

TEST_F(DialogPanelTest, TheIdleHandComesFiveSecondsAfterASingleButtonAndGoesWithTheAnswer) {
    auto line = Line(1, DialogType::Confirm);
    auto task = panel->PushADialog(line);
    Seconds(4.9);
    EXPECT_FALSE(Shown("TutHand"));
    // 4.9 s and 0.15 s add up to 5.05 s, just past the five seconds, which brackets the hand's
    // arrival from both sides.
    Seconds(0.15);
    EXPECT_TRUE(Shown("TutHand"));
    Tap("BtnConfirm");
    Await(task);
    EXPECT_FALSE(Shown("TutHand"));

    // The two-choice rows never start the counter.
    auto choice = panel->PushADialog(Line(1, DialogType::AcceptDecline));
    Seconds(6);
    EXPECT_FALSE(Shown("TutHand"));
    Tap("BtnAccept");
    Await(choice);

    // The next-day button starts it; its tap stops it and hides the hand.
    panel->ShowNextDayButton();
    Seconds(5.1);
    EXPECT_TRUE(Shown("TutHand"));
    Tap("BtnNextDay");
    EXPECT_FALSE(Shown("TutHand"));
    // The hidden hand alone would not prove this: a counter left running could bring it back
    // later.
    EXPECT_FALSE(panel->IdleCounterRunning());
}

// Timeline after the tap: at 0.15 s the white outline is about half filled, at 0.35 s the yellow
// one is showing, and at 0.5 s both are gone. The disabled look stays until the button is shown
// again.
TEST_F(DialogPanelTest, TheNextDayPressDrawsItsOutlinesAndIgnoresTapsUntilTheDayEnds) {
    panel->ShowNextDayButton();
    Seconds(0.4);
    EXPECT_TRUE(Shown("RowNextDay"));
    EXPECT_TRUE(Shown("LookEnable"));
    Tap("BtnNextDay");
    EXPECT_TRUE(Shown("LookDisable"));
    EXPECT_FALSE(Shown("LookEnable"));
    EXPECT_TRUE(Shown("OutlineWhite"));
    Seconds(0.15);
    const float fill = Obj("OutlineWhite")->GetComponent<engine::Image>()->fillAmount();
    EXPECT_GT(fill, 0.3f);
    EXPECT_LT(fill, 0.7f);
    Seconds(0.2);
    EXPECT_TRUE(Shown("OutlineYellow"));
    Seconds(0.15);
    EXPECT_FALSE(Shown("OutlineWhite"));
    EXPECT_FALSE(Shown("OutlineYellow"));

    // While the disabled look is up a tap does nothing; the day's end brings the enabled look back.
    Tap("BtnNextDay");
    // A tap that got through would have started the white outline again, so its absence shows the
    // press was ignored.
    EXPECT_FALSE(Shown("OutlineWhite"));
    panel->ShowNextDayButton();
    EXPECT_TRUE(Shown("LookEnable"));
}

// Too few stat options is reported but not fatal: the row still comes up, so the player is not
// left on a line that cannot be answered.
TEST_F(DialogPanelTest, AStatOptionsLineWithOneOptionSaysSoAndStillAnswers) {
    auto line = Line(1, DialogType::StatOptions);
    *line->StatOptionsShow = {{EventStatsReward::Gold, "10"}};
    auto task = panel->PushADialog(line);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "[UIDialogControllerPanel]: the StatOptions line test_line has 1 options, needs 2"));
    Seconds(0.4);
    EXPECT_TRUE(Shown("RowStatOptions"));
    EXPECT_EQ(LabelOf("BtnStatOption1", "Num"), "Gold+10");
    // Only the stat part of the second button is hidden. The button itself stays active and still
    // answers SecondOption.
    EXPECT_FALSE(FindIn(Obj("BtnStatOption2")->transform(), "Stat")->activeSelf());
    Tap("BtnStatOption2");
    Await(task);
    EXPECT_EQ(task.Result(), SelectionState::SecondOption);
}

TEST_F(DialogPanelTest, TheWarningBannerPlaysForFiveSeconds) {
    auto task = panel->ShowWarning("elite");
    EXPECT_TRUE(Shown("WarningBanner"));
    Seconds(4.9);
    EXPECT_TRUE(Shown("WarningBanner"));
    // The task covers the banner's whole run, so the banner must be gone by the time it completes.
    Await(task);
    EXPECT_FALSE(Shown("WarningBanner"));
}

// The first answer leaves the battle button disabled on a row that never goes down. The next
// battle line has to enable it again, or its task could not be answered by a tap.
TEST_F(DialogPanelTest, ABattleLineAfterAnAnsweredOneCanStillBeAnswered) {
    auto first = panel->PushADialog(Line(1, DialogType::Battle));
    Seconds(0.4);
    Tap("BtnBattle");
    Await(first);
    (void)panel->PushADialog(Line(1, DialogType::None));  // the battle row stays up under it
    auto second = panel->PushADialog(Line(1, DialogType::Battle));
    // The row is already in place, so no time for a slide is needed before the tap.
    Frames(1);
    EXPECT_TRUE(Obj("BtnBattle")->GetComponent<Vantor::UIVantorButton>()->interactable());
    Tap("BtnBattle");
    Await(second);
    EXPECT_EQ(second.Result(), SelectionState::SecondOption);
}

TEST_F(DialogPanelTest, TheButtonsRestInsideThePanelUnderTheFeed) {
    const auto box = [&](const std::string& name) {
        // Corner 0 is the bottom left and corner 2 the top right, which is enough to describe an
        // unrotated rectangle.
        const auto c = engine::RectTransform::Of(Obj(name)->transform())->GetWorldCorners();
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};  // left, bottom, right, top
    };
    // Both boxes are measured once, before the first Rebuild. They hold for the later panels
    // because each is built with the same layout.
    const auto screen = box("DialogPanel");
    const auto feed = box("Feed");
    for (const auto& [type, buttons] : std::vector<std::pair<DialogType, std::vector<std::string>>>{
             {DialogType::Confirm, {"BtnConfirm"}},
             {DialogType::AcceptDecline, {"BtnAccept", "BtnDecline"}},
             {DialogType::StatOptions, {"BtnStatOption1", "BtnStatOption2"}}}) {
        Rebuild();
        auto line = Line(1, type);
        *line->StatOptionsShow = {{EventStatsReward::Food, "1"}, {EventStatsReward::Gold, "2"}};
        auto task = panel->PushADialog(line);
        Seconds(0.5);
        // World corners depend on the layout, so it is brought up to date before the buttons are
        // measured.
        engine::Canvas::ForceUpdateCanvases();
        for (const auto& name : buttons) {
            SCOPED_TRACE(name);
            const auto b = box(name);
            EXPECT_GE(b[0], screen[0]);
            EXPECT_LE(b[2], screen[2]);
            EXPECT_GT(b[1], screen[1]);  // clear of the screen's bottom edge
            EXPECT_LT(b[3], feed[1]);    // below the feed
        }
        panel->ForceStop();
        Await(task);
    }
}

// Destroys the panel with three things under way: a line waiting for a tap, a BigFortune line
// still in its opening burst, and five gold icons in the air. Each line's task must still
// complete, so a caller awaiting it is not left hanging.
TEST_F(DialogPanelTest, ALineOutlivingItsPanelEndsAsStopped) {
    auto waiting = panel->PushADialog(Line(1, DialogType::AcceptDecline));
    auto luck = panel->PushADialog(Line(2, DialogType::Confirm, LuckType::BigFortune));
    panel->ShowGoldIcons({0, 0, 0}, {0, 500, 0}, 5);
    Seconds(0.2);
    engine::Object::Destroy(panel->gameObject());
    // This runs to 2.7 s after the push, well past the 1.5 s at which the second line would have
    // entered the feed and past the icons' landing. From here on only the tasks are read, not the
    // panel.
    Seconds(2.5);
    ASSERT_TRUE(waiting.IsCompleted());
    ASSERT_TRUE(luck.IsCompleted());
    EXPECT_EQ(waiting.Result(), SelectionState::ForceStop);
    EXPECT_EQ(luck.Result(), SelectionState::ForceStop);
}

}  // namespace
}  // namespace paneltest
