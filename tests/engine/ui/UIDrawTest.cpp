// What the UI pass draws, probed on the software renderer: order, clipping, cut-outs, groups, text.
#include <gtest/gtest.h>

#include <cstdlib>

#include "UITestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// 216 x 384 output: the canvas scale is 0.2, so canvas point (x, y) is pixel (108 + x/5, 192 - y/5).
class UIDrawTest : public UITest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        UITest::SetUp();
        auto r = CreateOffscreenRenderer(216, 384);
        if (!r) GTEST_SKIP() << "no software renderer";
        Renderer::Install(std::move(r));
    }
    Color32 At(Vector2 canvasPoint) {
        auto c = Renderer::Current().ReadPixel(static_cast<int>(108 + canvasPoint.x / 5),
                                               static_cast<int>(192 - canvasPoint.y / 5));
        return c.value_or(Color32{1, 2, 3, 4});
    }
    static Color32 Rgb(unsigned char r, unsigned char g, unsigned char b) { return {r, g, b, 255}; }
    static bool SameRgb(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    Image* Solid(const std::string& name, Vector2 pos, Vector2 size, Color c, Transform* parent = nullptr) {
        Image* i = Box(name, pos, size, parent);
        i->SetColor(c);
        return i;
    }
};

TEST_F(UIDrawTest, OrderClipsCutoutsAndGroups) {
    Image* bg = Solid("Background", {0, 0}, {0, 0}, Color::red());
    bg->rectTransform()->SetAnchorMin({0, 0});
    bg->rectTransform()->SetAnchorMax({1, 1});
    Solid("Centre", {0, 0}, {500, 500}, Color::green());

    // A rect mask clips a large child to the mask's rect.
    RectTransform* view = MakeRect("View", {0, -600}, {300, 300});
    view->gameObject()->AddComponent<RectMask2D>();
    Solid("Clipped", {0, 0}, {1000, 1000}, Color::blue(), view);

    // A second canvas with a higher sort order draws over a later sibling of the first.
    Solid("Under", {300, 600}, {200, 200}, {1, 0, 1, 1});
    GameObject* top = GameObject::Create<RectTransform>("Top");
    top->AddComponent<Canvas>()->SetSortingOrder(1);
    top->AddComponent<CanvasScaler>();
    Solid("Over", {300, 600}, {200, 200}, {1, 1, 0, 1}, top->transform());

    // A cut-out overlay is drawn everywhere in its rect except in the hole.
    Image* overlay = Solid("Overlay", {0, 600}, {1080, 400}, Color::black());
    overlay->gameObject()->AddComponent<CutoutMask>();
    Solid("Hole", {-300, 0}, {200, 200}, Color::white(), overlay->transform());

    // A group at alpha 0 hides its subtree; a mask with its graphic hidden still clips.
    Image* hidden = Solid("Hidden", {-300, -200}, {100, 100}, Color::white());
    hidden->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
    Image* maskImg = Solid("MaskGraphic", {300, -200}, {100, 100}, Color::white());
    maskImg->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Solid("Masked", {0, 0}, {400, 400}, Color::blue(), maskImg->transform());

    Renderer::RenderFrame();
    EXPECT_TRUE(SameRgb(At({0, 0}), Rgb(0, 255, 0)));
    EXPECT_TRUE(SameRgb(At({-500, -900}), Rgb(255, 0, 0)));
    EXPECT_TRUE(SameRgb(At({0, -600}), Rgb(0, 0, 255)));
    EXPECT_TRUE(SameRgb(At({0, -800}), Rgb(255, 0, 0)));  // below the mask's rect
    EXPECT_TRUE(SameRgb(At({300, 600}), Rgb(255, 255, 0)));
    EXPECT_TRUE(SameRgb(At({-300, 600}), Rgb(255, 0, 0)));  // through the hole
    EXPECT_TRUE(SameRgb(At({0, 600}), Rgb(0, 0, 0)));       // the overlay
    EXPECT_TRUE(SameRgb(At({-300, -200}), Rgb(255, 0, 0)));
    EXPECT_TRUE(SameRgb(At({300, -200}), Rgb(0, 0, 255)));  // masked child, mask graphic hidden
    EXPECT_TRUE(SameRgb(At({300, -300}), Rgb(255, 0, 0)));  // outside the mask

    // Moving the hole moves the cut-out.
    RectTransform::Of(overlay->transform()->GetChild(0))->SetAnchoredPosition({300, 0});
    Renderer::RenderFrame();
    EXPECT_TRUE(SameRgb(At({-300, 600}), Rgb(0, 0, 0)));
}

TEST_F(UIDrawTest, OverrideLayersInsideAMaskStayClipped) {
    Image* bg = Solid("Background", {0, 0}, {1080, 1920}, Color::red());
    RectTransform* view = MakeRect("View", {0, 0}, {300, 300});
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* sub = MakeRect("Sub", {0, 0}, {300, 300}, view);
    auto* c = sub->gameObject()->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(3);
    Solid("Inside", {0, 0}, {1000, 1000}, Color::blue(), sub);
    Solid("Later", {0, 0}, {200, 200}, Color::green());  // later sibling, lower layer: under the blue
    Renderer::RenderFrame();
    EXPECT_TRUE(SameRgb(At({0, 0}), Rgb(0, 0, 255)));
    EXPECT_TRUE(SameRgb(At({0, 400}), Rgb(255, 0, 0)));  // outside the mask
    bg->SetColor(Color::white());
    Renderer::RenderFrame();
    EXPECT_TRUE(SameRgb(At({400, 0}), Rgb(255, 255, 255)));
}

TEST_F(UIDrawTest, TextDrawsInsideItsRectAndReportsItsSize) {
    Solid("Background", {0, 0}, {1080, 1920}, Color::black());
    RectTransform* rt = MakeRect("Label", {0, 0}, {1000, 300});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(120);
    text->SetText("Xin chào <color=#FF0000>thế giới</color>");
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Vector2 pref = text->GetPreferredValues();
    EXPECT_GT(pref.x, 500);
    EXPECT_GT(pref.y, 100);
    // Wrapped at half its width it takes at least two lines.
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    EXPECT_GT(text->GetPreferredValues(pref.x / 2).y, pref.y * 1.8f);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Renderer::RenderFrame();
    int lit = 0, red = 0;
    for (int y = 192 - 30; y < 192 + 30; ++y)
        for (int x = 8; x < 208; ++x) {
            auto c = Renderer::Current().ReadPixel(x, y);
            if (c && c->r > 128) ++lit;
            if (c && c->r > 128 && c->g < 80) ++red;
        }
    EXPECT_GT(lit, 50);
    EXPECT_GT(red, 10);  // the tagged words
    EXPECT_EQ(text->plainText(), "Xin chào thế giới");
}

}  // namespace
}  // namespace uitest
