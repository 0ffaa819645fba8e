// Aim constraints: an aimed bone's x axis points at its target bone, its children follow, and a
// constraint naming an unknown bone is skipped.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// The arm's pivot is at (1, 0); the target's parent sits on that pivot, so the target's local position
// is the way to aim. The hand is 2 units along the arm.
std::string Json(const std::string& shoulderScaleX, const std::string& aimedBone) {
    return R"({"bones": [{"name": "root"},
        {"name": "shoulder", "parent": "root", "x": 1, "scaleX": )" +
           shoulderScaleX + R"(},
        {"name": "arm", "parent": "shoulder", "rotation": 30},
        {"name": "hand", "parent": "arm", "x": 2},
        {"name": "aimBase", "parent": "root", "x": 1},
        {"name": "Aim_bone", "parent": "aimBase", "x": 0, "y": 3}],
      "ik": [{"name": "aim", "bones": [")" +
           aimedBone + R"("], "target": "Aim_bone"}]})";
}

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
}

using AimConstraintTest = testsupport::HeadlessTest;

TEST_F(AimConstraintTest, AimedBoneFacesItsTargetAndChildrenFollow) {
    struct Case {
        const char* shoulderScaleX;
        Vector2 aim;   // the target's local position
        Vector2 hand;  // where the hand ends up
        float armRotation;
    };
    const Case cases[] = {
        {"1", {0, 3}, {1, 2}, 90},                             // straight up
        {"1", {-3, 0}, {-1, 0}, 180},                          // behind
        {"1", {3000, -3000}, {1 + 1.41421f, -1.41421f}, -45},  // a far point: only the way counts
        {"-1", {0, 3}, {1, 2}, 90},                            // under a mirrored parent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shoulderScaleX) + " aim " + std::to_string(c.aim.x) + "," +
                     std::to_string(c.aim.y));
        auto data = SkeletonData::Parse(Json(c.shoulderScaleX, "arm"), "aimed");
        ASSERT_TRUE(data);
        Skeleton sk(data);
        sk.FindBone("Aim_bone")->SetLocalPosition(c.aim);
        sk.UpdateWorldTransform();
        const Bone* arm = sk.FindBone("arm");
        EXPECT_NEAR(arm->WorldRotationX(), c.armRotation, 1e-3);
        ExpectNear(arm->WorldPosition(), {1, 0});
        ExpectNear(sk.FindBone("hand")->WorldPosition(), c.hand);
        EXPECT_FLOAT_EQ(arm->Rotation, 30);  // the local pose is kept
    }
}

TEST_F(AimConstraintTest, UnknownBoneSkipsTheConstraint) {
    auto data = SkeletonData::Parse(Json("1", "elbow"), "aimed");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->AimConstraints().empty());
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Skeleton data aimed: aim constraint aim names an unknown bone elbow; skipped"));
    Skeleton sk(data);
    EXPECT_NEAR(sk.FindBone("arm")->WorldRotationX(), 30, 1e-3);  // as posed
}

}  // namespace
