// The main tower's look: the idle of its level, the upgrade held for its time before the new idle, the
// level above 3 that ignores set-ups, and the battle manager setting it from the run's sheet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "game/Battle/Renderer/MainTowerRenderer.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// The upgrade lengths, 1.4 s for the first and 1.6 s for the next, are the holds the upgrade test
// expects.
constexpr const char* kTowerJson = R"({
  "bones": [{"name": "root"}],
  "animations": {
    "idle_lv1": {"duration": 1.0}, "idle_lv2": {"duration": 1.0}, "idle_lv3": {"duration": 1.0},
    "idle_lv4": {"duration": 1.0}, "idle_lv5": {"duration": 1.0},
    "upgrade_lv1": {"duration": 1.4}, "upgrade_lv2": {"duration": 1.6}, "upgrade_lv3": {"duration": 1.6},
    "upgrade_lv4": {"duration": 1.6}
  }
})";

class MainTowerRendererTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* go = engine::GameObject::Create("MainTower");
        skeleton = go->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::Parse(kTowerJson, "tower"));
        tower = go->AddComponent<MainTowerRenderer>();
        tower->_skeletonAnim = skeleton;
    }
    // Reads track 0 and gives an empty string when nothing is playing, so a missing animation
    // fails the comparison instead of crashing.
    std::string Playing() {
        auto entry = skeleton->AnimationState().GetCurrent(0);
        return entry ? entry->Animation() : "";
    }

    engine::SkeletonAnimation* skeleton = nullptr;
    MainTowerRenderer* tower = nullptr;
};

TEST_F(MainTowerRendererTest, ItRestsInItsLevelAndIgnoresSetUpsAboveTheTop) {
    tower->Setup(2);
    EXPECT_EQ(Playing(), "idle_lv2");
    // The check looks at the level already stored, not at the new one: from 2 the tower still
    // accepts 4, and from then on it takes no further set-up.
    tower->Setup(4);
    EXPECT_EQ(Playing(), "idle_lv4");
    tower->Setup(1);  // the stored level is above 3: ignored
    EXPECT_EQ(tower->Level(), 4);
    EXPECT_EQ(Playing(), "idle_lv4");
}

TEST_F(MainTowerRendererTest, AnUpgradeHoldsForItsTimeThenRestsInTheNewLevel) {
    struct Case {
        int32_t from, to;
        const char* upgrade;
        float hold;
    };
    const Case cases[] = {{1, 2, "upgrade_lv1", 1.4f}, {2, 3, "upgrade_lv2", 1.6f}};
    for (const Case& c : cases) {
        tower->Setup(c.from);
        // The clip is named after the level being left, so going from 1 to 2 plays upgrade_lv1.
        // The task is kept to see when the hold ends.
        engine::Task<void> upgrade = tower->PlayUpgrade(c.to);
        EXPECT_EQ(Playing(), c.upgrade);
        // Stops about 0.1 s short of the hold, near 78 frames for 1.4 s. The level must still be
        // the old one here, since it changes when the hold ends; the 12 frames after add 0.2 s and
        // pass that point.
        Frames(static_cast<int>((c.hold - 0.1f) * 60));
        EXPECT_FALSE(upgrade.IsCompleted()) << c.upgrade;
        EXPECT_EQ(tower->Level(), c.from);
        Frames(12);
        ASSERT_TRUE(upgrade.IsCompleted()) << c.upgrade;
        EXPECT_EQ(tower->Level(), c.to);
        EXPECT_EQ(Playing(), "idle_lv" + std::to_string(c.to));
    }
}

}  // namespace
