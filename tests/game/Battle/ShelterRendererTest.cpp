// The shelter's look: the wall set of its hit points, chosen only when it is hit, and the flash.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/Renderer/ShelterRenderer.h"
#include "game/Battle/Renderer/ShelterWallRenderer.h"
#include "game/Battle/Shelter.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

const engine::Color kFlash{1, 0.4f, 0.4f, 1};

class ShelterRendererTest : public testsupport::HeadlessTest {
  protected:
    // A shelter of 100 hit points with its look: four wall sets of two wall sprites each, one
    // exclusive toggle group, set 0 shown.
    void SetUp() override {
        HeadlessTest::SetUp();
        shelter = engine::GameObject::Create("Shelter")->AddComponent<Shelter>();
        shelter->Init("Shelter");
        shelter->Stat()->MaxHP = 100;

        auto* lookGo = engine::GameObject::Create("ShelterLook");
        renderer = lookGo->AddComponent<ShelterRenderer>();
        auto* group = lookGo->AddComponent<Orvik::ZunToggleGroup>();
        for (int i = 0; i < 4; ++i) {
            auto* setGo = engine::GameObject::Create("Walls" + std::to_string(i));
            setGo->SetActive(false);  // fields first, then the toggle's creation step
            setGo->transform()->SetParent(lookGo->transform(), false);
            auto* toggle = setGo->AddComponent<Orvik::ZunToggle>();
            toggle->group = group;
            auto* set = setGo->AddComponent<ShelterWallRenderer>();
            set->_stg = toggle;
            set->_takeDamageColor = kFlash;
            for (int w = 0; w < 2; ++w) {
                auto* wallGo = engine::GameObject::Create("Wall");
                wallGo->transform()->SetParent(setGo->transform(), false);
                set->_lstWalls.emplace_back(wallGo->AddComponent<engine::SpriteRenderer>());
            }
            setGo->SetActive(true);
            sets.push_back(set);
            renderer->_lstRenderers.emplace_back(set);
        }
        renderer->_shelter = shelter;
        shelter->_renderer = renderer;
    }

    // The index of the only set shown, or -1 when not exactly one is.
    int Shown() const {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(sets.size()); ++i) {
            if (!sets[i]->gameObject()->activeSelf()) continue;
            if (shown >= 0) return -1;
            shown = i;
        }
        return shown;
    }
    static engine::Color WallColour(const ShelterWallRenderer* set, int wall) {
        return set->_lstWalls[wall]->color();
    }
    // Brings the lost hit points to `damage` without the shelter's own reaction to a hit.
    void SetLost(double damage) {
        shelter->Unit::TakeDamage(
            {nullptr, damage - shelter->DamageReceive(), DamageCritType::Normal, DamageElement::None}, {});
    }

    Shelter* shelter = nullptr;
    ShelterRenderer* renderer = nullptr;
    std::vector<ShelterWallRenderer*> sets;
};

TEST_F(ShelterRendererTest, TheStageOfARatio) {
    struct Case {
        float ratio;
        int stage;
    };
    const Case cases[] = {{1.f, 0},
                          {0.76f, 0},
                          {0.75f, 1},
                          {0.5f, 1},
                          {0.26f, 1},
                          {0.25f, 2},
                          {0.01f, 2},
                          {0.f, 3},
                          {-1.f, 3},
                          {std::nanf(""), 0},
                          {std::numeric_limits<float>::infinity(), 0}};
    for (const Case& c : cases) EXPECT_EQ(ShelterRenderer::StageOfRatio(c.ratio), c.stage) << c.ratio;
}

TEST_F(ShelterRendererTest, EachHitShowsTheSetOfTheHitPointsLeft) {
    struct Case {
        double lost;  // of 100
        int shown;
    };
    const Case cases[] = {{0, 0},  {24, 0}, {25, 1},  {50, 1},  {74, 1},
                          {75, 2}, {99, 2}, {100, 3}, {130, 3}, {10, 0}};
    ASSERT_EQ(Shown(), 0);
    for (const Case& c : cases) {
        SetLost(c.lost);
        renderer->TakeDamage();
        EXPECT_EQ(Shown(), c.shown) << c.lost << " lost";
        Frames(10);  // the flash ends before the next hit
    }
}

TEST_F(ShelterRendererTest, TheLookChangesOnlyWhenTheShelterIsHit) {
    SetLost(80);
    EXPECT_EQ(Shown(), 0) << "no hit yet";
    renderer->TakeDamage();
    EXPECT_EQ(Shown(), 2);
    shelter->Stat()->MaxHP = 1000;  // repaired and raised: 0.98 left
    Frames(20);
    EXPECT_EQ(Shown(), 2) << "the damaged look stays until the next hit";
    renderer->TakeDamage();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ShelterRendererTest, AHitFlashesTheShownWallsOnceThenTheyReturnToWhite) {
    renderer->TakeDamage();
    EXPECT_EQ(WallColour(sets[0], 0), kFlash);
    EXPECT_EQ(WallColour(sets[0], 1), kFlash);
    Frames(3);  // 0.05 s: a second hit within the flash does not extend it
    renderer->TakeDamage();
    EXPECT_EQ(Shown(), 0);
    Frames(4);  // 0.117 s after the first hit
    EXPECT_EQ(WallColour(sets[0], 0), engine::Color::white());
    EXPECT_EQ(WallColour(sets[0], 1), engine::Color::white());
    renderer->TakeDamage();
    EXPECT_EQ(WallColour(sets[0], 0), kFlash) << "a new flash";

    SetLost(60);  // the next hit moves to set 1 while set 0 still flashes
    renderer->TakeDamage();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(WallColour(sets[1], 0), kFlash);
    EXPECT_EQ(WallColour(sets[0], 0), engine::Color::white()) << "a hidden set keeps no flash";
    Frames(7);
    EXPECT_EQ(WallColour(sets[1], 1), engine::Color::white());
    EXPECT_EQ(sets[1]->TakeDamageEffectTimer(), 0.f);
}

TEST_F(ShelterRendererTest, WithoutAShelterTheWallsAreWholeAndMissingSetsAreQuiet) {
    SetLost(90);
    renderer->TakeDamage();
    ASSERT_EQ(Shown(), 2);
    renderer->_shelter = nullptr;
    EXPECT_EQ(renderer->GetRenderer(), sets[0]);
    EXPECT_EQ(Shown(), 0);

    renderer->_shelter = shelter;
    renderer->_lstRenderers.resize(2);  // sets 2 and 3 missing
    renderer->_lstRenderers[1] = nullptr;
    EXPECT_EQ(renderer->GetRenderer(), nullptr);
    renderer->TakeDamage();
    SetLost(50);
    EXPECT_EQ(renderer->GetRenderer(), nullptr);
    sets[0]->_lstWalls.push_back(nullptr);
    sets[0]->_stg = nullptr;
    renderer->_shelter = nullptr;
    renderer->TakeDamage();
    Frames(10);
    EXPECT_EQ(WallColour(sets[0], 0), engine::Color::white());
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

}  // namespace
