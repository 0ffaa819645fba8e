// The battle popup: a new and a resumed run's start, the HUD, the wave counter, the defeat path, the
// pause button and the top bar's slides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Battle/UIBattleWaveBar.h"
#include "game/UI/Battle/UIShelterInfoBar.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UIBattle/BattleFixture.h"
#include "game/VantorUtils.h"

namespace {

using namespace Vantor;
using battletest::BattleTest;

// Takes the battle popup through a run: it starts fresh or from a save, the stats sheet's events
// feed the HUD, and health at zero leads to defeat, rewards and the hiding of the popup. Every
// test opens it through ShowBattle, and a saved run must be stored with SaveRun before that call,
// since the popup picks the run up as it opens. Other tests call the HUD bars and the slide
// methods directly. They run frames between calls so that the middle of a slide and its end can be
// checked apart.
class BattlePopupTest : public BattleTest {
  protected:
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    static float Value(const engine::Ref<engine::Slider>& s) { return s ? s->value() : -1; }
    // Cuts toward zero, as the HUD labels do: 99.7 becomes "99". The integer cast keeps
    // std::to_string from printing decimals.
    static std::string Whole(double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }
};

TEST_F(BattlePopupTest, ANewRunStartsFromTheTalentsAndReportsItsLevel) {
    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    DaySystemManager* days = popup->_daySystem.Get();
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->CurrentChapter(), 1);
    EXPECT_EQ(days->CurrentDay(), 1) << "the first day has begun";

    ASSERT_EQ(Events("level_started"), 1);
    // The count was just asserted to be 1, so the inner check runs exactly once and cannot be
    // skipped unnoticed.
    for (const auto& e : events) {
        if (e.name == "level_started") {
            EXPECT_EQ(e.params, (engine::AnalyticsParams{{"level", "1"}}));
        }
    }

    // The run starts from whole numbers, so the fractions are dropped here once and the results
    // serve both the sheet and the label checks.
    const double hp = std::trunc(VantorUtils::GetShelterHP());
    const double food = std::trunc(VantorUtils::GetTalentFood());
    // Health above 0 is needed for the slider check further down: 0 of 0 would leave the bar at 0
    // instead of 1.
    ASSERT_GT(hp, 0);
    const auto& sheet = popup->StatManager();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(battle->GetStatsManager(), sheet) << "the battle manager holds the run's sheet";
    EXPECT_FLOAT_EQ(sheet->GetMaxHP(), static_cast<float>(hp));
    EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), static_cast<float>(hp));
    EXPECT_EQ(sheet->Food(), static_cast<int>(food));
    EXPECT_EQ(sheet->Exp(), 0);

    UIShelterInfoBar* hud = popup->_shelterInfoBar.Get();
    ASSERT_NE(hud, nullptr);
    // The expected level comes from the table row for 0 experience, so a change of the config does
    // not break the test.
    const auto* first = ConfigManager::HeroLevel()->GetByExp(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(hud->_txtLevel), "Lv." + std::to_string(first->Level));
    EXPECT_EQ(Text(hud->_txtHp), Whole(hp) + "/" + Whole(hp));
    EXPECT_FLOAT_EQ(Value(hud->_sliderHp), 1);
    EXPECT_EQ(Text(hud->_txtFood), Whole(food));
    EXPECT_EQ(Text(hud->_txtAttackPower), Whole(VantorUtils::GetHeroTotalAtk()));

    EXPECT_TRUE(Orvik::AudioManager::Instance()->IsMusicPlaying("bg_idle_chapter1"));
    EXPECT_EQ(popup->transform()->GetSiblingIndex(), 0) << "every other popup draws above the run screen";

    // The sheet's events reach the HUD.
    sheet->OnFoodChange.Invoke(12.9f);
    // The fractions tell cutting from rounding: 12.9 must show 12, and 33.5 must show 33.
    sheet->OnDmgChange.Invoke(33.5f);
    EXPECT_EQ(Text(hud->_txtFood), "12");
    EXPECT_EQ(Text(hud->_txtAttackPower), "33");
}

TEST_F(BattlePopupTest, AResumedRunShowsItsSavedSheetWithoutALevelStart) {
    StatManagerSaveModel saved;
    saved.Level = 2;
    saved.Exp = 7;
    saved.Food = 23;
    saved.Dmg = 41.8f;
    saved.MaxHp = 250;
    saved.CurrentHp = 99.7f;
    SaveRun(1, 3, saved);

    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Events("level_started"), 0);
    const auto& sheet = popup->StatManager();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Exp(), 7);
    EXPECT_EQ(sheet->Food(), 23);
    EXPECT_FLOAT_EQ(sheet->GetMaxHP(), 250);
    // The sheet keeps the saved fraction; only the label cuts 99.7 down to 99.
    EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), 99.7f);
    UIShelterInfoBar* hud = popup->_shelterInfoBar.Get();
    EXPECT_EQ(Text(hud->_txtHp), "99/250");
    EXPECT_EQ(Text(hud->_txtFood), "23");
    EXPECT_EQ(Text(hud->_txtAttackPower), "41");
    // The expected label is looked up from the saved experience of 7, not taken from the saved
    // Level field.
    EXPECT_EQ(Text(hud->_txtLevel), "Lv." + std::to_string(ConfigManager::HeroLevel()->GetByExp(7)->Level));
    EXPECT_TRUE(data->SaveData->HaveSaveData()) << "the run goes on";
}

TEST_F(BattlePopupTest, TheWaveCounterShowsTheWaveBeingFoughtThenTheTotal) {
    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(battle->OnWaveChange) << "the popup is the battle manager's wave handler";
    UIBattleWaveBar* bar = popup->_waveBar.Get();
    ASSERT_NE(bar, nullptr);
    struct Case {
        int wave, total;
        const char* shown;
    };
    // The wave counts from zero, so the label shows wave + 1, held at the total: 0 of 3 gives
    // "1/3", 2 gives "3/3", and 3 stays at "3/3" instead of becoming "4/3". The last case expects
    // the label left by the one before it, so the order matters.
    for (const Case c : {Case{0, 3, "1/3"}, Case{1, 3, "2/3"}, Case{2, 3, "3/3"}, Case{3, 3, "3/3"},
                         Case{4, 3, "3/3"} /* above the total: ignored */}) {
        SCOPED_TRACE(c.wave);
        battle->OnWaveChange(c.wave, c.total);
        EXPECT_EQ(Text(bar->_txtWaveInfo), c.shown);
    }
}

// A saved run on day 5 of chapter 2 loses its shelter. Chapter and day are the day loop's, read back so
// the expectations follow whatever day it resumed on.
TEST_F(BattlePopupTest, AHitToZeroEndsTheRunOnceWithTheDaysRewards) {
    StatManagerSaveModel saved;
    saved.MaxHp = 100;
    saved.CurrentHp = 20;
    saved.Food = 5;
    SaveRun(2, 5, saved);
    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    DaySystemManager* days = popup->_daySystem.Get();
    const int chapter = days->CurrentChapter();
    const int day = days->CurrentDay();
    ASSERT_GE(day, 1);
    const auto* reward = ConfigManager::BattleReward()->GetRecordByDayAndChapter(chapter, day);
    ASSERT_NE(reward, nullptr) << "chapter " << chapter << " day " << day;
    // The balance is read before the defeat so that the exact amount added can be checked later.
    const double gold = data->Gold->Value();
    const auto& sheet = popup->StatManager();
    events.clear();

    // Two hits of one frame both leave the shelter at 0; the day loop's own defeat call comes after.
    sheet->OnHpChange.Invoke(0, 100);
    sheet->OnHpChange.Invoke(0, 100);
    // Three calls now ask for the same defeat, and only the first may act. A second pass would
    // show further down as extra gold or a second popup.
    popup->Defeat();
    EXPECT_TRUE(popup->IsDefeated());
    EXPECT_TRUE(battle->Pause);
    EXPECT_EQ(battle->BattleState(), BattleState::Lose);
    EXPECT_EQ(Text(popup->_shelterInfoBar->_txtHp), "0/100");
    EXPECT_NE(popup->VisibilityState.get(), Orvik::VisibilityState::Shown) << "the popup hides";
    // The day of the defeat does not count as survived: losing on day 5 records 4. The defeat
    // popup's LongestDay must give the same number.
    EXPECT_EQ(data->MilestoneReward->GetAdventureDayOfChapter(chapter), day - 1)
        << "the last day survived is the progress";
    EXPECT_FALSE(data->SaveData->HaveSaveData());
    // The stored text is checked besides the flag in memory, because a flag cleared only in memory
    // would let the lost run come back at the next launch.
    const auto stored = Stored("SaveData");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("\"HaveSaveData\":false"), std::string::npos) << "the saved run is given up";
    if (auto* panel = days->_dialogController.Get()) {
        EXPECT_EQ(panel->Result(), SelectionState::ForceStop) << "the running day stops";
    }

    ASSERT_TRUE(RunUntil([] { return Visible("BattleDefeat") != nullptr; }, 600));
    auto* defeat = dynamic_cast<UIBattleDefeatPopup*>(Visible("BattleDefeat"));
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->_param.Chapter, chapter);
    EXPECT_EQ(defeat->_param.DayLose, day);
    EXPECT_EQ(defeat->_param.LongestDay, day - 1);
    // Gold may be spread over several reward entries, so they are summed. The amount is only known
    // to lie between the day's minimum and maximum, while the balance must have grown by exactly
    // this sum.
    double granted = 0;
    for (const auto& item : defeat->_param.ListReward)
        if (item.Id == "Gold") granted += item.Quantity;
    EXPECT_GE(granted, reward->MinGold);
    EXPECT_LE(granted, reward->MaxGold);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold + granted) << "the day's rewards are granted once";
    // The run screen is still a child of this parent, so a second defeat popup would make the
    // count 3.
    EXPECT_EQ(popups->GetPopup("BattleDefeat")->transform()->parent()->childCount(), 2)
        << "one defeat popup beside the run screen";
    // The hide has to finish before the music and the dropped sheet events are checked.
    ASSERT_TRUE(RunUntil([] { return Visible("Battle") == nullptr; }, 600));
    EXPECT_FALSE(
        Orvik::AudioManager::Instance()->IsMusicPlaying(engine::Format("bg_idle_chapter{0}", chapter)));

    // Hidden, the popup no longer follows the sheet.
    sheet->OnFoodChange.Invoke(99);
    // 5 is the food from the save. The label would read 99 if the popup were still listening.
    EXPECT_EQ(Text(popup->_shelterInfoBar->_txtFood), "5");
}

TEST_F(BattlePopupTest, TheHudBarsGuardTheirDivisions) {
    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    UIShelterInfoBar& hud = *popup->_shelterInfoBar;
    struct HpCase {
        float hp, maxHp;
        const char* text;
        float bar;
    };
    // With a maximum of 0 there is nothing to divide by: 5/0 must give a full bar and 0/0 an empty
    // one, never NaN or infinity. In the first case the text is cut to 99 while the bar keeps the
    // exact 0.997.
    for (const HpCase c : {HpCase{99.7f, 100, "99/100", 0.997f}, HpCase{0, 100, "0/100", 0},
                           HpCase{100, 100, "100/100", 1}, HpCase{5, 0, "5/0", 1}, HpCase{0, 0, "0/0", 0}}) {
        SCOPED_TRACE(c.text);
        hud.UpdateShelterHp(c.hp, c.maxHp);
        EXPECT_EQ(Text(hud._txtHp), c.text);
        EXPECT_NEAR(Value(hud._sliderHp), c.bar, 1e-5f);
    }

    const auto& rows = ConfigManager::HeroLevel()->Records();
    // Indexes 1 and 2 are read next, so the table needs at least three rows.
    ASSERT_GE(rows.size(), 3u);
    const auto& second = rows[1];
    const auto& third = rows[2];
    const auto& top = rows.back();
    struct ExpCase {
        int exp, level;
        float bar;
    };
    // The middle of a level, in whole numbers. With thresholds of 10 and 25, for example, half is
    // 10 + 15 / 2 = 17, and the expected bar is 7 / 15, about 0.467. The bar is computed from the
    // rounded value, so an odd gap does no harm.
    const int half = second.cumEXP + (third.cumEXP - second.cumEXP) / 2;
    // Experience exactly on a threshold already belongs to the new level, with its bar at 0.
    for (const ExpCase c : {ExpCase{second.cumEXP, second.Level, 0},
                            ExpCase{half, second.Level,
                                    static_cast<float>(half - second.cumEXP) /
                                        static_cast<float>(third.cumEXP - second.cumEXP)},
                            ExpCase{top.cumEXP, top.Level, 1},
                            ExpCase{top.cumEXP + 1000, top.Level, 1} /* no next row: full */}) {
        SCOPED_TRACE(c.exp);
        hud.UpdateExp(c.exp);
        EXPECT_EQ(Text(hud._txtLevel), "Lv." + std::to_string(c.level));
        EXPECT_NEAR(Value(hud._sliderLevel), c.bar, 1e-5f);
    }
}

TEST_F(BattlePopupTest, ThePauseButtonTogglesARunningBattleOnly) {
    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(battle->Pause);
    Click(popup->gameObject(), "BtnPause");
    EXPECT_TRUE(battle->Pause);
    Click(popup->gameObject(), "BtnPause");
    EXPECT_FALSE(battle->Pause) << "pressed twice, the battle runs again";

    // Starting from a paused battle makes the press telling: a plain toggle would turn the pause
    // off, so a value still true shows that the finished battle ignored it.
    battle->Pause = true;
    battle->BattleLose();
    Click(popup->gameObject(), "BtnPause");
    EXPECT_TRUE(battle->Pause) << "a finished battle stays paused";
}

TEST_F(BattlePopupTest, TheTopBarSwapsItsToggleOnlyWhenTheOtherIsShown) {
    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    // Lets the opening motion settle, so the bar rests at its shown position before it is
    // compared.
    Frames(30);
    engine::RectTransform* top = popup->_transTop.Get();
    const engine::Vector2 shown{popup->_showTopPos.x, popup->_showTopPos.y};
    ASSERT_TRUE(popup->_tglProgressDay->Visible());
    EXPECT_FALSE(popup->_tglBattle->Visible());

    popup->ShowNormalDay();
    // Checked with no frame in between, so even a tween that led back to the same place would be
    // noticed.
    EXPECT_FALSE(engine::Tweens::IsTweening(top)) << "the strip is already shown: nothing moves";
    EXPECT_EQ(top->anchoredPosition(), shown);

    popup->ShowBattleWave();
    // 10 frames, about 0.17 s, fall within the slide out. The 40 that follow leave time for the
    // swap and the slide back in.
    Frames(10);
    EXPECT_TRUE(popup->_tglProgressDay->Visible()) << "the bar slides out before it swaps";
    Frames(40);
    EXPECT_TRUE(popup->_tglBattle->Visible());
    EXPECT_FALSE(popup->_tglProgressDay->Visible());
    EXPECT_EQ(top->anchoredPosition(), shown);

    popup->ShowNormalDay();
    Frames(50);
    EXPECT_TRUE(popup->_tglProgressDay->Visible());
    EXPECT_FALSE(popup->_tglBattle->Visible());

    // Asked back while the wave counter is still on its way in (a battle line whose day ends at once):
    // the last ask wins.
    popup->ShowBattleWave();
    // After 5 frames the day strip is still visible because the swap is yet to come. ShowNormalDay
    // therefore cannot return merely because the strip is shown, as it may when the bar is at
    // rest: the pending swap would then bring up the wave counter after all.
    Frames(5);
    popup->ShowNormalDay();
    Frames(60);
    EXPECT_TRUE(popup->_tglProgressDay->Visible());
    EXPECT_FALSE(popup->_tglBattle->Visible());
    EXPECT_EQ(top->anchoredPosition(), shown);
}

TEST_F(BattlePopupTest, TheBannerButtonsFollowTheBottomPanel) {
    UIBattlePopup* popup = ShowBattle();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    engine::RectTransform* bot = popup->_transBot.Get();
    auto* showBtn = popup->_stgBtnShowEventBanner.Get();
    auto* hideBtn = popup->_stgBtnHideEventBanner.Get();
    EXPECT_FALSE(showBtn->Visible());
    EXPECT_FALSE(hideBtn->Visible()) << "the opening banner offers no hide button";

    popup->HideEventBanner();
    Frames(30);
    EXPECT_EQ(bot->anchoredPosition(),
              (engine::Vector2{popup->_hideEventBannerPos.x, popup->_hideEventBannerPos.y}));
    EXPECT_TRUE(showBtn->Visible());
    EXPECT_FALSE(hideBtn->Visible());

    Click(popup->gameObject(), "BtnShowEventBanner");
    // Read straight after the click, before any frame runs, so the buttons have to hide at once.
    // The matching one returns only when the panel has arrived.
    EXPECT_FALSE(showBtn->Visible()) << "both buttons hide while the panel slides";
    Frames(30);
    EXPECT_EQ(bot->anchoredPosition(),
              (engine::Vector2{popup->_showEventBannerPos.x, popup->_showEventBannerPos.y}));
    EXPECT_TRUE(hideBtn->Visible());
    EXPECT_FALSE(showBtn->Visible());

    popup->TweenGoldBar(true);
    Frames(30);
    auto* gold = engine::RectTransform::Of(popup->TransGoldBar());
    ASSERT_NE(gold, nullptr);
    // The two directions end at mirrored x positions: true leads to -145 and false back to 145,
    // each read after 30 frames, half a second.
    EXPECT_FLOAT_EQ(gold->anchoredPosition().x, -145);
    popup->TweenGoldBar(false);
    Frames(30);
    EXPECT_FLOAT_EQ(gold->anchoredPosition().x, 145);
}

}  // namespace
