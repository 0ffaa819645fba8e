// ZunUtils, scene side: hierarchy walks, template copies, UI row pools, prefabs, geometry, capture.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utils/ZunUtils.h"
#include "support/Headless.h"

using namespace Orvik;
using engine::GameObject;

namespace {
// Builds small object trees and checks the helpers that copy, search, pool, load and resize what
// is in them. Row carries one value, which shows whether a copy took over its template's data, and
// Host exists to run coroutines. Work that finishes later, such as destruction, asynchronous
// loading and screen capture, needs frames to be run before its result is checked. The fixture
// adds nothing to the headless base.
class Row : public engine::Behaviour {
  public:
    // Needed because declaring the copy constructor below stops the compiler from supplying a
    // default one.
    Row() = default;
    Row(const Row&) = default;
    int value = 0;
};
class Host : public engine::Behaviour {};
}  // namespace

class ZunUtilsSceneTest : public testsupport::HeadlessTest {};

TEST_F(ZunUtilsSceneTest, InstantiateObjectCopiesInPlace) {
    EXPECT_EQ(ZunUtils::InstantiateObject<Row>(nullptr, nullptr), nullptr);
    auto* parent = GameObject::Create("Parent");
    // A parent away from the origin shows that the copy's zero position is relative to it, not to
    // the world.
    parent->transform()->SetPosition({5, 5, 0});
    auto* tmpl = GameObject::Create("Tmpl")->AddComponent<Row>();
    tmpl->value = 7;
    tmpl->transform()->SetPosition({1, 2, 3});
    tmpl->transform()->SetLocalScale({3, 3, 3});
    // The copy keeps the template's value but not its placement: position and scale are reset to 0
    // and 1 under the new parent.
    Row* copy = ZunUtils::InstantiateObject(tmpl, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(copy->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

TEST_F(ZunUtilsSceneTest, ClearAllChildDetachesAtOnceAndDestroysAtFrameEnd) {
    auto* parent = GameObject::Create("Parent");
    // These handles turn false when their object is destroyed, so they can be tested after the
    // frame in which raw pointers would dangle.
    std::vector<engine::Ref<GameObject>> kids;
    for (int i = 0; i < 3; ++i) kids.emplace_back(GameObject::Create("K", parent->transform()));
    ZunUtils::ClearAllChild(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_TRUE(kids[0]);
    Frames(1);
    for (auto& k : kids) EXPECT_FALSE(k);
}

TEST_F(ZunUtilsSceneTest, FindChildWithNamePrefersDirectChildren) {
    auto* root = GameObject::Create("Root");
    auto* branch = GameObject::Create("Branch", root->transform());
    // Created first and under an earlier branch, so a plain depth-first search from the root would
    // meet this one before the direct child.
    auto* deep = GameObject::Create("Target", branch->transform());
    auto* direct = GameObject::Create("Target", root->transform());
    EXPECT_EQ(ZunUtils::FindChildWithName("Target", root->transform()), direct->transform());
    EXPECT_EQ(ZunUtils::FindChildWithName("Target", branch->transform()), deep->transform());
    EXPECT_EQ(ZunUtils::FindChildWithName("None", root->transform()), nullptr);
    EXPECT_EQ(ZunUtils::GetFullPath(deep), "/Root/Branch/Target");
    EXPECT_EQ(ZunUtils::GetFullPath(GameObject::Create("A")), "/A");
    EXPECT_EQ(ZunUtils::GetFullPath(nullptr), "");
    deep->AddComponent<Row>();
    EXPECT_NE(ZunUtils::FindComponentInParent<engine::Transform>(deep->transform()), nullptr);
    EXPECT_EQ(ZunUtils::FindComponentInParent<Row>(deep->transform()), nullptr);  // itself not looked at
    EXPECT_NE(ZunUtils::FindCompChildByName<Row>("Target", branch->transform()), nullptr);
}

TEST_F(ZunUtilsSceneTest, SetupUIPoolGrowsAndDeactivates) {
    auto* container = GameObject::Create("Container");
    auto* tmpl = GameObject::Create("Tmpl")->AddComponent<Row>();
    std::vector<Row*> pool;
    EXPECT_EQ(ZunUtils::SetupUIPool(tmpl, pool, container->transform(), 5).size(), 5u);
    // The first two rows are reused and the other three switched off. The returned list holds the
    // rows in use, while the pool keeps all five for later.
    auto two = ZunUtils::SetupUIPool(tmpl, pool, container->transform(), 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], pool[0]);
    EXPECT_EQ(pool.size(), 5u);
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->gameObject()->activeSelf(), i < 2) << i;
    auto seven = ZunUtils::SetupUIPool(tmpl, pool, container->transform(), 7);
    EXPECT_EQ(seven.size(), 7u);
    EXPECT_EQ(pool.size(), 7u);
    // Five old rows and two new ones: rows are added for the shortfall, and those switched off
    // earlier are switched on again.
    EXPECT_EQ(container->transform()->childCount(), 7);
    for (auto* r : pool) EXPECT_TRUE(r->gameObject()->activeSelf());
}

TEST_F(ZunUtilsSceneTest, PolyContainsPointEdges) {
    std::vector<engine::Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        engine::Vector2 p;
        bool inside;
    };
    // Points on the right edge count as inside and those on the left edge do not, so two squares
    // side by side would not both claim a point on their shared edge.
    for (Case k :
         {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 0.5f}, false}, Case{{1, 0.5f}, true}, Case{{0, 0.5f}, false}})
        EXPECT_EQ(ZunUtils::PolyContainsPoint(square, k.p), k.inside) << k.p.x << "," << k.p.y;
    EXPECT_FALSE(ZunUtils::PolyContainsPoint({}, {0, 0}));
}

TEST_F(ZunUtilsSceneTest, SmallGeometryAndLayers) {
    // The layer is reduced to its low five bits before the shift: 33 becomes 1 and matches 0b10,
    // and −1 becomes 31, the top bit.
    EXPECT_TRUE(ZunUtils::IsInLayerMask(33, 0b10));
    EXPECT_TRUE(ZunUtils::IsInLayerMask(-1, 0x80000000u));
    EXPECT_FALSE(ZunUtils::IsInLayerMask(3, 0b10));
    // Degrees, counted from the x axis toward y. The cosine of 90° is not exactly 0 in floating
    // point, hence the tolerance.
    auto v = ZunUtils::GetVectorFromAngle(90);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    auto* root = GameObject::Create("R");
    auto* child = GameObject::Create("C", root->transform());
    // Inactive children must be reached by the recursive layer change too.
    child->SetActive(false);
    ZunUtils::SetLayerRecursively(root, 5);
    EXPECT_EQ(child->layer(), 5);
    auto* added = ZunUtils::AddChild(root->transform());
    EXPECT_EQ(added->name(), "NewGO");
    EXPECT_EQ(added->transform()->parent(), root->transform());
}

TEST_F(ZunUtilsSceneTest, PrefabsByPath) {
    EXPECT_EQ(ZunUtils::LoadPrefab("UI/Missing"), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Cannot load prefab UI/Missing"));
    auto* tmpl = GameObject::Create("Cell");
    tmpl->AddComponent<Row>()->value = 3;
    ZunUtils::RegisterPrefab("UI/Cell", tmpl);
    auto* parent = GameObject::Create("Parent");
    // Loading an object by path gives a copy under the parent, so changing it leaves the template
    // alone.
    auto* copy = ZunUtils::LoadGameObject(parent->transform(), "UI/Cell");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tmpl);
    EXPECT_EQ(copy->GetComponent<Row>()->value, 3);
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    Row* loaded = nullptr;
    // The callback writes to a local by reference, so the coroutine has to finish while this test
    // is still running; two frames are enough.
    host->StartCoroutine(ZunUtils::LoadPrefabAsync<Row>("UI/Cell", [&](Row* r) { loaded = r; }));
    Frames(2);
    // Unlike the copy above, the asynchronous load hands out the template's own component.
    EXPECT_EQ(loaded, tmpl->GetComponent<Row>());
    // Destroyed at once instead of at the frame's end, so the next lookup already finds the
    // registered entry dead.
    engine::Object::DestroyImmediate(tmpl);
    EXPECT_EQ(ZunUtils::LoadPrefab("UI/Cell"), nullptr);  // a destroyed template reads as missing
}

TEST_F(ZunUtilsSceneTest, CaptureWithoutPixelsFailsClearly) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    bool called = false;
    // Starts with a real texture, so the null seen at the end must have come from the callback.
    std::shared_ptr<engine::Texture> got = engine::Texture::CreateSolid(1, 1, {});
    host->StartCoroutine(ZunUtils::TakeScreenShotToTexture({0, 0, 10, 10}, [&](auto t) {
        called = true;
        got = t;
    }));
    // 50 frames stay short of the one-second wait; the 20 after them pass it.
    Frames(50);
    EXPECT_FALSE(called);  // waits one second of game time first
    Frames(20);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Log, "Capture rec (x:0.00, y:0.00, width:10.00, height:10.00)"));
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "TakeScreenShotToTexture ERROR the renderer keeps no pixels"));
}

TEST_F(ZunUtilsSceneTest, SpriteFitting) {
    auto tex = engine::Texture::CreateSolid(200, 100, {255, 255, 255, 255});
    engine::Sprite sprite("s", tex, {}, {0.25f, 0.75f});
    auto pivot = ZunUtils::GetPivot(sprite);
    EXPECT_NEAR(pivot.x, 0.25f, 1e-5);
    EXPECT_NEAR(pivot.y, 0.75f, 1e-5);
    auto whole = ZunUtils::ConvertToSprite(tex);
    EXPECT_EQ(whole->rect(), (engine::Rect{0, 0, 200, 100}));
    EXPECT_EQ(whole->pivot(), (engine::Vector2{0, 0}));

    // A 2 × 1 unit sprite on a camera of size 5 (10 units high) over a 1080 × 1920 screen.
    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    auto* sr = GameObject::Create("Bg")->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Sprite::Create("bg", tex));
    ZunUtils::ResizeSpriteRendererToScreen(sr, *cam, 1, 0);
    // The view is 10 units high, so 10 / 1920 × 1080 = 5.625 units wide; divided by the sprite's 2
    // units that is a scale of 2.8125.
    EXPECT_NEAR(sr->transform()->localScale().x, 10.f / 1920 * 1080 / 2, 1e-4);
    EXPECT_EQ(sr->transform()->localScale().y, 1.f);
    EXPECT_EQ(sr->transform()->localScale().z, 0.f);
    ZunUtils::ResizeSpriteRendererToScreen(sr, *cam, 0, 2);
    // The last argument divides the height: 10 units / 1 unit of sprite / 2 = 5.
    EXPECT_NEAR(sr->transform()->localScale().y, 10.f / 1 / 2, 1e-4);
    // A zero for an axis sets its scale to 1; the 2.8125 from the earlier call does not remain.
    EXPECT_EQ(sr->transform()->localScale().x, 1.f);
}
