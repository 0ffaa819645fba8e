// The battle manager's tick: order, registration during a pass, removals during a pass, pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestUnits.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "support/Headless.h"

using namespace Vantor;
using battletest::Probe;
using Log = std::vector<std::string>;

namespace {

class BattleTickTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    }
    Probe* Make(const std::string& name) {
        auto* p = engine::GameObject::Create(name)->AddComponent<Probe>();
        p->name = name;
        p->log = &log;
        return p;
    }
    // One frame's ticks.
    Log Frame() {
        log.clear();
        Frames(1);
        return log;
    }

    BattleManager* battle = nullptr;
    Log log;
};

TEST_F(BattleTickTest, TicksLastRegisteredFirstWithTheScaledFrameTime) {
    Probe* a = Make("A");
    Make("B");
    Make("C");
    battle->AddObject(a);  // already registered: no second entry
    EXPECT_EQ(Frame(), (Log{"C", "B", "A"}));
    engine::Time::SetTimeScale(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(a->lastDt, engine::Time::deltaTime());
    EXPECT_FLOAT_EQ(a->lastDt, 0.5f / 60.f);
    a->gameObject()->SetActive(false);  // disabled: unregistered
    EXPECT_EQ(Frame(), (Log{"C", "B"}));
    a->gameObject()->SetActive(true);  // enabled again: registered last
    EXPECT_EQ(Frame(), (Log{"A", "C", "B"}));
}

TEST_F(BattleTickTest, ObjectsRegisteredDuringAPassAreTickedFromTheNextFrame) {
    Probe* a = Make("A");
    Make("B");
    a->onTick = [this, a] {
        Make("D");
        a->onTick = nullptr;
    };
    EXPECT_EQ(Frame(), (Log{"B", "A"}));
    EXPECT_EQ(Frame(), (Log{"D", "B", "A"}));
}

TEST_F(BattleTickTest, RemovalsDuringAPassNeverReadPastTheEnd) {
    Probe* a = Make("A");
    Probe* b = Make("B");
    Probe* c = Make("C");
    Probe* d = Make("D");
    // The first ticked object takes three others away, its own index then lies past the end.
    d->onTick = [a, b, c, d] {
        a->gameObject()->SetActive(false);
        b->gameObject()->SetActive(false);
        engine::Object::Destroy(c->gameObject());
        d->onTick = nullptr;
    };
    EXPECT_EQ(Frame(), (Log{"D"}));
    EXPECT_EQ(Frame(), (Log{"D"}));
    // An object that takes itself away leaves the rest of the pass intact.
    Probe* e = Make("E");
    e->onTick = [e] { e->gameObject()->SetActive(false); };
    EXPECT_EQ(Frame(), (Log{"E", "D"}));
    EXPECT_EQ(Frame(), (Log{"D"}));
}

TEST_F(BattleTickTest, PauseStopsTheTickUntilCleared) {
    Make("A");
    battle->Pause = true;
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
    battle->Pause = false;
    EXPECT_EQ(Frame(), (Log{"A"}));
}

TEST_F(BattleTickTest, ObjectsWithoutAManagerAreNotRegisteredAndLogNothing) {
    engine::Object::Destroy(battle->gameObject());
    Frames(1);
    Probe* a = Make("A");
    a->gameObject()->SetActive(false);
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
    auto* again = engine::GameObject::Create("BattleManager2")->AddComponent<BattleManager>();
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), (Log{"A"}));
    (void)again;
}

TEST_F(BattleTickTest, ACopyAndAnObjectOfAManagerGoneRegisterWithTheManagerOfTheMoment) {
    Probe* a = Make("A");
    engine::Object::Instantiate(a->gameObject());  // the copy registers on its own
    EXPECT_EQ(Frame(), (Log{"A", "A"}));
    // Registered with a manager that goes away, switched off without one, on again with a new one.
    engine::Object::Destroy(battle->gameObject());
    Frames(1);
    a->gameObject()->SetActive(false);
    auto* again = engine::GameObject::Create("BattleManager2")->AddComponent<BattleManager>();
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), (Log{"A"}));
    (void)again;
}

}  // namespace
