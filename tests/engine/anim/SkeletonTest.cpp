// Skeleton pose: world transforms through the bone chain, local positions, skins and slot sprites, tint.
#include <gtest/gtest.h>

#include "Walker.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Works on a bare Skeleton with no component or frames, so each test changes local values and then
// asks for the result itself. Bones hold local values and world values separately: a change to
// position, rotation or scale reaches the world values when UpdateWorldTransform runs. Slots hold
// an attachment name, which the current skin turns into a sprite name on request. The expected
// positions are worked out by hand from the walker's setup pose.
class SkeletonTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        data = LoadWalker();
        ASSERT_TRUE(data);
    }
    std::shared_ptr<const SkeletonData> data;
};

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
}

TEST_F(SkeletonTest, WorldTransformFollowsTheChain) {
    // The constructor leaves the skeleton in its setup pose with world transforms already
    // computed, so they can be read without an update.
    Skeleton sk(data);
    // arm at (0.2, 1.3) turned 90°: Aim_bone's x offset 1 points up.
    ExpectNear(sk.FindBone("head")->WorldPosition(), {0, 1.5f});
    ExpectNear(sk.FindBone("arm")->WorldPosition(), {0.2f, 1.3f});
    ExpectNear(sk.FindBone("Aim_bone")->WorldPosition(), {0.2f, 2.3f});
    EXPECT_NEAR(sk.FindBone("Aim_bone")->WorldRotationX(), 90, 1e-4);

    Bone* body = sk.FindBone("body");
    body->ScaleX = 2;
    body->Rotation = -90;
    sk.UpdateWorldTransform();
    // Body turned clockwise: its local y now points along world +x, its x (doubled) along -y.
    ExpectNear(sk.FindBone("head")->WorldPosition(), {0.5f, 1});
    // The arm sits at (0.2, 0.3) from the body, which is at (0, 1). The doubled x takes it 0.4
    // down and the y takes it 0.3 to the right, giving (0.3, 0.6).
    ExpectNear(sk.FindBone("arm")->WorldPosition(), {0.3f, 0.6f});
    // Aim_bone's local position is (1, 0), so this point in the arm's space must land on it. The
    // way back must undo the uneven scale as well as the turn.
    ExpectNear(sk.FindBone("arm")->LocalToWorld({1, 0}), sk.FindBone("Aim_bone")->WorldPosition());
    ExpectNear(sk.FindBone("arm")->WorldToLocal(sk.FindBone("Aim_bone")->WorldPosition()), {1, 0});
}

TEST_F(SkeletonTest, LocalPositionSetsAndSetupPoseRestores) {
    Skeleton sk(data);
    Bone* aim = sk.FindBone("Aim_bone");
    ASSERT_TRUE(aim);
    aim->SetLocalPosition({3, 4});
    EXPECT_EQ(aim->GetLocalPosition(), Vector2(3, 4));
    sk.UpdateWorldTransform();
    // Under the arm's 90° turn the local (3, 4) becomes (-4, 3), added to the arm's own (0.2,
    // 1.3).
    ExpectNear(aim->WorldPosition(), {0.2f - 4, 1.3f + 3});

    auto* go = GameObject::Create("skel");
    go->transform()->SetLocalPosition({10, 20, 0});
    go->transform()->SetLocalScale({-1, 1, 1});
    Vector3 w = aim->GetWorldPosition(*go->transform());
    // The object's mirrored x flips the bone's -3.8 to +3.8 before its position is added, giving
    // 13.8. The y is not mirrored and gives 24.3.
    EXPECT_NEAR(w.x, 10 - (0.2f - 4), 1e-4);
    EXPECT_NEAR(w.y, 20 + 4.3f, 1e-4);

    sk.SetBonesToSetupPose();
    EXPECT_EQ(aim->GetLocalPosition(), Vector2(1, 0));
    EXPECT_FALSE(sk.FindBone("nope"));
}

TEST_F(SkeletonTest, SkinsResolveSlotSprites) {
    Skeleton sk(data);
    struct Case {
        const char* skin;
        const char* slot;
        std::optional<std::string> attachment;  // set before resolving; nullopt keeps the setup one
        std::optional<std::string> sprite;
    };
    std::vector<Case> cases = {
        {"default", "body", {}, "walker_body"},
        {"default", "head", {}, "walker_head"},
        {"Doctor", "head", {}, "doctor_head"},
        {"Doctor", "body", {}, "walker_body"},      // not in the skin: the default skin's
        {"Veteran", "body", {}, "veteran_body"},    // a slot wildcard
        {"Doctor", "head", "hat", "walker_hat"},    // the skin maps only "head" of that slot
        {"default", "head", "goggles", "goggles"},  // mapped by no skin: the name is the sprite
        {"default", "flash", {}, std::nullopt},     // empty slot
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + "/" + c.slot);
        // Undoes the attachment set by the previous case, which would otherwise carry over, since
        // changing the skin does not touch the slots.
        sk.SetSlotsToSetupPose();
        ASSERT_TRUE(sk.SetSkin(c.skin));
        Slot* slot = sk.FindSlot(c.slot);
        ASSERT_TRUE(slot);
        if (c.attachment) slot->Attachment = c.attachment;
        // The lookup goes from the current skin to the default skin and last to the attachment's
        // own name. An empty slot gives no sprite at all.
        EXPECT_EQ(sk.GetAttachmentSprite(slot->Index()), c.sprite);
    }
}

TEST_F(SkeletonTest, UnknownSkinIsRefusedAndKeepsTheCurrentOne) {
    Skeleton sk(data);
    ASSERT_TRUE(sk.SetSkin("Doctor"));
    EXPECT_FALSE(sk.SetSkin("Nurse"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Skin not found: Nurse in walker"));
    EXPECT_EQ(sk.Skin(), "Doctor");
    // A skeleton without data has no skins or slots, and both calls must answer with a plain
    // failure, even for slot index 0.
    Skeleton empty;
    EXPECT_FALSE(empty.SetSkin("Doctor"));
    EXPECT_FALSE(empty.GetAttachmentSprite(0));
}

TEST_F(SkeletonTest, SlotSetupPoseAndCopiesAreIndependent) {
    Skeleton sk(data);
    sk.FindSlot("head")->Attachment.reset();
    sk.FindSlot("body")->color = Color::red();
    sk.SetColor({1, 0, 0, 0.5f});
    // Taken after the changes and before the reset, so the copy must keep the emptied head slot
    // while the original gets its own back.
    Skeleton copy = sk;
    sk.SetSlotsToSetupPose();
    EXPECT_EQ(sk.FindSlot("head")->Attachment, "head");
    EXPECT_EQ(sk.FindSlot("body")->color, Color::white());
    EXPECT_EQ(sk.GetColor(), Color(1, 0, 0, 0.5f)) << "the tint is not part of the setup pose";
    EXPECT_FALSE(copy.FindSlot("head")->Attachment.has_value());
    // The opposite direction: writing to the copy's bone must not show in the original, so bones
    // are held by value and not shared.
    copy.FindBone("body")->X = 5;
    EXPECT_EQ(sk.FindBone("body")->X, 0);
}

}  // namespace
