// The visitor: its looks and skins, the walk's step, arrival and animations, the car's views from
// behind, the human's mirroring kept between visits; the battle manager's arrival and leaving with
// the guard against a second request; and the visitor art the scene loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprites.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Enum.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/NPC.h"
#include "game/Battle/Renderer/NPCRenderer.h"
#include "game/Scenes/VisitorField.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

class VisitorTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        battle->_camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        battle->_posNPCAppear = {0.35f, -6.8f, 0};
        battle->_posNPCTarget = {0.9f, -2.3f, 0};
        npc = BuildVisitor(nullptr, battle);
        ASSERT_NE(npc, nullptr);
    }
    // Walks to `target` to the end; the frames it took.
    int Walk(engine::Vector3 target) {
        engine::Task<void> walk = npc->MoveToTarget(target);
        int frames = 0;
        while (!walk.IsCompleted() && frames < 5000) {
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(walk.IsCompleted());
        return frames;
    }
    engine::Vector3 At() const { return npc->transform()->position(); }
    float Mirror(NPCRenderer* look) const { return look->transform()->localScale().x; }

    BattleManager* battle = nullptr;
    NPC* npc = nullptr;
};

TEST_F(VisitorTest, TheArtHasASkinPerVisitorTheCarsFourViewsAndAPortraitPerSurvivor) {
    struct Row {
        const char* skeleton;
        std::vector<std::string> skins;
        std::vector<const char*> animations;
    };
    std::vector<std::string> visitors, survivors;
    for (const auto& e : engine::EnumEntries<NPCId>())
        if (e.value != NPCId::Car) visitors.push_back("NPC_" + std::string(e.name));
    for (const auto& e : engine::EnumEntries<SurvivorId>()) survivors.emplace_back(e.name);
    const Row rows[] = {
        {"npc_human", visitors, {"idle", "run"}},
        {"npc_car", {"default"}, {"idle", "run", "idle_back", "run_back"}},
        {"survivor_portrait", survivors, {"idle"}},
    };
    for (const Row& row : rows) {
        auto data = engine::Assets::LoadSkeletonData(row.skeleton);
        ASSERT_TRUE(data) << row.skeleton;
        for (const char* anim : row.animations)
            EXPECT_TRUE(data->FindAnimation(anim)) << row.skeleton << anim;
        for (const std::string& name : row.skins) {
            const engine::SkinData* skin = data->FindSkin(name);
            ASSERT_NE(skin, nullptr) << row.skeleton << " " << name;
            for (const auto& [slot, attachments] : skin->attachments)
                for (const auto& [key, sprite] : attachments)
                    EXPECT_TRUE(engine::SkeletonSprites::Get(sprite)) << sprite;
        }
    }
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(VisitorTest, AWalkStepsByTheSpeedOfAPhysicsStepAndEndsOnItsTarget) {
    npc->SetupNPC(NPCId::Builder);
    npc->transform()->SetPosition({0, 0, 0});
    const float step = 1.6f * engine::Time::fixedDeltaTime();
    // The first step is taken at once, the next one a frame later.
    engine::Task<void> walk = npc->MoveToTarget({-3, 0, 0});
    EXPECT_NEAR(At().x, -step, 1e-5f);
    Frames(1);
    EXPECT_NEAR(At().x, -2 * step, 1e-5f);
    EXPECT_EQ(npc->CurRenderer()->CurrentAnim(), "run");
    while (!walk.IsCompleted()) Frames(1);
    EXPECT_FLOAT_EQ(At().x, -3);
    EXPECT_EQ(npc->CurRenderer()->CurrentAnim(), "idle");
    EXPECT_TRUE(npc->CurRenderer()->CurrentLoops());

    // Already there: walk and rest in the same frame, complete without waiting.
    engine::Task<void> none = npc->MoveToTarget({-3.005f, 0, 0});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(npc->CurRenderer()->CurrentAnim(), "idle");
}

TEST_F(VisitorTest, TheCarShowsItsBackGoingUpAndIsNeverMirroredWhileAHumanKeepsItsFacing) {
    NPCRenderer* car = npc->_carRenderer.Get();
    NPCRenderer* human = npc->_humanRenderer.Get();
    npc->SetupNPC(NPCId::Car);
    EXPECT_TRUE(car->gameObject()->activeSelf());
    EXPECT_FALSE(human->gameObject()->activeSelf());
    npc->transform()->SetPosition({0, 0, 0});
    // The first walk up and to the left keeps the direction the visitor starts with: the plain pair.
    Walk({-1, 1, 0});
    EXPECT_EQ(car->CurrentAnim(), "idle");
    struct Step {
        engine::Vector3 to;
        const char* running;
        const char* resting;
    };
    const Step steps[] = {
        {{0, 2, 0}, "run_back", "idle_back"},      // up and right: seen from behind
        {{-1, 1.5f, 0}, "run", "idle"},            // down and left
        {{-2, 2.5f, 0}, "run_back", "idle_back"},  // up and left, after another direction
        {{-2.5f, 3, 0}, "run", "idle"},            // the same direction again: the plain pair
    };
    for (const Step& s : steps) {
        engine::Task<void> walk = npc->MoveToTarget(s.to);
        Frames(1);
        EXPECT_EQ(car->CurrentAnim(), s.running) << s.to.x;
        while (!walk.IsCompleted()) Frames(1);
        EXPECT_EQ(car->CurrentAnim(), s.resting) << s.to.x;
        EXPECT_FLOAT_EQ(Mirror(car), 1);
    }

    // A human walking right is mirrored, and stays so on its next visit until it walks left.
    npc->SetupNPC(NPCId::LuckLady);
    EXPECT_EQ(human->_skeleton->Skeleton().Skin(), "NPC_LuckLady");
    Walk({0, 1.5f, 0});
    EXPECT_FLOAT_EQ(Mirror(human), -1);
    npc->SetupNPC(NPCId::MysteryLady);
    EXPECT_EQ(human->_skeleton->Skeleton().Skin(), "NPC_MysteryLady");
    EXPECT_FLOAT_EQ(Mirror(human), -1);
    Walk({-1, 1.5f, 0});
    EXPECT_FLOAT_EQ(Mirror(human), 1);
}

TEST_F(VisitorTest, TheManagerWalksTheVisitorInAndOutAndDropsARequestWhileOneRuns) {
    engine::Task<void> arrive = battle->SetupNPCAppear(NPCId::Car);
    EXPECT_TRUE(npc->gameObject()->activeSelf());
    EXPECT_TRUE(battle->NPCIsMoving());
    // A second request while the car drives in changes nothing.
    engine::Task<void> second = battle->SetupNPCAppear(NPCId::Agent);
    EXPECT_TRUE(second.IsCompleted());
    engine::Task<void> early = battle->SetupNPCLeaving();
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_EQ(npc->GetNPCId(), NPCId::Car);
    ASSERT_TRUE(RunUntil([&] { return arrive.IsCompleted(); }, 3000));
    EXPECT_FALSE(battle->NPCIsMoving());
    EXPECT_NEAR(engine::Vector3::Distance(At(), battle->_posNPCTarget), 0, 0.011f);
    EXPECT_NEAR(battle->Cam()->orthographicSize(), 6.5f, 0.2f);
    EXPECT_EQ(npc->_carRenderer->CurrentAnim(), "idle_back");

    engine::Task<void> leave = battle->SetupNPCLeaving();
    ASSERT_TRUE(RunUntil([&] { return leave.IsCompleted(); }, 3000));
    EXPECT_FALSE(npc->gameObject()->activeSelf());
    EXPECT_FALSE(battle->NPCIsMoving());
    EXPECT_NEAR(engine::Vector3::Distance(At(), battle->_posNPCAppear), 0, 0.011f);

    // Without a visitor both complete at once.
    battle->_npc = nullptr;
    EXPECT_TRUE(battle->SetupNPCAppear(NPCId::Builder).IsCompleted());
    EXPECT_TRUE(battle->SetupNPCLeaving().IsCompleted());
}

}  // namespace
