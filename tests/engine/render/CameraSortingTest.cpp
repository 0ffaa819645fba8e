// Camera conversions and the draw order of world renderers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Records the sprite texture ids in the order they were drawn.
class RecordingRenderer final : public Renderer {
  public:
    // The list is borrowed, not owned, and must outlive any drawing through this renderer.
    explicit RecordingRenderer(std::vector<uint64_t>* out) : out_(out) {}
    const char* Name() const override { return "recording"; }
    // The 200 x 100 size is built into the expected pixels of the tests below.
    int OutputWidth() const override { return 200; }
    int OutputHeight() const override { return 100; }
    // Clearing here means the list describes the latest frame only, even after several frames.
    void BeginFrame(Color) override { out_->clear(); }
    void EndFrame() override {}
    void Draw(const DrawQuad& q) override {
        // Quads without a texture are left out of the list but still replace last.
        if (q.texture) out_->push_back(q.texture->id());
        last = q;
    }
    std::vector<uint8_t> ReadPixels() override { return {}; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
    DrawQuad last;

  protected:
    void OnTargetChanged(const Texture*, std::optional<Color>) override {}
    void OnClipChanged(const std::optional<Rect>&) override {}

  private:
    std::vector<uint64_t>* out_;
};

class CameraTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto r = std::make_unique<RecordingRenderer>(&drawn_);
        // The raw pointer is taken before the move, which empties the unique_ptr.
        rec_ = r.get();
        Renderer::Install(std::move(r));
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        cam_ = go->AddComponent<Camera>();
        // With the camera at z -10, a point at world z 0 has a screen depth of 10.
        go->transform()->SetPosition({3, 1, -10});
    }
    void TearDown() override {
        // Sorting layers are shared static state, so layers added by one test must not reach the
        // next.
        SortingLayer::ResetForTests();
        HeadlessTest::TearDown();
    }
    SpriteRenderer* AddSprite(const std::string& name, std::string layer, int order, float z) {
        auto* go = GameObject::Create(name);
        // Every sprite starts at the camera's x and y, so none is off screen unless a test moves
        // it.
        go->transform()->SetPosition({3, 1, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        // Each sprite gets its own texture, so a texture id identifies the sprite in drawn_.
        sr->SetSprite(Sprite::Create(name, Texture::CreateSolid(4, 4, {}), 4));
        sr->SetSortingLayerName(std::move(layer));
        sr->SetSortingOrder(order);
        return sr;
    }
    std::vector<uint64_t> drawn_;
    RecordingRenderer* rec_ = nullptr;
    Camera* cam_ = nullptr;
};

TEST_F(CameraTest, ScreenWorldAndViewportConversions) {
    // 200 x 100 output, size 5: 10 units tall, 20 wide, 10 pixels a unit.
    struct Case {
        // World -7 is 10 units left of the camera at x 3, so the pixel is 100 - 10 * 10 = 0. With
        // the right half as viewport the centre moves to pixel 150 and the scale stays at 10, so
        // world -2 gives 150 - 50 = 100.
        Rect viewport;
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 1, 1}, {3, 1, 0}, {100, 50, 10}},
        {{0, 0, 1, 1}, {-7, -4, 5}, {0, 0, 15}},
        {{0, 0, 1, 1}, {13, 6, 0}, {200, 100, 10}},
        {{0.5f, 0, 0.5f, 1}, {3, 1, 0}, {150, 50, 10}},  // aspect 1: 10 units wide
        {{0.5f, 0, 0.5f, 1}, {-2, -4, 0}, {100, 0, 10}},
    };
    for (auto& c : cases) {
        cam_->SetRect(c.viewport);
        Vector3 s = cam_->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.y;
        EXPECT_NEAR(s.z, c.screen.z, 1e-4);
        // The way back starts from the expected screen point, not from the computed one, so errors
        // in the two directions cannot cancel out.
        Vector3 back = cam_->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        EXPECT_NEAR(back.z, c.world.z, 1e-3);
    }
    // The last case left the half viewport set, and the checks below need the full one.
    cam_->SetRect({0, 0, 1, 1});
    // Draw-call pixels have y down.
    Vector2 px = cam_->WorldToPixel({3, 5, 0});
    EXPECT_NEAR(px.x, 100, 1e-3);
    // World y 5 is 4 units above the centre, so 50 - 40 = 10 pixels from the top.
    EXPECT_NEAR(px.y, 10, 1e-3);
    Vector3 v = cam_->WorldToViewportPoint({8, 1, 0});
    // x 8 is 5 units right of the centre in a view 20 wide: 0.5 + 5 / 20 = 0.75.
    EXPECT_NEAR(v.x, 0.75f, 1e-5);
    cam_->SetOrthographicSize(-3);
    EXPECT_GT(cam_->orthographicSize(), 0);
    EXPECT_EQ(Camera::main(), cam_);
}

TEST_F(CameraTest, SpriteRendererPlacesPivotScaleAndFlip) {
    auto* sr = AddSprite("a", "Default", 0, 0);
    sr->transform()->SetPosition({4, 2, 0});
    sr->transform()->SetLocalScale({-2, 1, 1});
    sr->transform()->SetLocalEulerAngles({0, 0, 30});
    Frames(1);
    ASSERT_EQ(drawn_.size(), 1u);
    // 4 texels at 4 per unit = 1 unit = 10 px; x scaled 2 and mirrored.
    EXPECT_NEAR(rec_->last.dst.x, 100, 1e-3);
    // The pivot at world (4, 2) falls on pixel (110, 40). Taking off half of the 20 x 10 size
    // gives (100, 35), the corner before rotation.
    EXPECT_NEAR(rec_->last.dst.y, 35, 1e-3);
    EXPECT_NEAR(rec_->last.dst.width, 20, 1e-3);
    EXPECT_NEAR(rec_->last.dst.height, 10, 1e-3);
    EXPECT_EQ(rec_->last.flip, Flip::Horizontal);
    // The sign turns around because world y points up and pixel y points down.
    EXPECT_NEAR(rec_->last.angle, -30, 1e-3);
    // The flip and the negative x scale cancel each other.
    sr->SetFlipX(true);
    Frames(1);
    EXPECT_EQ(rec_->last.flip, Flip::None);
    // Far off screen: culled.
    sr->transform()->SetPosition({500, 0, 0});
    Frames(1);
    EXPECT_TRUE(drawn_.empty());
}

TEST_F(CameraTest, SortingLayerThenOrderThenDepthThenEnableOrder) {
    SortingLayer::Add("Back");  // after Default: drawn later
    SortingLayer::Add("Front");
    // The order of -5 is lower than any other here, yet this sprite must come last, because the
    // layer is compared before the order.
    auto* front = AddSprite("front", "Front", -5, 0);
    // Created before backLow but given a higher order, so creation order alone would fail the
    // check.
    auto* backHigh = AddSprite("backHigh", "Back", 3, 0);
    auto* backLow = AddSprite("backLow", "Back", 1, 0);
    // At equal layer and order, the sprite farther from the camera is drawn first.
    auto* defFar = AddSprite("defFar", "Default", 0, 5);
    auto* defNear = AddSprite("defNear", "Default", 0, -1);
    auto* defTieA = AddSprite("defTieA", "Default", 2, 0);
    auto* defTieB = AddSprite("defTieB", "Default", 2, 0);
    auto* hidden = AddSprite("hidden", "Default", 9, 0);
    // Three sprites must be missing from the result, each for its own reason: not visible,
    // inactive object, and a layer outside the culling mask.
    hidden->SetVisible(false);
    auto* off = AddSprite("off", "Default", 9, 0);
    off->gameObject()->SetActive(false);
    auto* culledLayer = AddSprite("culled", "Default", 9, 0);
    culledLayer->gameObject()->SetLayer(5);
    // All bits but bit 5 stay set, so only the object on layer 5 is masked out.
    cam_->SetCullingMask(~(1u << 5));
    Frames(1);
    auto id = [](SpriteRenderer* s) { return s->sprite()->texture()->id(); };
    std::vector<uint64_t> want{id(defFar),  id(defNear),  id(defTieA), id(defTieB),
                               id(backLow), id(backHigh), id(front)};
    EXPECT_EQ(drawn_, want);
    // An unknown layer sorts as Default, with one error line however many frames.
    defTieB->SetSortingLayerName("Nope");
    Frames(2);
    int n = 0;
    for (auto& l : log_) n += l.text == "Unknown sorting layer Nope";
    EXPECT_EQ(n, 1);
}

TEST_F(CameraTest, CamerasDrawByDepthAndStopWhenDisabled) {
    AddSprite("a", "Default", 0, 0);
    auto* go = GameObject::Create("Second");
    auto* second = go->AddComponent<Camera>();
    // The lower depth places this camera ahead of the main one, although it was created later.
    second->SetDepth(-5);
    EXPECT_EQ(Camera::allCameras().front(), second);
    Frames(1);
    // One sprite is recorded twice, once for each camera.
    EXPECT_EQ(drawn_.size(), 2u);
    go->SetActive(false);
    Frames(1);
    EXPECT_EQ(drawn_.size(), 1u);
    // Destroying the object must also take its camera out of the list, or a dangling pointer would
    // stay there.
    Object::DestroyImmediate(go);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace

TEST_F(CameraTest, ARendererSwitchedOffAndOnIsDrawnAgainWhereverItStoodInTheList) {
    auto id = [](SpriteRenderer* s) { return s->sprite()->texture()->id(); };
    // The orders 0, 1 and 2 fix the drawing order, so the expected result does not depend on when
    // each one was enabled again.
    SpriteRenderer* s[3] = {AddSprite("a", "Default", 0, 0), AddSprite("b", "Default", 1, 0),
                            AddSprite("c", "Default", 2, 0)};
    const std::vector<uint64_t> all{id(s[0]), id(s[1]), id(s[2])};
    // Covers the last, first and middle sprite, then the last once more after the others have been
    // switched off and on.
    for (int k : {2, 0, 1, 2}) {
        s[k]->gameObject()->SetActive(false);
        Frames(1);
        EXPECT_EQ(drawn_.size(), 2u) << k;
        s[k]->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_EQ(drawn_, all) << k;
    }
}
