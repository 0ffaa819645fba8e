// ResizeBoxCollider2dFollowSpriteRenderer: the box takes the sprite's world bounds.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Utils/ZunUtils.h"
#include "support/Headless.h"

using engine::GameObject;
using engine::Vector2;
using Orvik::ZunUtils;

namespace {

class ZunUtilsCollider : public testsupport::HeadlessTest {};

TEST_F(ZunUtilsCollider, BoxTakesTheRendererBoundsWithTheXOffsetScaled) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* go = GameObject::Create("unit", parent->transform());
    go->transform()->SetLocalPosition({1, 1, 0});     // world (2, 2)
    go->transform()->SetLocalScale({1.5f, 0.5f, 1});  // lossy (3, 1)
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    // 2 × 1 world units at scale 1, pivot at a quarter of the width: the centre is right of the object.
    sr->SetSprite(
        std::make_shared<engine::Sprite>("s", nullptr, engine::Rect{0, 0, 200, 100}, Vector2{0.25f, 0}));
    auto* box = go->AddComponent<engine::BoxCollider2D>();

    ZunUtils::ResizeBoxCollider2dFollowSpriteRenderer(box, sr);
    // World bounds: 6 × 1 from x = 2 − 0.25 × 6 = 0.5, y = 2: centre (3.5, 2.5).
    EXPECT_EQ(box->size(), Vector2(6, 1));
    // x: (3.5 − 2) × local scale x 1.5; y: 2.5 − 2, not scaled.
    EXPECT_FLOAT_EQ(box->offset().x, 2.25f);
    EXPECT_FLOAT_EQ(box->offset().y, 0.5f);
}

TEST_F(ZunUtilsCollider, NothingWhenEitherIsMissing) {
    auto* go = GameObject::Create("unit");
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    ZunUtils::ResizeBoxCollider2dFollowSpriteRenderer(box, nullptr);
    ZunUtils::ResizeBoxCollider2dFollowSpriteRenderer(nullptr, sr);
    EXPECT_EQ(box->size(), Vector2(1, 1));
    EXPECT_EQ(box->offset(), Vector2(0, 0));
}

}  // namespace
