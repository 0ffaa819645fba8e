// The day loop on the answer protocol of the dialog panel: a chapter played through, one save a day,
// a resumed day replayed as it was drawn, the NextDay guards, a sticky ForceStop, and a failing day.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/IDayEvent.h"
#include "game/Scenes/RecruitTemplates.h"
#include "game/UI/Battle/UIBattleWinPopup.h"
#include "game/UI/DaySystemUI/UIDayProgress.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UI/DaySystemUI/UIRecruitPopup.h"
#include "game/UIFlow/FlowFixture.h"

using namespace Vantor;

namespace {

// Day 1 Start, day 2 Battle, day 3 ChoiceEvent, day 4 a gap (random event), day 5 Recruit: the last.
const char* kPlan =
    "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n"
    "1\t1\t1\tStart\ttrue\ttrue\tfalse\n"
    "2\t2\t1\tBattle\ttrue\ttrue\ttrue\n"
    "3\t3\t1\tChoiceEvent\ttrue\ttrue\tfalse\n"
    "5\t5\t1\tRecruit\ttrue\ttrue\tfalse\n";

// Plays days of a small five-day chapter through DaySystemManager, with the dialog panel, the
// progress view and the battle manager wired to it on one GameObject. A test starts a day with
// NextDay, which hands back a task, and lets frames run while the buttons the day waits for are
// pressed. What happened is then read from the panel's lines, the current event, the stat sheet
// and the save data. SetUp leaves the run unstarted: a test calls Init or LoadProgress itself
// before it asks for a day.
class DayLoopTest : public flowtest::FlowTest {
  protected:
    void SetUp() override {
        // Registration comes first, because the template named "Recruit" is looked up a few lines
        // further down.
        Vantor::RegisterRecruitTemplates();
        FlowTest::SetUp();
        // The database is copied before the Recruit entry goes in, so the entry lands in this
        // fixture's own copy and the object handed over by the base fixture stays unchanged.
        auto db = std::make_shared<Orvik::UIPopupDatabase>(*popups->database);
        db->database.push_back({"Recruit", Orvik::UIPopupDatabase::FindTemplate("Recruit")});
        popups->database = db;
        // A fixed seed makes the drawn battles, grades and luck types repeat from run to run.
        engine::Random::SetGlobalSeed(7u);
        LoadTables(kPlan);
        auto* root = engine::GameObject::Create("Run");
        panel = root->AddComponent<UIDialogControllerPanel>();
        progress = root->AddComponent<UIDayProgress>();
        days = root->AddComponent<DaySystemManager>();
        battle = root->AddComponent<BattleManager>();
        // The links are set by hand in both directions: the manager reaches the panel and the
        // progress view, and both point back to the manager. They have to stand before a day
        // starts, since its lines travel over them.
        days->_dialogController = panel;
        days->_uiDayProgress = progress;
        panel->_daySystem = days;
        progress->_daySystem = days;
        BindNewSheet();
        // Clearing comes last, so a test that expects zero errors counts its own messages and not
        // those of the setup.
        log_.clear();
    }
    void TearDown() override {
        // The fixed seed is dropped again so that it does not carry over into whatever test runs
        // next.
        engine::Random::SetGlobalSeed(std::nullopt);
        FlowTest::TearDown();
    }

    // Builds a complete table set around the given day plan and initializes the config with it. It
    // can be called again inside a test, before Init, to swap the plan; the failing-day test does
    // so.
    static void LoadTables(const std::string& plan) {
        std::vector<ConfigTextAsset> tables = Tables();
        // The stock plan is removed before the given one is added, so that exactly one table of
        // that name is loaded.
        std::erase_if(tables, [](const ConfigTextAsset& t) { return t.Name == "ConfigChapterDay"; });
        tables.push_back({"ConfigChapterDay", plan});
        tables.push_back({"ConfigDialog",
                          "Id\tContent\tType\tAcceptText\tDeclineText\n"
                          "Day1\tDay one.\tConfirm\tGo\t\n"
                          "C1_Battle1\tThey come.\tBattle\tFight\t\n"
                          "C1_Battle2\tThey come again.\tBattle\tFight\t\n"
                          "BattleReward\tThey fall back.\tNone\t\t\n"
                          "C1_Discover\tA cellar.\tAcceptDecline\tTake\tLeave\n"
                          "C1_Discover_Reward2\tFound {0}.\tNone\t\t\n"
                          "C1_Recruit\tA stranger.\tAcceptDecline\tTake in\tSend away\n"
                          "C1_Cans\tCans.\tNone\t\t\n"
                          "LevelUp\tLevel {0}!\tNone\t\t\n"});
        // Discover is listed under all three luck types with no requirements and with Loop set, so
        // the choice day comes out as Discover whichever luck is drawn.
        tables.push_back({"ConfigChoiceEvent",
                          "Catalog\tChapter\tType\tNPC\tRequiredDay\tRequiredSuvivor\t"
                          "RequiredSkill\tLoop\n"
                          "Discover\t1\tNormal\t\t0\t0\t0\ttrue\n"
                          "Discover\t1\tBigFortuneLuck\t\t0\t0\t0\ttrue\n"
                          "Discover\t1\tBadLuck\t\t0\t0\t0\ttrue\n"});
        // The same id stands under every listed grade, so the gap day resolves to C1_Cans whatever
        // the odds tables give, and a test can name the id without knowing the draw.
        tables.push_back(
            {"ConfigRandomEvent",
             "Id\tChapter\tType\tExp\tMaxHPRate\tHPRate\tHPFlat\tATKRate\tFood\tGold\tSelectedSkill\n"
             "C1_Cans\t1\tNormalFortune\t0\t0\t0\t0\t0\t10\t0\t0\n"
             "C1_Cans\t1\tMinorFortune\t0\t0\t0\t0\t0\t10\t0\t0\n"
             "C1_Cans\t1\tBigFortuneResources\t0\t0\t0\t0\t0\t10\t0\t0\n"
             "C1_Cans\t1\tBigFortuneSkill\t0\t0\t0\t0\t0\t10\t0\t0\n"
             "C1_Cans\t1\tBadLuck\t0\t0\t0\t0\t0\t10\t0\t0\n"
             "C1_Cans\t1\tModerateBadLuck\t0\t0\t0\t0\t0\t10\t0\t0\n"
             "C1_Cans\t1\tSevereBadLuck\t0\t0\t0\t0\t0\t10\t0\t0\n"});
        auto* config = ConfigManager::Instance();
        config->_lstAssets = tables;
        ConfigManager::Init();
    }
    // Gives the battle manager a fresh sheet that starts with 20 food. The save test depends on
    // that number, and the resume test calls this again so that values of the old run cannot pass
    // for restored ones.
    void BindNewSheet() {
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 100.f, 20, 0, days);
        battle->InitStatManager(sheet, 1);
    }

    // Answers the newest line with its accepting button when it waits for one; a battle (a field with
    // neither enemies nor shelter) is won at once.
    void AnswerLines() {
        // This runs repeatedly from RunUntil conditions, so each of the three steps first checks
        // that something is waiting; a call with nothing to answer changes nothing.
        if (battle->InCombat() && battle->BattleState() == BattleState::Waiting) battle->BattleWin();
        // A recruit's offer is sent away.
        if (auto* recruit = Orvik::UIManager::GetVisiblePopup<UIRecruitPopup>();
            recruit && recruit->VisibilityState == Orvik::VisibilityState::Shown)
            recruit->OnDeclineClick();
        const auto& lines = panel->DialogItems();
        // A line of type None takes no answer, and the Waiting check keeps a line that has been
        // answered from being pressed a second time.
        if (!lines.empty() && lines.back()->DialogType != DialogType::None &&
            panel->Result() == SelectionState::Waiting)
            panel->OnSecondOptionClick();
    }
    // Starts the next day and answers its lines until it ends.
    void PlayDay() {
        // The task is kept because NextDay returns at the day's first wait; the rest of the day
        // runs inside the frames that RunUntil pumps.
        engine::Task<void> day = days->NextDay();
        ASSERT_TRUE(RunUntil(
            [&] {
                AnswerLines();
                return day.IsCompleted();
            },
            600))
            << "day " << days->CurrentDay() << " never ended";
        // Completion alone does not say how the day ended, so a fault is checked separately.
        ASSERT_FALSE(day.IsFaulted());
    }
    // Tests compare two readings of this number to count saves: a difference of 1 is one save,
    // equal readings mean none.
    int32_t SaveVersion() const { return data->SaveData->GetLocalModel()->Version; }
    // Flattens an odds table into its values in map order, so a single comparison covers all the
    // weights.
    template <class K>
    static std::vector<float> Weights(const tsl::ordered_map<K, float>& map) {
        std::vector<float> w;
        for (const auto& entry : map) w.push_back(entry.second);
        return w;
    }
    // Matches part of a message, so a test can name the telling words and leave the rest of the
    // text open.
    bool LoggedContaining(engine::LogLevel level, const std::string& part) const {
        for (const auto& l : log_)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    // These components are created in SetUp on the "Run" object; the fixture keeps plain pointers
    // and does not delete them.
    UIDialogControllerPanel* panel = nullptr;
    UIDayProgress* progress = nullptr;
    DaySystemManager* days = nullptr;
    BattleManager* battle = nullptr;
    // Shared with the battle manager, so food or experience a test adds here is what the running
    // day sees. BindNewSheet replaces it, so a copy taken earlier would point to the old sheet.
    std::shared_ptr<StatsManager> sheet;
};

TEST_F(DayLoopTest, AChapterPlaysThroughAndItsLastDayEndsIt) {
    days->Init();
    EXPECT_EQ(days->CurrentDay(), 0);
    EXPECT_EQ(days->CurrentChapter(), 1);
    // The starting gold is read first because the payout is checked as a difference.
    const double gold = data->Gold->Value();
    std::vector<std::string> firstLines;
    for (int day = 1; day <= 5; ++day) {
        PlayDay();
        // A failed assertion inside PlayDay leaves only PlayDay, so the event is checked for null
        // here before it is used.
        ASSERT_NE(days->CurrentEvent(), nullptr);
        EXPECT_TRUE(days->CurrentEvent()->IsEnd()) << day;
        EXPECT_EQ(days->CurrentDay(), day);
        // The id is read after the day has been played, because a battle day settles its id when
        // its action runs.
        firstLines.push_back(days->GetDayEventInfo(day)->EventID);
        // The win popup belongs to the chapter's end, so days 1 to 4 must not show it; day 5 is
        // left out here and waited for below.
        if (day < 5) {
            EXPECT_EQ(Visible("BattleWin"), nullptr) << day;
        }
    }
    EXPECT_EQ(firstLines[0], "Day1");
    // Finding the prefix at position 0 means the id starts with it. The dialog table has
    // C1_Battle1 and C1_Battle2, and either may be drawn.
    EXPECT_EQ(firstLines[1].rfind("C1_Battle", 0), 0u) << firstLines[1];
    EXPECT_EQ(firstLines[2], "C1_Discover");
    EXPECT_EQ(days->GetDayEventInfo(3)->Catalog, ChoiceEventCatalog::Discover);
    EXPECT_EQ(firstLines[3], "C1_Cans");
    EXPECT_EQ(firstLines[4], "C1_Recruit");
    // Every day's event showed its line with the day's number; the battle day also its reward line, the
    // find its result line, the recruit day the line of its declined offer.
    ASSERT_EQ(panel->DialogItems().size(), 8u);
    // The eight lines by index: 0 the start, 1 the battle, 2 its reward, 3 the choice, 4 its
    // result, 5 the gap day, 6 the recruit offer, 7 its refusal.
    EXPECT_EQ(panel->DialogItems()[7]->DialogId, "C1_Recruit_RefuseRecruit");
    EXPECT_EQ(panel->DialogItems()[2]->DialogId, "BattleReward");
    EXPECT_EQ(panel->DialogItems()[4]->DialogId, "C1_Discover_Reward2");  // the find, accepted
    EXPECT_EQ(panel->DialogItems()[5]->Day, 4);

    auto* win = WaitVisible<UIBattleWinPopup>("BattleWin");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(data->MilestoneReward->GetAdventureDayOfChapter(1), 5);
    EXPECT_FALSE(data->SaveData->HaveSaveData());      // a finished run is never resumed
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold + 15);  // chapter 1 day 5 pays 15
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);

    // Past the last planned day the counter moves on and nothing starts or is saved.
    const int32_t version = SaveVersion();
    // The pointer is kept so that the check after day 6 can show that the event of day 5 is still
    // the current one.
    IDayEvent* last = days->CurrentEvent();
    PlayDay();
    EXPECT_EQ(days->CurrentDay(), 6);
    EXPECT_EQ(days->CurrentEvent(), last);
    EXPECT_EQ(SaveVersion(), version);
}

// Day 2 is held at its unanswered battle line, so the save can be inspected before the day goes on
// to change the sheet.
TEST_F(DayLoopTest, ADayIsSavedOnceAtItsStartWithItsDrawnIdAndTheSheet) {
    days->Init();
    PlayDay();
    sheet->AddFood(7);  // between days: reaches the next day's save
    const int32_t before = SaveVersion();
    engine::Task<void> day = days->NextDay();  // day 2 waits for its battle answer
    // No frame has run since the call: NextDay writes the save before it comes to its first wait.
    EXPECT_EQ(SaveVersion(), before + 1);
    const auto stored = data->SaveData->GetDayProgressData();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CurrentDay, 2);
    // The battle action draws the day's battle anew once the day is saved.
    EXPECT_EQ(stored->DctDayEvent.at(2).EventID.rfind("C1_Battle", 0), 0u);
    // The fresh sheet's 20 food plus the 7 added between the days.
    EXPECT_EQ(data->SaveData->GetStatData()->Food, 27);
    EXPECT_TRUE(data->SaveData->HaveSaveData());
    EXPECT_TRUE(data->SaveData->HaveResumableSaveData());
    // The stored text is the state at the call: later changes stay out of it.
    sheet->AddFood(100);
    const std::string text = *Stored("SaveData");
    // A text built from the sheet's present state would read 127, since 100 food was added after
    // the save.
    EXPECT_NE(text.find("\"Food\":27"), std::string::npos);
    ASSERT_TRUE(RunUntil([&] {
        AnswerLines();
        return day.IsCompleted();
    }));
    // The battle, its reward and the end of the day add no further save.
    EXPECT_EQ(SaveVersion(), before + 1);
}

// Compares everything drawn for day 3 before the stop with what the reloaded run holds: the id,
// the catalog, the choice odds and the pool of kinds that have appeared.
TEST_F(DayLoopTest, AResumedRunReplaysItsSavedDayAsDrawn) {
    days->Init();
    PlayDay();
    PlayDay();
    engine::Task<void> day3 = days->NextDay();  // the choice day is drawn and saved, then the game dies
    // Taken by value, so the comparison does not depend on what becomes of the plan entry when the
    // progress is loaded.
    const auto drawn = *days->GetDayEventInfo(3);
    ASSERT_EQ(drawn.Catalog, ChoiceEventCatalog::Discover);
    // These are the odds after day 3's draw has already moved them; a second draw on resuming
    // would shift or reset them and show up as a difference.
    const auto choiceOdds = Weights(days->DctChoiceEventRate());
    const auto pool = days->PoolChoiceEventAppeared();

    // The game dies mid-day; a new run reads the stores back from disk.
    days->ForceStop();
    // The stopped day has to finish first, or its task would still be running beside the resumed
    // one.
    ASSERT_TRUE(RunUntil([&] { return day3.IsCompleted(); }));
    // The order matters: the flush must complete before Setup reads the stores back, or the
    // reading could miss the latest save.
    Await(engine::SaveStore::Flush());
    Await(data->Setup());
    ASSERT_TRUE(data->SaveData->HaveResumableSaveData());
    BindNewSheet();
    days->LoadProgress();
    // The save was made during day 3, yet loading puts the counter at 2, so that the next NextDay
    // counts up to 3 and plays the interrupted day again.
    EXPECT_EQ(days->CurrentDay(), 2);
    EXPECT_EQ(days->CurrentChapter(), 1);
    const int32_t version = SaveVersion();
    engine::Task<void> again = days->NextDay();
    // The counter moves again, so the stop set before the reload no longer holds for the loaded
    // run.
    EXPECT_EQ(days->CurrentDay(), 3);
    EXPECT_EQ(days->GetDayEventInfo(3)->EventID, drawn.EventID);
    EXPECT_EQ(days->GetDayEventInfo(3)->Catalog, drawn.Catalog);
    EXPECT_EQ(Weights(days->DctChoiceEventRate()), choiceOdds);  // nothing drawn again
    EXPECT_EQ(days->PoolChoiceEventAppeared(), pool);
    // The replayed day is saved once at its start like any other.
    EXPECT_EQ(SaveVersion(), version + 1);
    ASSERT_TRUE(RunUntil([&] {
        AnswerLines();
        return again.IsCompleted();
    }));
    EXPECT_TRUE(days->CurrentEvent()->IsEnd());
}

TEST_F(DayLoopTest, NextDayDoesNothingWhileTheDayRuns) {
    days->Init();
    engine::Task<void> day1 = days->NextDay();
    // A few frames let day 1 settle at its line, where it stays because nothing answers it.
    Frames(3);
    const int32_t version = SaveVersion();
    IDayEvent* running = days->CurrentEvent();
    engine::Task<void> early = days->NextDay();
    // The refused call hands back a task that is already complete, so a caller awaiting it does
    // not hang on the running day.
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_EQ(days->CurrentDay(), 1);
    EXPECT_EQ(days->CurrentEvent(), running);
    EXPECT_EQ(SaveVersion(), version);
    // Day1 is a Confirm line, so it is answered with the confirm button; that lets the original
    // task end.
    panel->OnConfirmClick();
    ASSERT_TRUE(RunUntil([&] { return day1.IsCompleted(); }));
}

TEST_F(DayLoopTest, ForceStopIsStickyAndEndsTheRunWithoutTheChapterEnd) {
    days->Init();
    // Four full days come first, so the stop falls on the last day, where the normal ending would
    // open the win popup and record the milestone.
    for (int day = 1; day <= 4; ++day) PlayDay();
    engine::Task<void> last = days->NextDay();  // day 5 waits for its answer
    Frames(2);
    days->ForceStop();
    ASSERT_TRUE(RunUntil([&] { return last.IsCompleted(); }));
    EXPECT_TRUE(days->CurrentEvent()->ForceStopEvent());
    EXPECT_TRUE(days->CurrentEvent()->IsEnd());
    // The answer stays ForceStop whatever is pressed, and every later line ends at once with it.
    panel->OnSecondOptionClick();
    // The press just before would have set SecondOption on a waiting line.
    EXPECT_EQ(panel->Result(), SelectionState::ForceStop);
    auto line = std::make_shared<DialogModel>("C1_Recruit", 5, LuckType::Normal, nullptr, nullptr);
    engine::Task<SelectionState> after = days->ShowNewDialog(line);
    // No frame runs between the request and this check, so the line must end within the call
    // itself.
    ASSERT_TRUE(after.IsCompleted());
    EXPECT_EQ(after.Result(), SelectionState::ForceStop);
    // No chapter end, and the run starts no further day (nor saves one).
    Frames(30);
    EXPECT_EQ(Visible("BattleWin"), nullptr);
    EXPECT_EQ(data->MilestoneReward->GetAdventureDayOfChapter(1), 0);
    const int32_t version = SaveVersion();
    days->NextDay().Forget();
    // In a run that was not stopped, the call after day 5 moves the counter to 6; here it stays at
    // 5.
    EXPECT_EQ(days->CurrentDay(), 5);
    EXPECT_EQ(SaveVersion(), version);
}

TEST_F(DayLoopTest, LinesAskedForTogetherAreShownOneAtATimeEachWithItsAnswer) {
    days->Init();
    auto line = [](const char* id) {
        return std::make_shared<DialogModel>(id, 1, LuckType::Normal, nullptr, nullptr);
    };
    // Both requests are made before a frame runs, so the second arrives while the first is still
    // unanswered.
    engine::Task<SelectionState> first = days->ShowNewDialog(line("C1_Recruit"));
    engine::Task<SelectionState> second = days->ShowNewDialog(line("C1_Discover"));
    Frames(3);
    EXPECT_EQ(panel->DialogItems().size(), 1u);  // the second waits its turn
    panel->OnFirstOptionClick();
    // Waiting for the second line to be on the panel as well makes sure that the next press
    // reaches that line and not the one just answered.
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted() && panel->DialogItems().size() == 2; }));
    EXPECT_EQ(first.Result(), SelectionState::FirstOption);
    // The first answer must not be handed to the second request too.
    EXPECT_FALSE(second.IsCompleted());
    panel->OnSecondOptionClick();
    ASSERT_TRUE(RunUntil([&] { return second.IsCompleted(); }));
    EXPECT_EQ(second.Result(), SelectionState::SecondOption);
}

TEST_F(DayLoopTest, TwoLevelsAtOnceShowOneLevelUpLineAndTheirChoicesInTurn) {
    days->Init();
    // Playing day 1 first gives the run a current day, which the level-up line has to carry.
    PlayDay();
    const ConfigHeroLevelRecord* third = ConfigManager::HeroLevel()->GetByLevel(3);
    ASSERT_NE(third, nullptr);
    // cumEXP is a running total, so adding level 3's value in one call passes the thresholds of
    // levels 2 and 3 together.
    sheet->AddEXP(third->cumEXP);
    EXPECT_EQ(sheet->Level(), 3);
    // The skill choices are worked off over the following frames; the pause is checked once none
    // is pending.
    ASSERT_TRUE(RunUntil([&] { return sheet->PendingSkillChoices() == 0; }, 600));
    int levelUps = 0;
    for (const auto& line : panel->DialogItems())
        if (line->DialogId == "LevelUp") {
            ++levelUps;
            // The placeholder takes the level finally reached, so the one line says 3 and level 2
            // gets no line of its own.
            EXPECT_EQ(line->Content, "Level 3!");
            EXPECT_EQ(line->Day, 1);
        }
    EXPECT_EQ(levelUps, 1);
    EXPECT_FALSE(battle->Pause);  // each choice's end lifts the pause
    // Experience that falls keeps the level.
    sheet->AddEXP(-third->cumEXP);
    EXPECT_EQ(sheet->Level(), 3);
}

TEST_F(DayLoopTest, ADayThatFailsIsLoggedAndEndsTheRun) {
    // Spin passes as an event name when the plan is built, but the day loop has no event to run
    // for it, so day 2 fails as it starts.
    LoadTables(
        "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n"
        "1\t1\t1\tStart\ttrue\ttrue\tfalse\n"
        "2\t2\t1\tSpin\ttrue\ttrue\tfalse\n"
        "3\t3\t1\tRecruit\ttrue\ttrue\tfalse\n");
    days->Init();
    PlayDay();
    log_.clear();
    engine::Task<void> day2 = days->NextDay();
    ASSERT_TRUE(day2.IsCompleted());
    // The failure is caught inside the day: it becomes a log line and a stopped run, and the task
    // itself ends normally.
    EXPECT_FALSE(day2.IsFaulted());
    EXPECT_TRUE(LoggedContaining(engine::LogLevel::Error, "Unknown event type: Spin"));
    EXPECT_TRUE(days->IsStopped());
    days->NextDay().Forget();
    // The stopped run refuses the next day, so the counter stays on the day that failed.
    EXPECT_EQ(days->CurrentDay(), 2);
}

TEST_F(DayLoopTest, AFaultySavedRunStartsANewRun) {
    // The day, the chapter and the plan entry are filled in, so the missing odds are what makes
    // this save unfit to resume.
    auto broken = std::make_shared<DaySystemSaveModel>();
    broken->CurrentDay = 3;
    broken->CurrentChapter = 1;
    DayEventModel entry;
    entry.Day = 3;
    entry.EventType = EventType::Battle;
    entry.EventID = "C1_Battle1";
    broken->DctDayEvent[3] = entry;
    data->SaveData->SaveRunProgress(broken, nullptr);  // no odds tables
    log_.clear();
    // The two questions differ: something is stored, but it does not hold enough to continue from.
    EXPECT_TRUE(data->SaveData->HaveSaveData());
    EXPECT_FALSE(data->SaveData->HaveResumableSaveData());
    days->LoadProgress();
    EXPECT_EQ(days->CurrentDay(), 0);
    // Five entries are the freshly built plan, days 1, 2, 3 and 5 from the rows and day 4 as a
    // gap; the broken save had a single entry.
    EXPECT_EQ(days->DctDayEvent().size(), 5u);
    EXPECT_TRUE(LoggedContaining(engine::LogLevel::Error, "Saved run cannot be resumed: DctRandomEventRate"));
}

}  // namespace
