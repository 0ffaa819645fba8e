// Backends: off-screen pixel probes for quads, clips, targets and erase; null backend; frame integration.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Draws into a small 64 x 48 off-screen output and probes single pixels, then checks the null
// renderer that keeps none. The off-screen tests share one frame, begun in the fixture with a
// known clear colour, so a probe can also prove that nothing was drawn at a place. Some tests call
// the renderer directly, while the camera tests build objects and let a whole engine frame do the
// drawing. Expected colours are worked out by hand, with a small tolerance for rounding.
struct Rgb {
    int r, g, b;
};

// RGB only: blended pixels on an ARGB target carry alpha below 255.
::testing::AssertionResult PixelIs(Renderer& r, int x, int y, Rgb want, int tolerance = 2) {
    auto p = r.ReadPixel(x, y);
    if (!p) return ::testing::AssertionFailure() << "no pixel at " << x << "," << y;
    // Each channel is judged by itself and may be off by `tolerance` either way.
    if (std::abs(p->r - want.r) > tolerance || std::abs(p->g - want.g) > tolerance ||
        std::abs(p->b - want.b) > tolerance)
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " is " << int(p->r) << "," << int(p->g) << "," << int(p->b)
               << " want " << want.r << "," << want.g << "," << want.b;
    return ::testing::AssertionSuccess();
}

// Takes channels as 0..255 and scales them to 0..1, so an alpha of 128 is 0.502, slightly over
// half.
Color C(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

// 2x2 texture: red, green / blue, white.
std::shared_ptr<Texture> Quad2x2() {
    auto t = Texture::Create(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    // With smoothing on, the enlarged texels would blend into each other and the probes would meet
    // mixed colours.
    t->SetSmooth(false);
    return t;
}

class OffscreenTest : public testsupport::HeadlessTest {
  protected:
    // The raw pointer is taken before the move, since Install takes over ownership; `r_` only
    // borrows the renderer. The frame begins with 10, 20, 30, the colour probes expect wherever
    // nothing was drawn.
    void SetUp() override {
        HeadlessTest::SetUp();
        auto r = CreateOffscreenRenderer(64, 48);
        ASSERT_TRUE(r);
        r_ = r.get();
        Renderer::Install(std::move(r));
        r_->BeginFrame(C(10, 20, 30));
    }
    Renderer* r_ = nullptr;
};

TEST_F(OffscreenTest, SolidsTexturesAndTintLandWhereDrawn) {
    auto tex = Quad2x2();
    r_->FillRect({0, 0, 16, 16}, C(200, 100, 50));
    // Over the first square this gives 200 * 0.498 = 100 red, 50 green and 128 + 50 * 0.498 = 152
    // blue; over the background it gives 5, 10, 143.
    r_->FillRect({8, 8, 16, 16}, C(0, 0, 255, 128));  // half over the first
    DrawQuad q;
    q.texture = tex.get();
    // Each of the 2 x 2 texels covers 16 x 16 pixels, so red spans x 32..48 and green x 48..64 in
    // the top half.
    q.dst = {32, 0, 32, 32};
    r_->Draw(q);
    q.dst = {0, 32, 16, 16};
    q.src = {1, 1, 1, 1};  // the white texel only
    // The tint multiplies the texel, and white times the tint is the tint itself.
    q.color = C(255, 128, 0);
    r_->Draw(q);
    struct Probe {
        int x, y;
        Rgb want;
    } probes[] = {
        {2, 2, {200, 100, 50}}, {12, 12, {100, 50, 152}}, {20, 20, {5, 10, 143}}, {30, 2, {10, 20, 30}},
        {36, 4, {255, 0, 0}},   {60, 4, {0, 255, 0}},     {36, 28, {0, 0, 255}},  {60, 28, {255, 255, 255}},
        {4, 40, {255, 128, 0}}, {20, 40, {10, 20, 30}},
    };
    for (auto& p : probes) EXPECT_TRUE(PixelIs(*r_, p.x, p.y, p.want, 3));
}

TEST_F(OffscreenTest, FlipRotationAndGrayscale) {
    auto tex = Quad2x2();
    DrawQuad q;
    q.texture = tex.get();
    q.dst = {0, 0, 16, 16};
    q.flip = Flip::Horizontal;
    r_->Draw(q);
    q.dst = {16, 0, 16, 16};
    q.flip = Flip::Vertical;
    r_->Draw(q);
    q.dst = {32, 0, 16, 16};
    q.flip = Flip::None;
    q.angle = 90;  // clockwise: the top-left red goes to the top right
    r_->Draw(q);
    q.dst = {48, 0, 16, 16};
    q.angle = 0;
    q.grayscale = true;
    r_->Draw(q);
    EXPECT_TRUE(PixelIs(*r_, 2, 2, {0, 255, 0}));
    // The vertical flip brings the bottom row up, so blue stands where red was.
    EXPECT_TRUE(PixelIs(*r_, 18, 2, {0, 0, 255}));
    EXPECT_TRUE(PixelIs(*r_, 45, 2, {255, 0, 0}));
    // The quarter turn also carries the bottom-left blue to the top left; together with the red
    // probe this tells clockwise from counter-clockwise.
    EXPECT_TRUE(PixelIs(*r_, 34, 2, {0, 0, 255}));
    // Rec. 601 luma of pure red, green, blue.
    EXPECT_TRUE(PixelIs(*r_, 50, 2, {76, 76, 76}));
    // Green weighs 0.587, so 255 becomes 150; blue weighs 0.114 and becomes 29.
    EXPECT_TRUE(PixelIs(*r_, 62, 2, {150, 150, 150}));
    EXPECT_TRUE(PixelIs(*r_, 50, 14, {29, 29, 29}));
}

TEST_F(OffscreenTest, ClipsNestAndPopRestores) {
    r_->PushClip({0, 0, 32, 32});
    r_->PushClip({16, 16, 32, 32});  // intersected: 16..32
    EXPECT_EQ(*r_->CurrentClip(), (Rect{16, 16, 16, 16}));
    // The fill covers the whole output but may only reach 16..32 on both axes, so the probes at
    // 10,20 and 40,40 still find the background.
    r_->FillRect({0, 0, 64, 48}, C(255, 0, 0));
    r_->PopClip();
    // One pop brings back the outer clip 0..32, which lets this square through. The blue one at
    // 56,40 lies outside it and needs the second pop.
    r_->FillRect({0, 0, 8, 8}, C(0, 255, 0));
    r_->PopClip();
    EXPECT_FALSE(r_->CurrentClip());
    r_->FillRect({56, 40, 8, 8}, C(0, 0, 255));
    // An empty clip draws nothing (SDL would read it as no clip).
    r_->PushClip({40, 0, 0, 10});
    // Were the empty clip ignored, this yellow would cover every probe below.
    r_->FillRect({0, 0, 64, 48}, C(255, 255, 0));
    r_->PopClip();
    r_->PopClip();  // unmatched: error line, no effect
    EXPECT_TRUE(PixelIs(*r_, 20, 20, {255, 0, 0}));
    EXPECT_TRUE(PixelIs(*r_, 10, 20, {10, 20, 30}));
    EXPECT_TRUE(PixelIs(*r_, 40, 40, {10, 20, 30}));
    EXPECT_TRUE(PixelIs(*r_, 4, 4, {0, 255, 0}));
    EXPECT_TRUE(PixelIs(*r_, 60, 44, {0, 0, 255}));
    EXPECT_TRUE(Logged(LogLevel::Error, "Renderer::PopClip without a matching PushClip"));
}

TEST_F(OffscreenTest, CutOutMaskDrawsOverlayEverywhereButTheShape) {
    auto target = Texture::CreateRenderTarget(64, 48);
    ASSERT_TRUE(target);
    r_->FillRect({0, 0, 64, 48}, C(0, 200, 0));  // the scene under the overlay
    r_->BeginRenderTarget(target);
    EXPECT_EQ(r_->TargetWidth(), 64);
    r_->FillRect({0, 0, 64, 48}, C(0, 0, 0, 255));
    // Erase takes away what the target already holds, alpha included, and leaves a see-through
    // hole at 16..32 in the opaque black.
    r_->FillRect({16, 16, 16, 16}, Color::white(), BlendMode::Erase);
    r_->EndRenderTarget();
    EXPECT_FALSE(r_->InRenderTarget());
    // Drawn after the target is ended, so it lands on the output: black hides the scene except in
    // the hole. Pixel 31 is the last one inside it, and 33 is already outside.
    r_->DrawTexture(*target, {0, 0, 64, 48});
    EXPECT_TRUE(PixelIs(*r_, 4, 4, {0, 0, 0}));
    EXPECT_TRUE(PixelIs(*r_, 60, 44, {0, 0, 0}));
    EXPECT_TRUE(PixelIs(*r_, 20, 20, {0, 200, 0}));
    EXPECT_TRUE(PixelIs(*r_, 31, 31, {0, 200, 0}));
    EXPECT_TRUE(PixelIs(*r_, 33, 20, {0, 0, 0}));
}

TEST_F(OffscreenTest, BadTargetsAreRefusedAndDrawsStayOnTheOutput) {
    auto plain = Quad2x2();
    // An ordinary texture cannot be drawn into, so the fill below goes to the output, where the
    // probe finds it.
    r_->BeginRenderTarget(plain);
    r_->FillRect({0, 0, 8, 8}, C(255, 0, 255));
    r_->EndRenderTarget();
    r_->EndRenderTarget();
    EXPECT_TRUE(PixelIs(*r_, 2, 2, {255, 0, 255}));
    EXPECT_TRUE(Logged(LogLevel::Error, "Renderer::BeginRenderTarget: not a render target texture"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Renderer::EndRenderTarget without a matching BeginRenderTarget"));
    // A 2 x 2 RGBA texture needs 16 bytes; three are refused with a null result, as is a target of
    // zero width.
    EXPECT_FALSE(Texture::Create(2, 2, {1, 2, 3}));
    EXPECT_FALSE(Texture::CreateRenderTarget(0, 5));
}

TEST_F(OffscreenTest, ScreenshotWritesAnOpaquePng) {
    r_->FillRect({0, 0, 32, 48}, C(250, 10, 10));
    auto path = std::filesystem::temp_directory_path() / "vantor-render-test" / "shot.png";
    // A picture left by an earlier run could otherwise pass for this one.
    std::filesystem::remove(path);
    ASSERT_TRUE(r_->Screenshot(path));
    auto back = Texture::LoadFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 48);
    EXPECT_EQ(*back->GetPixel(5, 5), (Color32{250, 10, 10, 255}));
    EXPECT_EQ(*back->GetPixel(40, 5), (Color32{10, 20, 30, 255}));
    EXPECT_FALSE(Texture::LoadFile("/nonexistent/x.png"));
}

TEST_F(OffscreenTest, PngPixelsAreDecodedOnFirstUse) {
    r_->FillRect({0, 0, 64, 48}, C(0, 200, 0));
    const auto dir = std::filesystem::temp_directory_path() / "vantor-render-test";
    ASSERT_TRUE(r_->Screenshot(dir / "late.png"));
    ASSERT_TRUE(r_->Screenshot(dir / "broken.png"));
    // The second argument puts off decoding; the size is known at once, the pixels are not.
    auto late = Texture::LoadFile(dir / "late.png", true);
    auto broken = Texture::LoadFile(dir / "broken.png", true);
    ASSERT_TRUE(late && broken);
    EXPECT_EQ(broken->width(), 64);  // the size is read from the header
    // Pixels come from the file as it is at first use; one cut after loading decodes to transparent.
    std::filesystem::resize_file(dir / "broken.png", 40);
    EXPECT_EQ(*late->GetPixel(3, 3), (Color32{0, 200, 0, 255}));
    // The 40 bytes left hold the PNG signature and the header chunk, 33 bytes together, but no
    // pixel data.
    EXPECT_EQ(*broken->GetPixel(3, 3), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(broken->pixels().size(), 64u * 48u * 4u);
    // The broken pixels are asked for twice above, yet the failure is logged once.
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
}

TEST_F(OffscreenTest, FrameDrawsCamerasSpritesAndPasses) {
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    // The orthographic size is half the visible height: 4.8 units over 48 pixels.
    cam->SetOrthographicSize(2.4f);  // 48 px tall: 10 px a unit
    cam->SetBackgroundColor(C(40, 40, 40));
    camGo->transform()->SetPosition({0, 0, -10});
    auto* go = GameObject::Create("Sprite");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::Create("sq", Texture::CreateSolid(10, 10, {250, 200, 0, 255}), 10));
    // World y points up and pixel y down, so the centre is at 32 + 10 = 42 and 24 - 10 = 14.
    go->transform()->SetPosition({1, 1, 0});  // pixels 37..47 x, 9..19 y
    int pass = Renderer::AddPass(0, [](Renderer& r) { r.FillRect({0, 40, 8, 8}, Color::white()); });
    Frames(1);
    // Removed before the second frame, where the same corner must show the camera's background
    // again.
    Renderer::RemovePass(pass);
    EXPECT_TRUE(PixelIs(*r_, 42, 14, {250, 200, 0}));
    EXPECT_TRUE(PixelIs(*r_, 30, 14, {40, 40, 40}));
    EXPECT_TRUE(PixelIs(*r_, 2, 44, {255, 255, 255}));
    sr->SetGrayscale(true);
    sr->SetColor(C(255, 255, 255, 255));
    Frames(1);
    // Blue is 0 and drops out; adding 500 rounds to the nearest, so 192150 gives 192.
    int luma = (250 * 299 + 200 * 587 + 500) / 1000;
    EXPECT_TRUE(PixelIs(*r_, 42, 14, {luma, luma, luma}));
    EXPECT_TRUE(PixelIs(*r_, 2, 44, {40, 40, 40}));
}

TEST_F(OffscreenTest, WorldTextDrawsInsideItsBoxThroughTheCamera) {
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(2.4f);  // 10 px a unit
    cam->SetBackgroundColor(Color::black());
    camGo->transform()->SetPosition({0, 0, -10});
    auto* go = GameObject::Create("Label");
    auto* text = go->AddComponent<TextMesh>();
    text->SetText("<color=#00ff00>HH</color>");
    text->settings().fontSize = 40;
    text->settings().alignment = TextAnchor::MiddleCenter;
    text->SetPixelsPerUnit(20);  // 40 px glyphs are 2 units, 20 output pixels tall
    text->SetSize({3, 3});       // 30 x 30 output pixels centred on (1, 0): x 27..57, y 9..39
    go->transform()->SetPosition({1, 0, 0});
    Frames(1);
    auto px = r_->ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * 64 + x) * 4];
            // Counts clearly green pixels, inside or outside the half-open box. Faint glyph edges
            // fall below the limits and count for neither.
            if (p[1] > 128 && p[0] < 60) (x >= 27 && x < 57 && y >= 9 && y < 39 ? inside : outside)++;
        }
    // Asks only for a fair number of pixels, so the test does not hang on the exact shape of the
    // glyphs.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

using NullTest = testsupport::HeadlessTest;

TEST_F(NullTest, NullIsTheDefaultAndKeepsNoPixels) {
    EXPECT_TRUE(Renderer::IsNull());
    Renderer& r = Renderer::Current();
    EXPECT_EQ(r.OutputWidth(), 1080);
    EXPECT_EQ(r.OutputHeight(), 1920);
    r.FillRect({0, 0, 1, 1}, Color::white());
    EXPECT_FALSE(r.ReadPixel(0, 0));
    EXPECT_FALSE(r.Screenshot("/tmp/never.png"));
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
    // The null output follows the screen size, so cameras and the UI agree in tests.
    Platform::SetScreenSize(800, 600);
    EXPECT_EQ(r.OutputWidth(), 800);
    EXPECT_EQ(r.OutputHeight(), 600);
    // Here the screen takes its size from the installed renderer, the other way round from the
    // null one. `r` was bound before this, so the last check asks Current() again.
    Renderer::Install(CreateOffscreenRenderer(8, 6));
    EXPECT_FALSE(Renderer::IsNull());
    EXPECT_EQ(Platform::ScreenWidth(), 8);
    EXPECT_EQ(Platform::ScreenHeight(), 6);
    Engine::ResetForTests();
    EXPECT_TRUE(Renderer::IsNull());
    EXPECT_EQ(Platform::ScreenWidth(), 1080);
    EXPECT_EQ(Renderer::Current().OutputHeight(), 1920);
}

}  // namespace
