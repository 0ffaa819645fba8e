// The battle settings popup and the skill bar: opening over a running battle, the sound switch, the
// quit refused and confirmed (the defeat's steps in order, once), a quit after the run is over, and the
// skill cells' cooldown and bullet looks following the hero's skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "engine/save/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/Hero.h"
#include "game/Battle/HeroSkill.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/ResourceManager.h"
#include "game/Scenes/BattleSettingTemplates.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Battle/UIBattleSettingPopup.h"
#include "game/UI/Battle/UIBattleSkillBar.h"
#include "game/UI/Battle/UISkillBarItem.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UIBattle/BattleFixture.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace {

using namespace Vantor;
using battletest::BattleTest;
using Orvik::AudioManager;

// Opens the settings popup over the battle screen, answers its quit question and compares the run,
// the gold, the save data and the visible popups before and after. OpenSettings and AnswerQuit
// carry the common path, and the tests differ in what they prepare beforehand and when they look.
// The skill bar tests reuse the same fixture, first with a lone cell built by hand, then with the
// bar inside the real screen. The battle screen pointer is shared between the helpers and the
// tests.
constexpr const char* kName = "BattleSetting";

class BattleSettingTest : public BattleTest {
  protected:
    void SetUp() override {
        // Has to precede the FindTemplate call below, which looks the popup up by this name.
        RegisterBattleSettingTemplates();
        BattleTest::SetUp();
        // The database is copied, extended and swapped in, so the object that the manager held
        // before stays unchanged.
        auto db = std::make_shared<Orvik::UIPopupDatabase>(*popups->database);
        db->database.push_back({kName, Orvik::UIPopupDatabase::FindTemplate(kName)});
        popups->database = db;
        // Skill pictures named after their skills.
        auto* resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
        // Three skills get a picture. SkillCC has none, which the lone-cell test uses for its case
        // without an icon.
        auto atlas = std::make_shared<engine::SpriteAtlas>("common");
        for (const char* n : {"SkillGun", "SkillTB", "SkillDIB"})
            atlas->Add(std::make_shared<engine::Sprite>(n, nullptr));
        resources->_sprAtlasCommon.Atlas = atlas;
    }

    // The run screen, then the settings popup opened by its button.
    UIBattleSettingPopup* OpenSettings() {
        // The battle screen is shown once and kept, so a test that opens the settings repeatedly,
        // as the sound test does, stays in the same run.
        if (!screen) screen = ShowBattle();
        if (!screen) return nullptr;
        Click(screen->gameObject(), "BtnSetting");
        EXPECT_TRUE(RunUntil([] { return Shown(kName); }, 600)) << "the settings never showed";
        return dynamic_cast<UIBattleSettingPopup*>(Visible(kName));
    }
    // Taps the quit button and answers the confirmation with "BtnYes" or "BtnNo".
    void AnswerQuit(UIBattleSettingPopup* settings, const std::string& answer) {
        // Returns straight after the answer's press without running another frame, so a caller
        // sees what the quit did within the press itself. A failed ASSERT in here ends the helper,
        // not the calling test.
        Click(settings->gameObject(), "BtnHome");
        ASSERT_TRUE(RunUntil([] { return Shown("MessageBox"); }, 600));
        auto* box = dynamic_cast<Orvik::UIMessageBox*>(Visible("MessageBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->_tmpTitle->text(), "Confirm");
        EXPECT_EQ(box->_tmpMessage->text(), "Are you sure to quit battle?");
        EXPECT_TRUE(box->_zunTglYesNo->Visible()) << "Yes and No";
        Click(box->gameObject(), answer);
    }
    static bool Shown(const std::string& name) {
        auto* p = Visible(name);
        // Stricter than Visible: a popup can already be listed as visible while its state has not
        // reached Shown.
        return p && p->VisibilityState.get() == Orvik::VisibilityState::Shown;
    }
    static std::string Look(const UIBattleSettingPopup& p) {
        const bool on = p._stgSoundOn->Visible(), off = p._stgSoundOff->Visible();
        // One look must be visible and the other not. Any other mix gives a text that matches no
        // expected value, so a broken toggle pair fails.
        return on && !off ? "on" : off && !on ? "off" : "both or none";
    }
    double GoldGranted(const UIBattleDefeatPopup& defeat) const {
        // Adds up the gold entries, since the reward list may hold more than one, and leaves out
        // other items.
        double gold = 0;
        for (const auto& item : defeat._param.ListReward)
            if (item.Id == "Gold") gold += item.Quantity;
        return gold;
    }

    // Null until the battle screen is shown, by OpenSettings or by the test itself.
    UIBattlePopup* screen = nullptr;
};

TEST_F(BattleSettingTest, OpensOverARunningBattleAndAQuitAnsweredNoChangesNothing) {
    UIBattleSettingPopup* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    DaySystemManager* days = screen->_daySystem.Get();
    EXPECT_EQ(settings->_param.DaySystem.Get(), days) << "the battle screen passes its day system";
    // Opening the settings pauses neither the battle nor the clock.
    EXPECT_FALSE(battle->Pause);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // Taken before the quit is asked, for comparison after the answer.
    const bool saved = data->SaveData->HaveSaveData();
    const double gold = data->Gold->Value();
    const int day = days->CurrentDay();
    AnswerQuit(settings, "BtnNo");
    ASSERT_TRUE(RunUntil([] { return Visible("MessageBox") == nullptr; }, 600)) << "the box closes";
    // Half a second more, so that a delayed effect of the answer would still be caught by the
    // checks below.
    Frames(30);
    EXPECT_TRUE(Shown(kName)) << "the settings stay open";
    EXPECT_TRUE(Shown("Battle"));
    EXPECT_FALSE(battle->Pause);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(battle->BattleState(), BattleState::Waiting);
    EXPECT_FALSE(days->IsStopped());
    EXPECT_EQ(days->CurrentDay(), day);
    EXPECT_EQ(data->SaveData->HaveSaveData(), saved);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold);
    EXPECT_EQ(Visible("BattleDefeat"), nullptr);
}

// The switch shows the effects flag only; one tap sets both flags to the opposite of the look shown.
TEST_F(BattleSettingTest, TheSoundSwitchShowsTheEffectsFlagAndSetsBothFlags) {
    struct Case {
        bool sfx, music;
        const char* before;
        bool after;
    };
    AudioManager* audio = AudioManager::Instance();
    // The mixed cases tell the two flags apart. Effects on with music muted looks "on", so the tap
    // mutes both; effects muted with music on looks "off", so the tap unmutes both.
    for (const Case c : {Case{false, false, "on", true}, Case{true, false, "off", false},
                         Case{false, true, "on", true}, Case{true, true, "off", false}}) {
        SCOPED_TRACE(testing::Message() << "effects muted " << c.sfx << ", music muted " << c.music);
        audio->MuteSfx(c.sfx);
        audio->MuteMusic(c.music);
        UIBattleSettingPopup* settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(Look(*settings), c.before);

        Click(settings->gameObject(), "BtnSound");
        EXPECT_EQ(audio->IsMuteSfx(), c.after);
        EXPECT_EQ(audio->IsMuteMusic(), c.after);
        // The default of -1 separates a key that was not written from a stored 0.
        EXPECT_EQ(engine::Settings::GetInt(AudioManager::MUTE_SFX_KEY, -1), c.after ? 1 : 0);
        EXPECT_EQ(engine::Settings::GetInt(AudioManager::MUTE_MUSIC_KEY, -1), c.after ? 1 : 0);
        EXPECT_EQ(Look(*settings), c.after ? "off" : "on");

        settings->OnCloseClick();
        // The popup has to be gone before the next case, which sets new flags and opens it again
        // to read them.
        ASSERT_TRUE(RunUntil([] { return Visible(kName) == nullptr; }, 600));
    }
}

// A resumed run on day 5 of chapter 2; chapter and day are read back from the day loop. The steps are
// seen from the gold grant: everything before it has happened, nothing after it yet.
TEST_F(BattleSettingTest, AQuitAnsweredYesEndsTheRunAsADefeatInOrder) {
    StatManagerSaveModel saved;
    saved.MaxHp = 100;
    saved.CurrentHp = 80;
    SaveRun(2, 5, saved);
    UIBattleSettingPopup* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    DaySystemManager* days = screen->_daySystem.Get();
    const int chapter = days->CurrentChapter();
    const int day = days->CurrentDay();
    // Without a saved run at this point, the flag being off after the quit would prove nothing.
    ASSERT_TRUE(data->SaveData->HaveSaveData());
    const auto* reward = ConfigManager::BattleReward()->GetRecordByDayAndChapter(chapter, day);
    ASSERT_NE(reward, nullptr) << "chapter " << chapter << " day " << day;
    const double gold = data->Gold->Value();

    // Each field starts at a value its check rejects, so the checks cannot pass unless the gold
    // callback ran.
    struct AtGrant {
        int grants = 0;
        bool settingsHiding = false, screenHiding = false, paused = false, lost = false;
        int milestone = -1;
        bool defeatShown = true, stopped = true, flagOff = true;
    } seen;
    // Runs inside the grant and records the state at that moment. It separates the steps before
    // the grant from those after it, but does not order the steps within either group.
    auto sub = data->Gold->OnChangeValue.Subscribe([&](double, double) {
        ++seen.grants;
        seen.settingsHiding = settings->VisibilityState.get() != Orvik::VisibilityState::Shown;
        seen.screenHiding = screen->VisibilityState.get() != Orvik::VisibilityState::Shown;
        seen.paused = battle->Pause;
        seen.lost = battle->BattleState() == BattleState::Lose;
        seen.milestone = data->MilestoneReward->GetAdventureDayOfChapter(chapter);
        seen.defeatShown = Visible("BattleDefeat") != nullptr;
        seen.stopped = days->IsStopped();
        seen.flagOff = !data->SaveData->HaveSaveData();
    });
    AnswerQuit(settings, "BtnYes");
    // The callback refers to locals of this test and counts grants, so it is removed once the quit
    // has been answered.
    data->Gold->OnChangeValue.Unsubscribe(sub);

    EXPECT_EQ(seen.grants, 1);
    EXPECT_TRUE(seen.settingsHiding);
    EXPECT_TRUE(seen.screenHiding);
    EXPECT_TRUE(seen.paused);
    EXPECT_TRUE(seen.lost);
    // The day being played does not count as completed: a quit on day 5 records 4.
    EXPECT_EQ(seen.milestone, day - 1) << "the milestone is recorded before the grant";
    EXPECT_FALSE(seen.defeatShown);
    EXPECT_FALSE(seen.stopped);
    EXPECT_FALSE(seen.flagOff);

    // From here on the steps after the grant are checked. They are already done when the press
    // returns, as no frame has run since.
    EXPECT_TRUE(days->IsStopped());
    // Where the day loop has a dialog panel, its result must say that it was stopped rather than
    // answered.
    if (auto* panel = days->_dialogController.Get()) {
        EXPECT_EQ(panel->Result(), SelectionState::ForceStop);
    }
    EXPECT_FALSE(data->SaveData->HaveSaveData());
    // The flag above is the value in memory. Reading the record back shows that the change also
    // reached the store.
    const auto stored = Stored("SaveData");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("\"HaveSaveData\":false"), std::string::npos) << "the saved run is given up";

    ASSERT_TRUE(RunUntil([] { return Visible("BattleDefeat") != nullptr; }, 600));
    auto* defeat = dynamic_cast<UIBattleDefeatPopup*>(Visible("BattleDefeat"));
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->_param.Chapter, chapter);
    EXPECT_EQ(defeat->_param.DayLose, day);
    EXPECT_EQ(defeat->_param.LongestDay, day - 1);
    // The amount lies in a range, so the balance is compared with what the popup lists. A second
    // grant would push the balance above that sum.
    const double granted = GoldGranted(*defeat);
    EXPECT_GE(granted, reward->MinGold);
    EXPECT_LE(granted, reward->MaxGold);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold + granted) << "the day's rewards are granted once";
    ASSERT_TRUE(RunUntil([] { return Visible(kName) == nullptr && Visible("Battle") == nullptr; }, 600));
    // The battle stays paused after both popups have closed, with the defeat popup left in front.
    EXPECT_TRUE(battle->Pause);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

// Day 1 of a new run is its opening dialog: no battle runs, the quit still loses one and settles.
TEST_F(BattleSettingTest, AQuitDuringTheFirstDaysDialogSettlesDayOne) {
    UIBattleSettingPopup* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    DaySystemManager* days = screen->_daySystem.Get();
    ASSERT_EQ(days->CurrentDay(), 1);
    ASSERT_FALSE(BattleManager::IsInCombat());
    const int chapter = days->CurrentChapter();
    const double gold = data->Gold->Value();
    AnswerQuit(settings, "BtnYes");
    // Checked before any further frame: the state turns to Lose although no combat was running.
    EXPECT_EQ(battle->BattleState(), BattleState::Lose);
    EXPECT_TRUE(days->IsStopped());
    ASSERT_TRUE(RunUntil([] { return Visible("BattleDefeat") != nullptr; }, 600));
    auto* defeat = dynamic_cast<UIBattleDefeatPopup*>(Visible("BattleDefeat"));
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->_param.Chapter, chapter);
    EXPECT_EQ(defeat->_param.DayLose, 1);
    // Quitting on day 1 leaves 1 - 1 = 0 completed days.
    EXPECT_EQ(defeat->_param.LongestDay, 0) << "the milestone of (chapter, 0)";
    const auto* reward = ConfigManager::BattleReward()->GetRecordByDayAndChapter(chapter, 1);
    ASSERT_NE(reward, nullptr);
    EXPECT_GE(GoldGranted(*defeat), reward->MinGold);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold + GoldGranted(*defeat));
}

// The shelter falls while the confirmation is open: the Yes that follows only closes the settings.
TEST_F(BattleSettingTest, AQuitAfterTheRunEndedSettlesNothingMore) {
    UIBattleSettingPopup* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // AnswerQuit is not used here, because the defeat has to fall between the tap on quit and the
    // answer.
    Click(settings->gameObject(), "BtnHome");
    ASSERT_TRUE(RunUntil([] { return Shown("MessageBox"); }, 600));
    screen->Defeat();
    ASSERT_TRUE(RunUntil([] { return Visible("BattleDefeat") != nullptr; }, 600));
    // Read after the defeat popup is up, so the defeat's own grant is included and any later rise
    // would be a second one.
    const double gold = data->Gold->Value();
    const auto* first = Visible("BattleDefeat");

    Click(Visible("MessageBox")->gameObject(), "BtnYes");
    ASSERT_TRUE(RunUntil([] { return Visible(kName) == nullptr; }, 600)) << "the settings close";
    Frames(30);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold) << "no second grant";
    // The same object as before, so the late answer has not opened another defeat popup in its
    // place.
    EXPECT_EQ(Visible("BattleDefeat"), first);
    EXPECT_EQ(Orvik::UIManager::GetVisiblePopupCount(), 1) << "only the defeat popup";
}

// Shown without its argument, the quit takes the battle screen's day system and says so.
TEST_F(BattleSettingTest, AQuitWithoutItsArgumentUsesTheBattleScreensDaySystem) {
    screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    // Opening by name passes no argument, unlike the battle screen's own button, so the day system
    // in the parameter stays null.
    Orvik::UIManager::ShowPopup(kName);
    ASSERT_TRUE(RunUntil([] { return Shown(kName); }, 600));
    auto* settings = dynamic_cast<UIBattleSettingPopup*>(Visible(kName));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_param.DaySystem.Get(), nullptr);
    AnswerQuit(settings, "BtnYes");
    // The missing argument is reported as an error, yet the quit goes through: the screen's day
    // loop stops and the defeat popup opens.
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error,
               "UIBattleSettingPopup: shown without the run's day system; the battle screen's is used"));
    EXPECT_TRUE(screen->_daySystem->IsStopped());
    EXPECT_TRUE(RunUntil([] { return Visible("BattleDefeat") != nullptr; }, 600));
}

class SkillBarTest : public BattleSettingTest {
  protected:
    static std::string IconName(const UISkillBarItem& cell) {
        const engine::Image* icon = cell._imgIcon.Get();
        // An absent icon, a disabled one and one without a sprite all read as empty, so a single
        // comparison covers the three.
        return icon && icon->enabled() && icon->sprite() ? icon->sprite()->name() : "";
    }
    static std::string LookOf(const UISkillBarItem& cell) {
        const bool cool = cell._stgCoolDown->Visible(), bullets = cell._stgBulletCount->Visible();
        return cool && !bullets ? "cooldown" : bullets && !cool ? "bullets" : "both or none";
    }
};

// A lone cell: seconds left with one decimal, never below 0, the bar the elapsed part; a burst under
// way shows its bullets instead, and the next skill without one shows the cooldown again.
TEST_F(SkillBarTest, ACellShowsTheCooldownOrTheBulletsLeft) {
    auto* go = engine::GameObject::Create("Cell");
    auto* cell = go->AddComponent<UISkillBarItem>();
    auto* groupGo = engine::GameObject::Create("Looks", go->transform());
    // Both looks join one group, and the checks below expect exactly one of them to be visible
    // after each Setup.
    auto* group = groupGo->AddComponent<Orvik::ZunToggleGroup>();
    auto look = [&](const char* name) {
        auto* lookGo = engine::GameObject::Create(name, groupGo->transform());
        lookGo->SetActive(false);  // the toggle takes its group before its creation step
        auto* t = lookGo->AddComponent<Orvik::ZunToggle>();
        t->group = group;
        return t;
    };
    cell->_stgCoolDown = look("CoolDown");
    cell->_stgBulletCount = look("BulletCount");
    cell->_imgIcon = engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
    cell->_txtCoolDown = engine::GameObject::Create("Seconds", go->transform())->AddComponent<engine::Text>();
    cell->_txtBulletCount =
        engine::GameObject::Create("Bullets", go->transform())->AddComponent<engine::Text>();
    cell->_sliderCoolDown =
        engine::GameObject::Create("Bar", go->transform())->AddComponent<engine::Slider>();

    struct Case {
        float cooldown, timer;
        const char* text;
        float bar;
    };
    // The text is cooldown minus time waited, cut at 0, and the bar is waited over cooldown, cut
    // at 1. At 4.5 s of 6 that gives "1.5" and 0.75. At 5.96 s the 0.04 left reads "0.0" while the
    // bar is just short of full. A cooldown of 0 cannot be divided by and counts as full.
    for (const Case c : {Case{6, 0, "6.0", 0}, Case{6, 1, "5.0", 1.f / 6}, Case{6, 4.5f, "1.5", 0.75f},
                         Case{6, 5.96f, "0.0", 5.96f / 6}, Case{6, 6, "0.0", 1},
                         Case{2, 3, "0.0", 1} /* cut below the time already waited */,
                         Case{0, 0, "0.0", 1} /* no cooldown: ready */}) {
        SCOPED_TRACE(testing::Message() << c.cooldown << " s, " << c.timer << " s waited");
        HeroSkill skill(HeroSkillId::SkillTB, nullptr, c.timer);
        // Replaces the skill's own cooldown, so the expected numbers do not depend on the tables.
        skill.Cooldown = c.cooldown;
        cell->Setup(&skill);
        EXPECT_EQ(LookOf(*cell), "cooldown");
        EXPECT_EQ(cell->_txtCoolDown->text(), c.text);
        EXPECT_NEAR(cell->_sliderCoolDown->value(), c.bar, 1e-5f);
        EXPECT_EQ(IconName(*cell), "SkillTB");
    }

    // Frame by frame through a cooldown, the seconds always read as the formatter writes the time left.
    struct Run {
        float cooldown, step;
        int frames;
    };
    // The first two runs go past their end: 140 steps of 0.01 s pass 1.3 s, and 170 of 0.37 s pass
    // 61.3 s. The third covers the first 2 s of a cooldown with four digits before the point.
    for (const Run run : {Run{1.3f, 0.01f, 140}, Run{61.3f, 0.37f, 170}, Run{1234.5f, 0.05f, 40}}) {
        for (int frame = 0; frame <= run.frames; ++frame) {
            // The time waited is multiplied out for each frame rather than summed, so rounding
            // errors do not build up over the run.
            HeroSkill ticking(HeroSkillId::SkillTB, nullptr, run.step * static_cast<float>(frame));
            ticking.Cooldown = run.cooldown;
            cell->Setup(&ticking);
            const float left = std::max(ticking.GetRemainingCooldown(), 0.f);
            ASSERT_EQ(cell->_txtCoolDown->text(), engine::Format("{0:0.0}", left))
                << run.cooldown << " s, frame " << frame;
        }
    }

    HeroSkill gun(HeroSkillId::SkillGun, nullptr, 0);
    ASSERT_GT(gun.BulletLimit(), 0);
    // Starts a burst. No bullet has been fired yet, so the cell must show the full limit.
    gun.Apply();
    cell->Setup(&gun);
    EXPECT_EQ(LookOf(*cell), "bullets");
    EXPECT_EQ(cell->_txtBulletCount->text(), std::to_string(gun.BulletLimit()));
    EXPECT_EQ(IconName(*cell), "SkillGun");

    // The same cell last showed bullets and has to switch back. After 0.3 s of waiting 0.9 s is
    // left, from a cooldown of about 1.2 s.
    HeroSkill spent(HeroSkillId::SkillGun, nullptr, 0.3f);
    cell->Setup(&spent);
    EXPECT_EQ(LookOf(*cell), "cooldown");
    EXPECT_EQ(cell->_txtCoolDown->text(), "0.9");

    // The cell still holds the gun's picture from the previous Setup, so an icon that was not
    // cleared would fail here as well.
    HeroSkill unpictured(HeroSkillId::SkillCC, nullptr, 0);
    cell->Setup(&unpictured);
    EXPECT_EQ(IconName(*cell), "") << "a skill without a picture shows no blank square";
}

TEST_F(SkillBarTest, TheBarFollowsTheHerosSkillsEveryFrame) {
    screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    auto* barGo = Find(screen->gameObject(), "SkillBar");
    ASSERT_NE(barGo, nullptr);
    auto* bar = barGo->GetComponent<UIBattleSkillBar>();
    ASSERT_NE(bar, nullptr);
    // The cells on screen, in row order.
    auto cells = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < barGo->transform()->childCount(); ++i) {
            auto* row = barGo->transform()->GetChild(i)->gameObject();
            // Inactive rows and children that are not cells are skipped, so the list holds what a
            // player would see.
            if (auto* cell = row->activeSelf() ? row->GetComponent<UISkillBarItem>() : nullptr)
                shown.push_back(IconName(*cell) + " " + LookOf(*cell));
        }
        return shown;
    };
    // One frame is enough after each change, because the bar is expected to catch up within its
    // next update.
    Frames(1);
    EXPECT_TRUE(cells().empty()) << "no hero, no cells";

    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Hero>();
    hero->Setup(10);
    // The bar gets its hero through the battle manager, so the cells appear once this reference is
    // set.
    battle->_hero = hero;
    hero->AddSkill(HeroSkillId::SkillGun);
    Frames(1);
    EXPECT_EQ(cells(), (std::vector<std::string>{"SkillGun cooldown"}));

    hero->AddSkill(HeroSkillId::SkillTB);
    hero->AddSkill(HeroSkillId::SkillDIB);
    // Changes the gun's cell alone; the two skills added just before stay on their cooldown look.
    hero->GetLstHeroSkill(HeroSkillId::SkillGun).front()->Apply();
    Frames(1);
    EXPECT_EQ(cells(),
              (std::vector<std::string>{"SkillGun bullets", "SkillTB cooldown", "SkillDIB cooldown"}));

    // Removing the middle skill closes the gap: the second cell now shows SkillDIB, and the gun
    // keeps its bullets look.
    hero->RemoveSkill(hero->GetLstHeroSkill(HeroSkillId::SkillTB).front());
    Frames(1);
    EXPECT_EQ(cells(), (std::vector<std::string>{"SkillGun bullets", "SkillDIB cooldown"}));

    // The hero object still exists in the scene. Clearing the battle manager's reference is what
    // empties the bar.
    battle->_hero = nullptr;
    Frames(1);
    EXPECT_TRUE(cells().empty()) << "the hero gone, the cells go";
}

}  // namespace
