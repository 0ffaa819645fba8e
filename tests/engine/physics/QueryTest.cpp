// Queries (point, circle, ray) with layer masks, on exact shapes; box size and rigid bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

namespace {

class Queries : public testsupport::PhysicsTest {
  protected:
    // Keeps the order of the query's results, so comparing with a list checks the order as well as
    // the members.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        return out;
    }
};

TEST_F(Queries, PointAndCircleMatchTheExactShapeNotItsBroadPhaseBox) {
    Circle("ball", {0, 0}, 1);
    GameObject* box = Box("box", {10, 0}, {2, 2});
    box->transform()->SetLocalEulerAngles({0, 0, 45});  // a diamond: its box corners are empty
    // Queries answer from the last step, so the turn set above needs one before they can see it.
    Step();
    struct Case {
        Vector2 point;
        std::vector<std::string> hits;
    };
    // For the ball, 0.72² + 0.72² = 1.037 is beyond the radius of 1. The diamond's tips lie √2 ≈
    // 1.414 from its centre, so 1.4 up the axis is inside, while (0.9, 0.9) from the centre is
    // outside because 0.9 + 0.9 = 1.8 exceeds 1.414.
    const Case cases[] = {
        {{0.5f, 0.5f}, {"ball"}}, {{0.72f, 0.72f}, {}},  // inside the circle's square, outside the circle
        {{0.99f, 0}, {"ball"}},   {{1.02f, 0}, {}},      // inside the enlarged box, outside the shape
        {{10, 1.4f}, {"box"}},                           // along the diamond's axis
        {{10.9f, 0.9f}, {}},                             // a corner of the diamond's bounding square
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Names(Physics2D::OverlapPointAll(k.point)), k.hits) << k.point.x << "," << k.point.y;
        // The single query has to agree with the list: null exactly when nothing is hit.
        EXPECT_EQ(Physics2D::OverlapPoint(k.point) != nullptr, !k.hits.empty());
    }
    // A circle probe near the diamond's empty corner misses it; nearer its tip it hits.
    EXPECT_EQ(Physics2D::OverlapCircle({11.1f, 1.1f}, 0.3f), nullptr);
    // The probe reaches down to y = 1.3, below the tip at 1.414.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({10, 1.6f}, 0.3f)), (std::vector<std::string>{"box"}));
    // This probe spans x from -4.2 to 14.2 and so covers both centres.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5, 0}, 9.2f)), (std::vector<std::string>{"ball", "box"}));
}

TEST_F(Queries, LayerMasksPickTheLayers) {
    Circle("a", {0, 0}, 1, 1);
    Circle("b", {0, 0}, 1, 2);
    // Layer 31 is the top bit of the 32-bit mask, which is why the masks shift an unsigned 1.
    Circle("c", {0, 0}, 1, 31);
    Step();
    struct Case {
        uint32_t mask;
        std::vector<std::string> hits;
    };
    // Bit n of a mask selects layer n. The last case selects layer 0, where no circle lies, so it
    // expects nothing.
    const Case cases[] = {{Physics2D::AllLayers, {"a", "b", "c"}},
                          {1u << 2, {"b"}},
                          {(1u << 1) | (1u << 31), {"a", "c"}},
                          {1u << 0, {}}};
    for (const Case& k : cases) {
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, k.mask)), k.hits) << k.mask;
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, 0}, 0.1f, k.mask)), k.hits) << k.mask;
        std::vector<std::string> rays;
        // The circles coincide, so the ray enters all three at x = -1, a distance of 4, well
        // within its length of 10.
        for (auto& h : Physics2D::RaycastAll({-5, 0}, {1, 0}, 10, k.mask))
            rays.push_back(h.collider->gameObject()->name());
        EXPECT_EQ(rays, k.hits) << k.mask;  // equal distances: by id
    }
}

TEST_F(Queries, RaysHitTheNearestFirstAndStopAtTheirLength) {
    Circle("far", {10, 0}, 1);
    Box("near", {4, 0}, {2, 2});
    Circle("off", {4, 5}, 1);
    Step();
    auto hit = Physics2D::Raycast({0, 0}, {2, 0});  // any length of direction
    // Stops the test on a miss, before the collider is dereferenced below.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
    // The box's near side is at x = 3. The distance is in world units, not in multiples of the
    // direction, which would give 1.5.
    EXPECT_FLOAT_EQ(hit.distance, 3);
    EXPECT_NEAR(hit.point.x, 3, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 20);
    // Exactly two: the lowest point of "off" is at y = 4, clear of a ray along y = 0.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->gameObject()->name(), "far");
    EXPECT_FLOAT_EQ(all[1].distance, 9);
    // The fraction is the distance over the ray's length: the far circle starts at x = 9, so 9 /
    // 20 = 0.45.
    EXPECT_NEAR(all[1].fraction, 9.f / 20.f, 1e-6f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.5f)) << "short of the box";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction";
    EXPECT_FALSE(Physics2D::Raycast({0, 2}, {1, 0}))
        << "passes above both (the box's enlarged box is not hit)";
    // Starting inside a shape hits it at once.
    auto inside = Physics2D::Raycast({4, 0.5f}, {1, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject()->name(), "near");
    // The start is within the box's y range of -1 to 1, so the distance is 0 rather than the 1 to
    // its far side.
    EXPECT_EQ(inside.distance, 0);
}

TEST_F(Queries, QueriesSeeTheLastStepUntilSynced) {
    GameObject* ball = Circle("ball", {0, 0}, 1);
    Step();
    MoveTo(ball, {5, 0});
    // The transform is already at x = 5, but the query still finds the ball where the last step
    // left it.
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Brings the moved transform to the queries without simulating a step.
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({5, 0}), nullptr);
}

TEST_F(Queries, BoxSizeAndOffsetScaleWithTheTransform) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 3, 1});
    GameObject* go = GameObject::Create("box", parent->transform());
    go->transform()->SetLocalPosition({1, 1, 0});  // world (2, 3)
    go->transform()->SetLocalScale({1.5f, 1, 1});  // lossy (3, 3)
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});
    box->SetOffset({1, -1});
    Step();
    // Size (6, 3) centred at (2, 3) + offset × scale (3, -3) = (5, 0).
    const engine::Rect r = box->bounds();
    // x and y are the corner with the smallest coordinates: 5 - 6 / 2 = 2 and 0 - 3 / 2 = -1.5.
    EXPECT_NEAR(r.x, 2, 1e-5f);
    EXPECT_NEAR(r.y, -1.5f, 1e-5f);
    EXPECT_NEAR(r.width, 6, 1e-5f);
    EXPECT_NEAR(r.height, 3, 1e-5f);
    // The box spans x from 2 to 8 and y from -1.5 to 1.5, so this point is just inside and the
    // next just outside.
    EXPECT_TRUE(box->OverlapPoint({7.9f, 1.4f}));
    EXPECT_FALSE(box->OverlapPoint({8.1f, 0}));
    // A scale change after the attach is taken at the next step.
    parent->transform()->SetLocalScale({1, 1, 1});
    Step();
    // The lossy scale is now (1.5, 1), so the size (2, 1) becomes (3, 1).
    EXPECT_NEAR(box->bounds().width, 3, 1e-5f);
    EXPECT_NEAR(box->bounds().height, 1, 1e-5f);
    // Bad sizes are clean zeros, not a broken shape.
    box->SetSize({-4, NAN});
    // The setter itself turns the negative and the NaN into 0, so this holds before any step.
    EXPECT_EQ(box->size(), Vector2(0, 0));
    Step();
    // With the parent unscaled the centre is (1, 1) + (1.5, -1) = (2.5, 0), so this point was
    // inside the box until its size became zero.
    EXPECT_FALSE(box->OverlapPoint({2.6f, 0}));
}

TEST_F(Queries, RigidBodiesMoveByGravityAndVelocityAndCarryTheirColliders) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        float gravityScale;
        Vector2 velocity;
        Vector2 after;  // position after 0.5 s
    };
    // Gravity alone gives 0.5 × 9.81 × 0.5² ≈ 1.23 down. The kinematic body has a gravity scale of
    // 1 yet moves by its velocity only, 4 × 0.5 = 2; the static one ignores both.
    const Case cases[] = {
        {"dynamic", RigidbodyType2D::Dynamic, 1, {0, 0}, {0, -0.5f * 9.81f * 0.5f * 0.5f}},
        {"weightless", RigidbodyType2D::Dynamic, 0, {2, 0}, {1, 0}},
        {"kinematic", RigidbodyType2D::Kinematic, 1, {0, 4}, {0, 2}},
        {"static", RigidbodyType2D::Static, 1, {3, 3}, {0, 0}},
    };
    for (const Case& k : cases) {
        GameObject* go = GameObject::Create(k.name);
        auto* c = go->AddComponent<CircleCollider2D>();
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(k.type);
        rb->SetGravityScale(k.gravityScale);
        rb->SetVelocity(k.velocity);
        // The body was added after the collider, and the link holds at once, before any step.
        EXPECT_EQ(c->attachedRigidbody(), rb);
        // 25 steps of 0.02 s make the 0.5 s of the expected positions.
        for (int i = 0; i < 25; ++i) Step();
        const engine::Vector3 p = go->transform()->position();
        // Box2D integrates in steps: within a few percent of the closed form for gravity.
        EXPECT_NEAR(p.x, k.after.x, 0.05f) << k.name;
        EXPECT_NEAR(p.y, k.after.y, 0.1f) << k.name;
        // The collider is where the body is.
        EXPECT_EQ(Physics2D::OverlapPoint({p.x, p.y}), c) << k.name;
        // Removed at once, because the next case starts at the same place and its solid collider
        // would meet this one.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(Queries, AGameMoveOfABodysTransformMovesTheBody) {
    GameObject* go = GameObject::Create("body");
    go->AddComponent<CircleCollider2D>();
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Without gravity only the move below can change the position.
    rb->SetGravityScale(0);
    Step();
    // The next step has to take this position into the body; if the body's old position were
    // written back instead, the object would return to the origin.
    MoveTo(go, {7, 7});
    Step();
    EXPECT_NEAR(go->transform()->position().x, 7, 1e-5f);
    EXPECT_NE(Physics2D::OverlapPoint({7, 7}), nullptr);
}

TEST_F(Queries, ATriggerOnABodyMeetsAStaticTrigger) {
    Circle("area", {0, 0}, 1);
    GameObject* falling = Circle("falling", {0, 3}, 0.5f);
    falling->AddComponent<Rigidbody2D>();  // gravity pulls it through the area
    // 1.2 s of fall is about 7 units, from y = 3 to about -4. Contact lasts while the centres are
    // within 1 + 0.5 = 1.5, so the exit comes before the loop ends.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(calls, (Lines{"area.Enter(falling)", "falling.Enter(area)", "area.Exit(falling)",
                            "falling.Exit(area)"}));
}

TEST_F(Queries, ACopyStartsOutsideAnyWorldAndJoinsOnItsOwn) {
    GameObject* ball = Circle("ball", {0, 0}, 1);
    Step();
    GameObject* copy = engine::Object::Instantiate(ball);
    // Moved before the copy's first step, far enough from the original that each point below can
    // find only one of them.
    copy->transform()->SetPosition({20, 0, 0});
    Step();
    // Two, not one: the copy has joined with a collider of its own, and the original's is still
    // there.
    EXPECT_EQ(Physics2D::ColliderCount(), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), copy->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), ball->GetComponent<Collider2D>());
}

}  // namespace
