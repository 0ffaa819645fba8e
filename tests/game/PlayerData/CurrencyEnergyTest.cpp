// VantorCurrency and PlayerEnergy: refusals, events, saves and recovery by the wall clock.
#include <limits>

#include "PlayerDataFixture.h"

using namespace Vantor;

namespace playerdatatest {
namespace {

// Exercises currency handles and the energy store by making a change and then comparing value,
// raised events and saved record. The currency test goes through a full player setup, while the
// energy tests mostly build a lone PlayerEnergy whose model EnergyTest::Load overwrites after
// loading. Recovery is then measured against the fixed kNowSeconds, so each expected value can be
// worked out by hand. A refused change has to leave the value as it was and raise no event.
TEST_F(PlayerDataTest, CurrencyAddAndSubtract) {
    SetupPlayer();
    VantorCurrency& gold = *manager_->Gold;
    std::vector<std::pair<double, double>> events;
    gold.OnChangeValue.Subscribe([&](double o, double n) { events.emplace_back(o, n); });
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double refused : {0.0, -5.0, nan, inf, -inf}) gold.Add(refused, "Test");
    EXPECT_TRUE(events.empty());
    // Has to come before the first accepted Add: a refused amount must not even create the record.
    EXPECT_FALSE(Stored("Currency").has_value());

    gold.Add(10.25, "");  // fractions are stored unchanged
    EXPECT_EQ(gold.Value(), 10.25);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(0.0, 10.25));
    EXPECT_TRUE(gold.IsEnough(10.25));
    EXPECT_FALSE(gold.IsEnough(10.26));

    // 10.26 is just above the balance of 10.25 and is refused, while exactly 10.25 is accepted
    // below and leaves 0.
    for (double refused : {0.0, -1.0, 10.26, nan, inf}) EXPECT_FALSE(gold.Subtract(refused, "UpgradeTalent"));
    EXPECT_EQ(gold.Value(), 10.25);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(gold.Subtract(10.25, "UpgradeTalent"));
    EXPECT_EQ(gold.Value(), 0);
    EXPECT_EQ(events.back(), std::make_pair(10.25, 0.0));

    // A balance that would overflow to infinity is refused.
    const double big = std::numeric_limits<double>::max();
    // The balance is 0 here, so the first Add reaches the largest double and is accepted; the
    // second would give infinity.
    gold.Add(big, "Test");
    gold.Add(big, "Test");
    EXPECT_EQ(gold.Value(), big);
    EXPECT_EQ(manager_->Gem->Value(), 0);  // handles of other names are untouched

    // A second setup has to bring the saved balance back exactly, even at the largest double.
    SetupPlayer();
    EXPECT_EQ(manager_->Gold->Value(), big);
}

class EnergyTest : public PlayerDataTest {
  protected:
    // A loaded energy store on its own (no manager loop) with the given model.
    void Load(int32_t value, int64_t lastRecoverTime, int32_t pacing = 1440, int32_t capping = 30) {
        // A new store for each call, so that a subscription from an earlier case cannot add to
        // events_. Load must be awaited before the model is touched, because GetLocalModel gives
        // null until then.
        energy_ = std::make_unique<PlayerEnergy>();
        Await(energy_->Load());
        EnergyModel& m = *energy_->GetLocalModel();
        // The fields are written directly into the model, which raises no event and saves nothing.
        // Version is not set here, so tests compare it as a difference.
        m.Value = value;
        m.LastRecoverTime = lastRecoverTime;
        m.Pacing = pacing;
        m.Capping = capping;
        events_.clear();
        energy_->OnEnergyChanged.Subscribe([this](int32_t v) { events_.push_back(v); });
    }
    std::unique_ptr<PlayerEnergy> energy_;
    // The values passed to OnEnergyChanged since the last Load, oldest first.
    std::vector<int32_t> events_;
};

TEST_F(EnergyTest, RecoverByTheWallClock) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        int32_t value;
        int64_t last;  // LastRecoverTime
        int32_t pacing, capping;
        int32_t expected;
        bool recovered;  // LastRecoverTime moved to now, event raised, saved
    };
    // Whole periods are added: 2880 / 1440 = 2 gives 10 + 2 = 12, and 2736 / 1440 = 1.9 gives 1,
    // hence 11. With kMin the plain difference to now does not fit in 64 bits, so it cannot simply
    // be subtracted. In the last row there is room for 647 more before the cap, and the sum must
    // stop there instead of wrapping.
    const Case cases[] = {
        {"two periods", 10, kNowSeconds - 2880, 1440, 30, 12, true},
        {"1.9 periods: the 0.9 is lost", 10, kNowSeconds - 2736, 1440, 30, 11, true},
        {"less than a period", 10, kNowSeconds - 1439, 1440, 30, 10, false},
        {"a new player fills up", 0, 0, 1440, 30, 30, true},
        {"at the cap the clock stays", 30, 0, 1440, 30, 30, false},
        {"above the cap", 40, 0, 1440, 30, 40, false},
        {"pacing 0", 0, 0, 0, 30, 0, false},
        {"negative pacing", 0, 0, -1440, 30, 0, false},
        {"clock set back", 0, kNowSeconds + 5000, 1440, 30, 0, false},
        {"far past does not overflow", 0, kMin, 1, 30, 30, true},
        {"far future", 0, kMax, 1, 30, 0, false},
        {"sum clamped at a large cap", 2147483000, 0, 1, 2147483647, 2147483647, true},
    };
    for (const Case& c : cases) {
        Load(c.value, c.last, c.pacing, c.capping);
        const int32_t version = energy_->GetLocalModel()->Version;
        energy_->Recover();
        const EnergyModel& m = *energy_->GetLocalModel();
        EXPECT_EQ(m.Value, c.expected) << c.name;
        // After a recovery the clock is set to now, not to the last full period, which is why the
        // 1296 seconds left over in the 1.9 case are lost.
        EXPECT_EQ(m.LastRecoverTime, c.recovered ? kNowSeconds : c.last) << c.name;
        EXPECT_EQ(events_.size(), c.recovered ? 1u : 0u) << c.name;
        EXPECT_EQ(m.Version - version, c.recovered ? 1 : 0) << c.name;
    }
}

TEST_F(EnergyTest, AddSubtractAndFill) {
    Load(29, 100);
    // 29 + 5 = 34 is cut to the cap of 30 and still counts as a success; the next Add finds no
    // room and returns false without an event.
    EXPECT_TRUE(energy_->Add(5));
    EXPECT_EQ(energy_->Value(), 30);
    EXPECT_FALSE(energy_->Add(5));
    EXPECT_EQ(events_, std::vector<int32_t>{30});
    // Adding energy by hand leaves the recovery clock alone, so the time already waited is kept.
    EXPECT_EQ(energy_->GetLocalModel()->LastRecoverTime, 100);

    EXPECT_FALSE(energy_->Subtract(31));
    EXPECT_FALSE(energy_->Subtract(-3));  // no refill through a negative cost
    EXPECT_TRUE(energy_->Subtract(30));
    EXPECT_EQ(energy_->Value(), 0);
    EXPECT_FALSE(energy_->Add(-3));
    EXPECT_EQ(energy_->Value(), 0);
    EXPECT_TRUE(energy_->Add(std::numeric_limits<int32_t>::max()));  // the sum does not overflow
    EXPECT_EQ(energy_->Value(), 30);

    // Set behind the store's back to give CheatFull something to fill.
    energy_->GetLocalModel()->Value = 3;
    energy_->CheatFull();
    EXPECT_EQ(energy_->Value(), 30);
    EXPECT_EQ(events_.back(), 30);
    EXPECT_EQ(energy_->GetLocalModel()->LastRecoverTime, 100);
    auto stored = Stored("Energy");
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->find("\"Value\":30"), std::string::npos) << *stored;
}

TEST_F(EnergyTest, StoredValuesAreUsedAsTheyAre) {
    Store("Energy", R"({"Capping":50,"Value":12})");  // missing fields keep their defaults
    energy_ = std::make_unique<PlayerEnergy>();
    Await(energy_->Load());
    // LastRecoverTime defaults to 0, from which Recover would raise the value; Value still being
    // 12 shows that Load does not recover by itself.
    const EnergyModel& m = *energy_->GetLocalModel();
    EXPECT_EQ(m.Capping, 50);
    EXPECT_EQ(m.Value, 12);
    EXPECT_EQ(m.Pacing, 1440);
    EXPECT_EQ(m.LastRecoverTime, 0);
}

TEST_F(EnergyTest, BeforeItsLoadTheStoreRefuses) {
    // Load is not called, so there is no model: Value falls back to 0, changes return false, and
    // Recover and CheatFull have to return without using the null model.
    PlayerEnergy energy;
    EXPECT_EQ(energy.Value(), 0);
    EXPECT_FALSE(energy.Add(1));
    EXPECT_FALSE(energy.Subtract(0));
    energy.Recover();
    energy.CheatFull();
    EXPECT_EQ(energy.GetLocalModel(), nullptr);
}

}  // namespace
}  // namespace playerdatatest
