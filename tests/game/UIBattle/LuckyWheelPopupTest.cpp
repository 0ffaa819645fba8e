// The lucky wheel popup: the slots of the plain and the risky wheel, one spin per showing that stops on
// the drawn slot after three full turns and applies its prize once, the close refused until the prize
// shows, a loss cut to what the run holds, and wheels with too few rows.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/DataAssets/LuckySpriteDatabase.h"
#include "game/Scenes/LuckyWheelTemplates.h"
#include "game/Scenes/SkillSelectTemplates.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/DaySystemUI/UILuckyWheelPopup.h"
#include "game/UIBattle/BattleFixture.h"
#include "game/VantorUtils.h"

namespace {

using namespace Vantor;
using battletest::BattleTest;

constexpr const char* kName = "LuckyWheel";
constexpr const char* kPlain = "C1_LuckyWheel";
constexpr const char* kRisky = "C1_RiskyWheel";

class LuckyWheelTest : public BattleTest {
  protected:
    void SetUp() override {
        RegisterLuckyWheelTemplates();
        RegisterSkillSelectTemplates();  // a skill prize opens the choice
        BattleTest::SetUp();
        auto db = std::make_shared<Orvik::UIPopupDatabase>(*popups->database);
        for (const char* name : {kName, "SkillSelect"})
            db->database.push_back({name, Orvik::UIPopupDatabase::FindTemplate(name)});
        popups->database = db;
        ASSERT_NE(ShowBattle(), nullptr);
        sheet = battle->GetStatsManager();
        ASSERT_NE(sheet, nullptr);
    }

    // Opens the wheel as the spin actions do and runs its show to the end.
    UILuckyWheelPopup* Open(const std::string& id, bool risky) {
        UILuckyWheelPopup::Param param;
        param.SpinEventId = id;
        param.IsRiskySpin = risky;
        Orvik::UIManager::ShowPopup(kName, std::any(param));
        EXPECT_TRUE(RunUntil([] { return Visible(kName) != nullptr; }, 600));
        auto* popup = dynamic_cast<UILuckyWheelPopup*>(popups->GetPopup(kName));
        EXPECT_NE(popup, nullptr);
        Frames(30);  // the show animation ends
        return popup;
    }
    static void Tap(UILuckyWheelPopup* popup, const std::string& button) {
        Click(popup->gameObject(), button);
    }
    static bool Hidden(UILuckyWheelPopup* p) { return p->VisibilityState == Orvik::VisibilityState::Hidden; }
    static float DiskAngle(UILuckyWheelPopup* p) { return p->_diskReward->localEulerAngles().z; }
    static std::vector<const ConfigLuckyWheelRecord*> Rows(const std::string& id, bool risky) {
        const auto* rows = risky ? ConfigManager::RiskyWheel()->GetListRewardById(id)
                                 : ConfigManager::LuckyWheel()->GetListRewardById(id);
        return rows ? std::vector<const ConfigLuckyWheelRecord*>(rows->begin(), rows->end())
                    : std::vector<const ConfigLuckyWheelRecord*>{};
    }
    static std::string SlotText(UILuckyWheelPopup* p, size_t i) {
        return p->_lstItemReward[i]->_tmpNum->text();
    }
    static std::string Described(const std::string& reward) {
        const auto stat = VantorUtils::ConvertStringToEventStatReward(reward);
        return stat ? VantorUtils::GetDesciptionStatReward(stat->StatType, stat->NumStr) : "";
    }

    std::shared_ptr<StatsManager> sheet;
};

TEST_F(LuckyWheelTest, EachWheelFillsItsSlotsFromItsOwnTableInRowOrder) {
    for (bool risky : {false, true}) {
        SCOPED_TRACE(risky ? "risky" : "plain");
        const std::string id = risky ? kRisky : kPlain;
        const auto rows = Rows(id, risky);
        ASSERT_EQ(rows.size(), 6u);
        UILuckyWheelPopup* popup = Open(id, risky);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->_lstItemReward.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_TRUE(popup->_lstItemReward[i]->gameObject()->activeSelf()) << i;
            EXPECT_EQ(SlotText(popup, i), Described(rows[i]->Reward)) << i;
            EXPECT_EQ(popup->_lstItemReward[i]->IsPositive(), rows[i]->Reward.find('-') == std::string::npos)
                << i;
        }
        EXPECT_TRUE(popup->_btnStart->activeSelf());
        EXPECT_FALSE(popup->_rewardPanel->activeSelf());
        EXPECT_FLOAT_EQ(DiskAngle(popup), 0);
        // Closing before the spin is refused.
        Tap(popup, "BtnClose");
        Frames(30);
        EXPECT_EQ(Visible(kName), popup);
        // Spun and closed so the next showing starts anew.
        Tap(popup, "BtnSpin");
        ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 1200));
        Tap(popup, "BtnClose");
        ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    }
    // The risky wheel's slots are its own, not the plain wheel's of the same chapter.
    EXPECT_NE(Rows(kRisky, true)[5]->Reward, Rows(kPlain, false)[5]->Reward);
}

TEST_F(LuckyWheelTest, OneSpinStopsOnTheDrawnSlotAppliesItOnceAndOnlyThenCloses) {
    UILuckyWheelPopup* popup = Open(kPlain, false);
    ASSERT_NE(popup, nullptr);
    const auto rows = Rows(kPlain, false);
    const int exp = sheet->Exp();
    const int food = sheet->Food();
    const double gold = data->Gold->Value();

    Tap(popup, "BtnSpin");
    ASSERT_TRUE(popup->IsSpinning());
    EXPECT_FALSE(popup->_btnStart->activeSelf());
    EXPECT_EQ(*popup->_spinCount, 0);
    Frames(60);
    const float turned = DiskAngle(popup);
    EXPECT_GT(turned, 300) << "one turn a second at first";
    // A second tap and the close button during the spin do nothing.
    popup->OnSpinClick();
    popup->OnCloseClick();
    Frames(30);
    EXPECT_TRUE(popup->IsSpinning());
    EXPECT_EQ(Visible(kName), popup);
    ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 1200));

    // The disk stopped with the drawn slot under the pointer, past three full turns.
    ASSERT_TRUE(popup->LastPrize().has_value());
    const float angle = DiskAngle(popup);
    const int slot = static_cast<int>(std::lround((angle - 1080) / 60));
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 6);
    EXPECT_GE(angle, 1080 + slot * 60.f);
    EXPECT_LT(angle, 1080 + slot * 60.f + 1.f) << "the last frame overshoots by less than a degree";
    // The labels followed the disk: the drawn slot's label sits under the pointer, upright.
    const engine::Vector3 top = popup->_lstItemReward[slot]->transform()->localPosition();
    EXPECT_NEAR(top.x, 0, 5);
    EXPECT_NEAR(top.y, popup->_slotRadius, 1);
    EXPECT_FLOAT_EQ(popup->_lstItemReward[slot]->transform()->localEulerAngles().z, 0);
    const auto won = VantorUtils::ConvertStringToEventStatReward(rows[slot]->Reward);
    ASSERT_TRUE(won);
    EXPECT_EQ(popup->LastPrize()->StatType, won->StatType);
    EXPECT_EQ(popup->LastPrize()->NumStr, won->NumStr);

    // The prize: shown on the panel with its luck's title, applied once.
    EXPECT_TRUE(popup->_rewardPanel->activeSelf());
    EXPECT_EQ(popup->_rewardGet->_tmpNum->text(), Described(rows[slot]->Reward));
    const LuckySpriteModel* title = popup->_spriteTitleDatabase->GetSprite(rows[slot]->LuckType);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->Icon, nullptr);
    EXPECT_EQ(popup->_imgTitle->sprite(), title->Icon);
    Frames(20);
    EXPECT_NEAR(popup->_rewardPanel->transform()->localScale().x, 1, 1e-3f);
    switch (won->StatType) {
        case EventStatsReward::Food:
            EXPECT_EQ(sheet->Food(), food + std::stoi(won->NumStr));
            break;
        case EventStatsReward::Gold:
            EXPECT_DOUBLE_EQ(data->Gold->Value(), gold + std::stod(won->NumStr));
            break;
        case EventStatsReward::EXP:
            EXPECT_EQ(sheet->Exp(), exp + std::stoi(won->NumStr));
            break;
        default:
            break;
    }
    const int foodAfter = sheet->Food();
    const int expAfter = sheet->Exp();
    const double goldAfter = data->Gold->Value();

    // Another tap after the spin changes nothing; the close button now hides the popup.
    Tap(popup, "BtnClose");
    popup->OnSpinClick();
    ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    EXPECT_FALSE(popup->IsSpinning());
    EXPECT_EQ(sheet->Food(), foodAfter);
    EXPECT_EQ(sheet->Exp(), expAfter);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), goldAfter);
    for (const auto& l : log_) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

TEST_F(LuckyWheelTest, TheDiskTurnsThreeFullTurnsPastItsStopAngleSlotZeroIncluded) {
    UILuckyWheelPopup* popup = Open(kPlain, false);
    ASSERT_NE(popup, nullptr);
    for (float stop : {0.f, 60.f, 300.f}) {
        SCOPED_TRACE(stop);
        popup->_diskReward->SetLocalEulerAngles({0, 0, 45});
        engine::Task<void> spin = popup->AnimSpinTheWheel(stop);
        EXPECT_NEAR(DiskAngle(popup), 6, 1e-3f) << "each spin starts from the reset disk, turning at once";
        int frames = 0;
        float last = 0;
        bool slowedDown = false;
        float lastStep = 360.f / 60;
        while (!spin.IsCompleted() && frames < 1200) {
            Frames(1);
            ++frames;
            const float step = DiskAngle(popup) - last;
            last = DiskAngle(popup);
            if (step > 0 && step < lastStep - 1e-3f) slowedDown = true;
            if (step > 0) lastStep = step;
        }
        ASSERT_TRUE(spin.IsCompleted());
        EXPECT_GE(DiskAngle(popup), stop + 1080);
        EXPECT_LT(DiskAngle(popup), stop + 1081);
        EXPECT_TRUE(slowedDown);
        // About 320 degrees of slowing down from 360 to 40 degrees a second take ln 9 seconds.
        const float seconds = static_cast<float>(frames) / 60.f;
        EXPECT_NEAR(seconds, (stop + 1080 - 320) / 360 + std::log(9.f) + 0.5f, 0.15f);
    }
}

TEST_F(LuckyWheelTest, TheRiskyWheelsLossIsAppliedAndShownAsWhatTheRunHad) {
    const auto rows = Rows(kRisky, true);
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(rows[5]->Reward, "Food:-20");
    ASSERT_EQ(rows[5]->LuckType, LuckType::BadLuck);
    struct Case {
        int food;
        std::string shown;
        int after;
    };
    for (const Case& c : {Case{30, "-20", 10}, Case{5, "-5", 0}, Case{0, "0", 0}}) {
        SCOPED_TRACE(c.food);
        UILuckyWheelPopup* popup = Open(kRisky, true);
        ASSERT_NE(popup, nullptr);
        sheet->AddFood(c.food - sheet->Food());
        popup->ShowReward(5);
        ASSERT_TRUE(popup->LastPrize().has_value());
        EXPECT_EQ(popup->LastPrize()->NumStr, c.shown);
        EXPECT_EQ(sheet->Food(), c.after);
        EXPECT_EQ(popup->_rewardGet->_tmpNum->text(), "Food" + c.shown);
        EXPECT_EQ(popup->_imgTitle->sprite(),
                  popup->_spriteTitleDatabase->GetSprite(LuckType::BadLuck)->Icon);
        // A loss of a rate is taken whole.
        const float maxHp = sheet->GetMaxHP();
        popup->ShowReward(2);
        EXPECT_FLOAT_EQ(sheet->GetMaxHP(), maxHp * 0.85f);
        popup->_spinCount = 0;  // the prize was given by hand: the popup may close
        Tap(popup, "BtnClose");
        ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    }
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(LuckyWheelTest, AWheelWithFewerRowsDrawsAmongThemAndAWheelWithoutRowsClosesAtOnce) {
    // Two rows left of the wheel: every spin lands on one of them.
    UILuckyWheelPopup* popup = Open(kPlain, false);
    ASSERT_NE(popup, nullptr);
    const auto rows = Rows(kPlain, false);
    for (int spin = 0; spin < 6; ++spin) {
        if (spin > 0) popup = Open(kPlain, false);
        popup->_lstLuckyWheelRecord->resize(2);
        popup->OnSpinClick();
        ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 1200));
        const float angle = DiskAngle(popup);
        EXPECT_LT(angle, 1080 + 60 + 1.f) << "slot 0 or 1";
        ASSERT_TRUE(popup->LastPrize().has_value());
        const int slot = angle < 1080 + 30 ? 0 : 1;
        EXPECT_EQ(popup->LastPrize()->NumStr,
                  VantorUtils::ConvertStringToEventStatReward(rows[slot]->Reward)->NumStr);
        popup->OnCloseClick();
        ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    }

    // No rows: nothing to spin, an error line, and the close button works at once.
    popup = Open("NoSuchWheel", false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_btnStart->activeSelf());
    for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(popup->_lstItemReward[i]->gameObject()->activeSelf()) << i;
    popup->OnSpinClick();
    EXPECT_FALSE(popup->IsSpinning());
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "ConfigLuckyWheel \"NoSuchWheel\" has no rows; the wheel cannot spin"));
    Tap(popup, "BtnClose");
    ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
}

}  // namespace
