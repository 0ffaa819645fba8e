// The currency row against real player stores: counting to new balances, thousands separators,
// the stored value shown again on enable, the debug buttons, and the energy value.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/UI/UICurrencyBar.h"
#include "game/UI/UIEnergy.h"

using namespace Vantor;

namespace shelltest {
namespace {

class CurrencyBarTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetupPlayer();
        shell = BuildMainMenuShell(canvas, world);
        container = shell.CurrencyContainer.Get();
        for (auto* b : container->GetComponentsInChildren<UICurrencyBar>(true)) bars.push_back(b);
        energy = container->GetComponentInChildren<UIEnergy>(true);
        ASSERT_EQ(bars.size(), 3u);
        ASSERT_NE(energy, nullptr);
    }
    UICurrencyBar* Bar(VantorCurrencyName n) const {
        for (auto* b : bars)
            if (b->_currencyName == n) return b;
        return nullptr;
    }
    std::string Text(VantorCurrencyName n) const { return Bar(n)->_txtValue->text(); }
    static long long Number(const std::string& s) {
        std::string digits;
        for (char c : s)
            if (c != ',') digits += c;
        return std::stoll(digits);
    }
    // Runs `seconds` and gives the texts the gold label showed, one per frame.
    std::vector<std::string> Watch(float seconds) {
        std::vector<std::string> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            Frames(1);
            seen.push_back(Text(VantorCurrencyName::Gold));
        }
        return seen;
    }

    MainMenuShell shell;
    engine::GameObject* container = nullptr;
    std::vector<UICurrencyBar*> bars;
    UIEnergy* energy = nullptr;
};

TEST_F(CurrencyBarTest, CountsFromEachBalanceToTheNext) {
    manager_->Gold->Add(1000, "Test");
    container->SetActive(true);
    EXPECT_EQ(Text(VantorCurrencyName::Gold), "1,000");  // shown at once on enable

    manager_->Gold->Add(1500, "Test");
    auto first = Watch(0.6f);
    manager_->Gold->Add(1500, "Test");
    auto second = Watch(0.6f);

    auto check = [](const std::vector<std::string>& seen, long long from, long long to) {
        long long last = from;
        for (const auto& s : seen) {
            const long long v = Number(s);
            EXPECT_GE(v, last) << s;  // climbs without leaving the range
            EXPECT_LE(v, to) << s;
            last = v;
        }
        EXPECT_GT(Number(seen[5]), from);  // moving within the first frames
        EXPECT_LT(Number(seen[15]), to);   // still counting at a quarter second
        EXPECT_EQ(seen.back(), to == 2500 ? "2,500" : "4,000");
    };
    check(first, 1000, 2500);
    check(second, 2500, 4000);  // the second count starts where the first ended
    EXPECT_EQ(Bar(VantorCurrencyName::Gold)->_curValue, 4000);
}

TEST_F(CurrencyBarTest, OverlappingCountsEndOnTheLatestBalance) {
    container->SetActive(true);
    manager_->Gold->Add(1000, "Test");
    Seconds(0.2f);
    manager_->Gold->Add(1000, "Test");  // the first count still runs beside the second
    Seconds(1);
    EXPECT_EQ(Text(VantorCurrencyName::Gold), "2,000");
}

TEST_F(CurrencyBarTest, LargeBalancesShowThousandsSeparators) {
    manager_->Gem->Add(1234567, "Test");
    manager_->EnhanceMat->Add(5e12, "Test");  // beyond a 32-bit count
    container->SetActive(true);
    EXPECT_EQ(Text(VantorCurrencyName::Gem), "1,234,567");
    EXPECT_EQ(Text(VantorCurrencyName::EnhanceMat), "5,000,000,000,000");
    manager_->EnhanceMat->Add(1e12, "Test");
    Seconds(1);
    EXPECT_EQ(Text(VantorCurrencyName::EnhanceMat), "6,000,000,000,000");
}

TEST_F(CurrencyBarTest, ShowsTheStoredValueAgainOnEnableAndListensOnlyWhileEnabled) {
    container->SetActive(true);
    auto* gold = Bar(VantorCurrencyName::Gold);
    EXPECT_EQ(gold->_imgIcon->sprite()->name(), "Gold");
    EXPECT_EQ(Bar(VantorCurrencyName::EnhanceMat)->_imgIcon->sprite()->name(), "EnhanceMat");
    gold->_imgIcon->SetSprite(nullptr);

    container->SetActive(false);
    manager_->Gold->Add(700, "Test");
    Seconds(1);
    EXPECT_EQ(Text(VantorCurrencyName::Gold), "0");  // not listening while disabled
    container->SetActive(true);
    EXPECT_EQ(Text(VantorCurrencyName::Gold), "700");      // at once, without a count
    EXPECT_EQ(gold->_imgIcon->sprite(), nullptr);          // the icon is set once per bar, not per enable
    EXPECT_EQ(manager_->Gold->OnChangeValue.Count(), 1u);  // one subscription after re-enabling
}

TEST_F(CurrencyBarTest, PlusButtonsGrantAndEnergyFollowsItsStore) {
    container->SetActive(true);
    Bar(VantorCurrencyName::Gem)->OnBtnPlusClick();
    EXPECT_EQ(manager_->Gem->Value(), 1000);
    Seconds(1);
    EXPECT_EQ(Text(VantorCurrencyName::Gem), "1,000");

    manager_->Energy->CheatFull();  // no frame runs below, so the recovery loop changes nothing
    const int32_t start = manager_->Energy->Value();
    ASSERT_GT(start, 1);
    EXPECT_EQ(energy->_txtValue->text(), std::to_string(start));
    ASSERT_TRUE(manager_->Energy->Subtract(1));
    EXPECT_EQ(energy->_txtValue->text(), std::to_string(start - 1));
    energy->OnBtnPlusClick();
    EXPECT_EQ(manager_->Energy->Value(), start);  // refilled to the cap
    EXPECT_EQ(energy->_txtValue->text(), std::to_string(start));

    container->SetActive(false);
    manager_->Energy->Subtract(1);
    EXPECT_EQ(energy->_txtValue->text(), std::to_string(start));
    container->SetActive(true);
    EXPECT_EQ(energy->_txtValue->text(), std::to_string(start - 1));
}

TEST_F(CurrencyBarTest, WithoutReadyPlayerDataTheRowShowsNothing) {
    engine::Object::DestroyImmediate(manager_->gameObject());
    log_.clear();
    container->SetActive(true);
    Seconds(0.1f);
    EXPECT_EQ(Text(VantorCurrencyName::Gold), "0");  // the builder's placeholder
    container->SetActive(false);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace shelltest
