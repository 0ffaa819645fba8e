// Animator: keyed states loop or hold, play by name, put the pose back when disabled, drive skeletons.
#include <gtest/gtest.h>

#include "Walker.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class AnimatorTest : public testsupport::HeadlessTest {
  protected:
    // A pulse: scale 1 → 2 over 0.5 s and back by 1 s; a nod: 0 → 30° over 1 s, held.
    Animator* Make(GameObject* go) {
        auto* an = go->AddComponent<Animator>();
        an->AddState(
            {"pulse", "", true, {{0, {1, 1}, 0, {}}, {0.5f, {2, 2}, 0, {0, 10}}, {1, {1, 1}, 0, {}}}});
        an->AddState({"nod", "", false, {{0, {1, 1}, 0, {}}, {1, {1, 1}, 30, {}}}});
        return an;
    }
};

TEST_F(AnimatorTest, KeyedStatesLoopOrHoldAndThePoseComesBack) {
    auto* go = GameObject::Create("hand");
    go->transform()->SetLocalPosition({5, 6, 0});
    auto* an = Make(go);
    EXPECT_EQ(an->CurrentState(), "pulse");
    Frames(15);  // 0.25 s: halfway up
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 0.02f);
    EXPECT_NEAR(go->transform()->localPosition().y, 11.f, 0.2f);
    Frames(60);  // 1.25 s: looped into the second pulse
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 0.02f);

    EXPECT_TRUE(an->Play("nod"));
    Frames(120);  // past its end: held at the last key
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 30.f, 0.01f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.f, 0.001f);

    an->SetEnabled(false);
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, 0.f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5.f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 6.f);
    Frames(10);
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, 0.f);
    // Enabled again: the chosen state restarts from its beginning.
    an->SetEnabled(true);
    EXPECT_EQ(an->CurrentState(), "nod");
    EXPECT_FLOAT_EQ(an->StateTime(), 0.f);
}

TEST_F(AnimatorTest, AnUnknownStateIsRefusedWithAWarning) {
    auto* an = Make(GameObject::Create("hand"));
    Frames(6);
    const float t = an->StateTime();
    EXPECT_FALSE(an->Play("wave"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Animator on hand has no state wave"));
    EXPECT_EQ(an->CurrentState(), "pulse");
    EXPECT_FLOAT_EQ(an->StateTime(), t);
}

TEST_F(AnimatorTest, AStateWithASkeletonAnimationPlaysItOnTheSkeleton) {
    auto* go = GameObject::Create("walker");
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->SetSkeletonDataAsset(LoadWalker());
    auto* an = go->AddComponent<Animator>();
    an->AddState({"calm", "idle", true, {}});
    an->AddState({"happy", "walk", true, {}});
    Frames(1);
    ASSERT_TRUE(sa->AnimationState().GetCurrent(0));
    EXPECT_EQ(sa->AnimationState().GetCurrent(0)->Animation(), "idle");
    EXPECT_TRUE(an->Play("happy"));
    EXPECT_EQ(sa->AnimationState().GetCurrent(0)->Animation(), "walk");
    // Skeleton-only states never move the object.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.f);
}

}  // namespace
