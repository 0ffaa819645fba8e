// The Adventure tab: its labels, the entry decision (first launch, saved run, tutorial), the settling of
// a declined saved run and the battle entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "FlowFixture.h"
#include "engine/ui/Text.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Main/UIAdventurePopup.h"
#include "game/UI/Reward/UIMilestoneRewardPopup.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace flowtest {
namespace {

using Orvik::UIMessageBox;
using Vantor::UIAdventurePopup;
using Vantor::UIBattleDefeatPopup;

// These tests prepare progress, a saved run and the first-launch and tutorial flags, show the
// Adventure tab and watch which way it goes: a question, a defeat window, another popup or the
// battle scene. SaveRun supplies the unfinished run, and StoredFlag looks into the stored text to
// see that a change was also written out. Answers and clicks are made by calling the popups'
// handlers, while frames are run to let windows appear or the scene change.
class AdventureTest : public FlowTest {
  protected:
    // A run saved on `day` of `chapter`.
    void SaveRun(int chapter, int day) {
        auto snapshot = std::make_shared<Vantor::DaySystemSaveModel>();
        snapshot->CurrentChapter = chapter;
        snapshot->CurrentDay = day;
        data->SaveData->SaveDayProgressData(snapshot);
        // The snapshot alone is not all that is set: the flag marking it for use is switched on as
        // well.
        data->SaveData->SetUseSaveData(true);
    }
    bool StoredFlag(const std::string& key, const std::string& field, bool value) {
        auto text = Stored(key);
        // A plain text search for "field":true or "field":false without spaces. A key with nothing
        // stored gives false for either value, so expecting a stored false also proves that
        // something was written.
        return text && text->find("\"" + field + "\":" + (value ? "true" : "false")) != std::string::npos;
    }
    UIAdventurePopup* ShowAdventure() { return ShowAndSettle<UIAdventurePopup>("Adventure"); }
};

TEST_F(AdventureTest, LabelsShowChapterBestDayNextMilestoneAndCost) {
    struct Case {
        int chapter, day;  // recorded progress; 0: none
        const char* chapterText;
        const char* dayText;
        const char* milestoneText;
    };
    // Progress adds up from row to row in the same data, so the order matters: the row without
    // progress has to come first, and chapter 1 is finished by day 5 before chapter 2 gets its day
    // 4.
    const Case cases[] = {
        {0, 0, "Chapter 1", "", "2 days"},  // day 0: the empty text, not "0 days"
        {1, 3, "Chapter 1", "Longest Survived: 3 days", "2 days"},
        {1, 5, "Chapter 2", "", "2 days"},  // chapter 1 finished: chapter 2 has no day yet
        {2, 4, "Chapter 2", "Longest Survived: 4 days", "2 days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapterText + std::string(" / ") + c.dayText);
        if (c.chapter > 0) data->MilestoneReward->Update(c.chapter, c.day);
        auto* p = ShowAdventure();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->_txtChapter->text(), c.chapterText);
        EXPECT_EQ(p->_txtDay->text(), c.dayText);
        EXPECT_EQ(p->_txtMilestoneDay->text(), c.milestoneText);
        EXPECT_EQ(p->_txtCost->text(), "5");
        EXPECT_EQ(Visible("MessageBox"), nullptr);  // nothing to ask
        p->OnCloseClick();
        // The tab must be gone before the next case shows it, so that its labels are filled from
        // the new progress.
        ASSERT_TRUE(WaitHidden("Adventure"));
    }
}

TEST_F(AdventureTest, FirstLaunchGoesStraightIntoTheBattleEvenWithASavedRunAndNoTutorial) {
    // The saved run and the open tutorial would each lead elsewhere on a later launch; both are
    // set up to show that the first launch goes before them.
    SaveRun(2, 5);
    data->Tutorial->SetEquipmentComplete(false);
    data->Profile->SetFirstTimeLogin(true);
    // Shown directly and not through ShowAdventure, because the tab starts a scene change here
    // instead of settling.
    Orvik::UIManager::ShowPopup("Adventure");
    ASSERT_TRUE(RunUntil([] { return engine::SceneTransition::IsRunning(); }, 60));
    EXPECT_FALSE(data->Profile->FirstTimeLogin());
    // The flag is already stored while the transition is still running, not only once the battle
    // has loaded.
    EXPECT_TRUE(StoredFlag("Profile", "FirstTimeLogin", false));
    EXPECT_EQ(Visible("MessageBox"), nullptr);
    EXPECT_TRUE(data->SaveData->HaveSaveData());  // the battle resumes the run
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "scene_battle"; }, 300));
}

TEST_F(AdventureTest, DecliningASavedRunSettlesItAsADefeat) {
    struct Case {
        int priorDay;  // progress of chapter 2 recorded before; 0: none
        int longest;
    };
    // A run that ends on day 5 counts as 4 days survived. With nothing recorded the longest
    // becomes 4; with 7 recorded the better value stays, as 7 is more than 4.
    for (const Case c : {Case{0, 4}, Case{7, 7}}) {
        SCOPED_TRACE(c.priorDay);
        if (c.priorDay > 0) data->MilestoneReward->Update(2, c.priorDay);
        SaveRun(2, 5);
        // Read anew in each case, since the 25 gold granted by the first case is still there in
        // the second.
        const double gold = data->Gold->Value();
        ShowAdventure();
        auto* box = WaitMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->_tmpTitle->text(), "Continue");
        EXPECT_EQ(box->_tmpMessage->text(), "You are in an adventure, do you want to continue?");
        // Cleared after the tab has opened, so the event looked for below must come from the
        // answer.
        events.clear();
        box->OnNoClick();

        // No frames run between the answer and these checks: the save, the record and the gold are
        // settled at once, while the defeat window is waited for afterwards.
        EXPECT_FALSE(data->SaveData->HaveSaveData());
        EXPECT_TRUE(StoredFlag("SaveData", "HaveSaveData", false));
        EXPECT_EQ(data->MilestoneReward->GetAdventureDayOfChapter(2), c.longest);
        EXPECT_EQ(data->Gold->Value(), gold + 25);  // the reward row of (2, 5)
        auto* defeat = WaitVisible<UIBattleDefeatPopup>("BattleDefeat");
        ASSERT_NE(defeat, nullptr);
        EXPECT_EQ(defeat->_param.Chapter, 2);
        EXPECT_EQ(defeat->_param.DayLose, 5);
        EXPECT_EQ(defeat->_param.LongestDay, c.longest);
        // Has to stop the test when the list is empty, because front is read next.
        ASSERT_FALSE(defeat->_param.ListReward.empty());
        EXPECT_EQ(defeat->_param.ListReward.front().Id, "Gold");
        EXPECT_EQ(defeat->_param.ListReward.front().Quantity, 25);
        EXPECT_NE(std::find(events.begin(), events.end(), Event{"level_failed", "Shelter Destroyed"}),
                  events.end());
        // The label shows the day the run was lost on, not the longest day, which is 4 or 7 here.
        EXPECT_EQ(defeat->_tmpDaySurvived->text(), "5 days");
        // Closes the defeat window and whatever else is open, so the next case starts from no
        // popups.
        Orvik::UIManager::HideAllPopups(true);
    }
}

TEST_F(AdventureTest, ADeclinedRunWithoutARewardRowGrantsNothingButStillSettles) {
    SaveRun(2, 9);  // chapter 2 has reward rows for days 1 to 8 only
    const double gold = data->Gold->Value();
    ShowAdventure();
    auto* box = WaitMessageBox();
    ASSERT_NE(box, nullptr);
    box->OnNoClick();
    EXPECT_FALSE(data->SaveData->HaveSaveData());
    EXPECT_EQ(data->Gold->Value(), gold);
    // The record follows the same rule as with a reward, day 9 less one, so a missing row does not
    // hold up the progress.
    EXPECT_EQ(data->MilestoneReward->GetAdventureDayOfChapter(2), 8);
    auto* defeat = WaitVisible<UIBattleDefeatPopup>("BattleDefeat");
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->_param.DayLose, 9);
    EXPECT_TRUE(defeat->_param.ListReward.empty());
    // With nothing granted the reward list is switched off and not shown empty.
    EXPECT_FALSE(defeat->_lstItemGen->gameObject()->activeSelf());
}

TEST_F(AdventureTest, AcceptingKeepsTheSavedRunAndEntersTheBattle) {
    SaveRun(2, 5);
    ShowAdventure();
    auto* box = WaitMessageBox();
    ASSERT_NE(box, nullptr);
    box->OnYesClick();
    EXPECT_TRUE(data->SaveData->HaveSaveData());
    EXPECT_TRUE(engine::SceneTransition::IsRunning());
    // Made is used where other tests wait for a visible popup: the defeat window must not even
    // have been created.
    EXPECT_EQ(Made<UIBattleDefeatPopup>("BattleDefeat"), nullptr);
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "scene_battle"; }, 300));
    // Asked again after the load, because the battle needs the saved run once its scene is active.
    EXPECT_TRUE(data->SaveData->HaveSaveData());
}

TEST_F(AdventureTest, StartEntersTheBattleOnceAndSurvivesThePopupGoingWithTheScene) {
    auto* p = ShowAdventure();
    ASSERT_NE(p, nullptr);
    // From here p is good only until the scene changes; the checks after the load no longer touch
    // it.
    p->OnBtnStartClick();
    p->OnBtnStartClick();  // ignored while entering
    EXPECT_TRUE(p->IsEntering());
    EXPECT_TRUE(engine::SceneTransition::IsRunning());
    // This warning would appear if the second click had asked for a load of its own.
    EXPECT_FALSE(Logged(engine::LogLevel::Warning,
                        "Scene transition already running; ignored the load of scene_battle"));
    // The load replaces scene_main before the half-second wait ends; the wait then finds no popup.
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "scene_battle"; }, 300));
    // Longer than the half-second wait, so its continuation has run by the time the log is read.
    Seconds(1);
    EXPECT_FALSE(engine::SceneTransition::IsRunning());
    for (const auto& l : log_)  // pictures may be missing from a test build; nothing else may fail
        if (l.level == engine::LogLevel::Error && l.text.rfind("Asset not found", 0) != 0)
            ADD_FAILURE() << l.text;
}

TEST_F(AdventureTest, MilestoneButtonOpensTheMilestoneWindowWithoutArgument) {
    auto* p = ShowAdventure();
    ASSERT_NE(p, nullptr);
    p->OnBtnMilestoneRewardClick();
    auto* m = WaitVisible<Vantor::UIMilestoneRewardPopup>("MilestoneReward");
    ASSERT_NE(m, nullptr);
    // The parameter is there but holds no value, so the window is opened without being told a
    // chapter.
    EXPECT_FALSE(m->Parameter->has_value());
}

}  // namespace
}  // namespace flowtest
