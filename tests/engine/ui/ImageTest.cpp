// Image geometry as drawn (simple, preserve aspect, sliced, filled, rotated), native size, safe area.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SafeArea.h"

namespace uitest {
namespace {

// Keeps every quad of a frame.
class RecordingRenderer : public Renderer {
  public:
    std::vector<DrawQuad> quads;
    const char* Name() const override { return "recording"; }
    int OutputWidth() const override { return 1080; }
    int OutputHeight() const override { return 1920; }
    void BeginFrame(Color) override { quads.clear(); }
    void EndFrame() override {}
    void Draw(const DrawQuad& q) override { quads.push_back(q); }
    std::vector<uint8_t> ReadPixels() override { return {}; }
    bool Screenshot(const std::filesystem::path&) override { return false; }

  protected:
    void OnTargetChanged(const Texture*, std::optional<Color>) override {}
    void OnClipChanged(const std::optional<Rect>&) override {}
};

class ImageTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        auto r = std::make_unique<RecordingRenderer>();
        rec = r.get();
        Renderer::Install(std::move(r));
        texture = Texture::CreateSolid(64, 32, {255, 255, 255, 255});
    }
    // Draw-call pixels of a canvas rect (canvas scale 1: canvas (0,0) is pixel (540, 960), y down).
    static engine::Rect Px(float x, float y, float w, float h) { return {540 + x, 960 - y - h, w, h}; }
    RecordingRenderer* rec = nullptr;
    std::shared_ptr<Texture> texture;
};

TEST_F(ImageTest, GeometryOfEachType) {
    Image* img = Box("Image", {0, 0}, {200, 100});
    img->SetSprite(std::make_shared<Sprite>("s", texture, engine::Rect{0, 0, 64, 32}, Vector2{0.5f, 0.5f},
                                            100.f, Vector4{8, 4, 8, 4}));
    Renderer::RenderFrame();
    ASSERT_EQ(rec->quads.size(), 1u);
    EXPECT_TRUE(Near(rec->quads[0].dst, Px(-100, -50, 200, 100)));

    // Preserve aspect fits the 2:1 sprite inside a square, centred.
    img->rectTransform()->SetSizeDelta({100, 100});
    img->SetPreserveAspect(true);
    Renderer::RenderFrame();
    EXPECT_TRUE(Near(rec->quads[0].dst, Px(-50, -25, 100, 50)));

    // Filled horizontally from the right at 25%: the right quarter, with the right quarter of texels.
    img->SetPreserveAspect(false);
    img->rectTransform()->SetSizeDelta({200, 100});
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillOrigin(1);
    img->SetFillAmount(0.25f);
    Renderer::RenderFrame();
    ASSERT_EQ(rec->quads.size(), 1u);
    EXPECT_TRUE(Near(rec->quads[0].dst, Px(50, -50, 50, 100)));
    EXPECT_TRUE(Near(rec->quads[0].src, {48, 0, 16, 32}));
    // Vertically from the bottom: the bottom rows of the texture (texel rows run top-down).
    img->SetFillMethod(Image::FillMethod::Vertical);
    img->SetFillOrigin(0);
    img->SetFillAmount(0.5f);
    Renderer::RenderFrame();
    EXPECT_TRUE(Near(rec->quads[0].dst, Px(-100, -50, 200, 50)));
    EXPECT_TRUE(Near(rec->quads[0].src, {0, 16, 64, 16}));
    img->SetFillAmount(std::nanf(""));
    Renderer::RenderFrame();
    EXPECT_TRUE(rec->quads.empty());

    // Sliced: nine quads; corners keep their texel size, the centre stretches.
    img->SetType(Image::Type::Sliced);
    Renderer::RenderFrame();
    ASSERT_EQ(rec->quads.size(), 9u);
    EXPECT_TRUE(Near(rec->quads[0].dst, Px(-100, -50, 8, 4)));  // lower left
    EXPECT_TRUE(Near(rec->quads[0].src, {0, 28, 8, 4}));
    EXPECT_TRUE(Near(rec->quads[4].dst, Px(-92, -46, 184, 92)));  // centre
    EXPECT_TRUE(Near(rec->quads[8].src, {56, 0, 8, 4}));          // upper right

    // Tiled: 64 x 32 tiles from the lower left, the last column cut with its texels.
    img->SetType(Image::Type::Tiled);
    Renderer::RenderFrame();
    ASSERT_EQ(rec->quads.size(), 4u * 4u);  // 200 / 64 -> 4 columns, 100 / 32 -> 4 rows
    EXPECT_TRUE(Near(rec->quads[0].dst, Px(-100, -50, 64, 32)));
    EXPECT_TRUE(Near(rec->quads[3].dst, Px(92, -50, 8, 32)));
    EXPECT_TRUE(Near(rec->quads[3].src, {0, 0, 8, 32}));
    EXPECT_TRUE(Near(rec->quads[15].src, {0, 28, 8, 4}));  // top right: the tile's bottom rows

    // Rotated a quarter turn counter-clockwise: same centre, negative draw angle (clockwise is +).
    img->SetType(Image::Type::Simple);
    img->transform()->SetLocalEulerAngles({0, 0, 90});
    Canvas::ForceUpdateCanvases();
    Renderer::RenderFrame();
    EXPECT_NEAR(rec->quads[0].angle, -90, 1e-3);
    EXPECT_TRUE(Near(rec->quads[0].dst, Px(-100, -50, 200, 100)));

    // Native size: texels over (sprite pixels per unit / canvas reference pixels per unit).
    img->SetNativeSize();
    EXPECT_TRUE(Near(img->rectTransform()->rect().size(), {64, 32}));
    canvas->SetReferencePixelsPerUnit(50);
    img->SetNativeSize();
    EXPECT_TRUE(Near(img->rectTransform()->rect().size(), {32, 16}));
}

TEST_F(ImageTest, SafeAreaIsTheScreenLessItsInsets) {
    EXPECT_EQ(SafeArea::Get(), (engine::Rect{0, 0, 1080, 1920}));
    SafeArea::SetInsets(10, 20, 100, 50);
    EXPECT_EQ(SafeArea::Get(), (engine::Rect{10, 50, 1050, 1770}));
    SafeArea::SetInsets(-5, 0, 0, 5000);  // nonsense insets stay inside the screen
    EXPECT_EQ(SafeArea::Get(), (engine::Rect{0, 1920, 1080, 0}));
    SafeArea::ClearInsets();
    EXPECT_EQ(SafeArea::Get(), (engine::Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace uitest
