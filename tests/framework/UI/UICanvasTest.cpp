// UICanvas registry: UI camera hand-out, reference resolutions, safe-area fit; AutoSetUiCamera.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeArea.h"
#include "framework/UI/Scripts/UICanvas/UICanvas.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"

using namespace Orvik;

// Drives the camera, resolution and safe-area state that UICanvas components share through static
// calls. Most tests build canvases with MakeCanvas and link a UI camera through RegisterUIManager.
// The order of the two matters: a canvas made after the link takes the camera at creation, while
// one made before it has none until a later push. Layout and rotation changes are picked up on a
// frame, so those tests step one before checking.
class UICanvasTest : public UITest {
  protected:
    // Insets and screen size are global engine state, not part of the scene, so a test that
    // changes them would otherwise leak into the next one.
    void TearDown() override {
        engine::SafeArea::ClearInsets();
        engine::Platform::SetScreenSize(1080, 1920);
        UITest::TearDown();
    }
    void RegisterUIManager() {
        uiCamera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
        // The lambda reads the fixture's field when it is called. A filled optional means that a
        // manager is registered, which is distinct from the empty result expected when none is.
        UICanvas::SetUIManagerLink([this] { return std::optional<engine::Camera*>(uiCamera); });
    }
    // A root canvas with a scaler and UICanvas; `prepare` runs before UICanvas is created.
    UICanvas* MakeCanvas(const std::string& name, std::function<void(engine::GameObject*)> prepare = {}) {
        auto* go = engine::GameObject::Create<engine::RectTransform>(name);
        go->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        go->AddComponent<engine::CanvasScaler>();
        // The object is already active, so UICanvas takes its camera as soon as it is added. A
        // world camera set after that would come too late to count as the canvas's own.
        if (prepare) prepare(go);
        return go->AddComponent<UICanvas>();
    }
    engine::Camera* uiCamera = nullptr;
};

TEST_F(UICanvasTest, OnlyCanvasesWithoutACameraGetTheUICamera) {
    RegisterUIManager();
    auto* own = engine::GameObject::Create("Own")->AddComponent<engine::Camera>();
    auto* a = MakeCanvas(
        "A", [&](engine::GameObject* go) { go->GetComponent<engine::Canvas>()->SetWorldCamera(own); });
    auto* b = MakeCanvas("B");
    EXPECT_EQ(a->_canvas->worldCamera(), own);
    EXPECT_EQ(b->_canvas->worldCamera(), uiCamera);
    EXPECT_EQ(UICanvas::Canvases().size(), 2u);
    // Immediate destruction takes the canvas out of the registry at once, so the count drops from
    // 2 to 1 without a frame.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(UICanvas::Canvases().size(), 1u);
}

TEST_F(UICanvasTest, SafeAreaAnchorsOnAPortraitCanvas) {
    engine::Platform::SetScreenSize(1080, 2400);
    // The third inset is cut from the top and the fourth from the bottom. On a height of 2400, 100
    // each gives anchors 100/2400 = 0.0417 and 2300/2400 = 0.9583.
    engine::SafeArea::SetInsets(0, 0, 100, 100);
    // The safe-area child must be set before the first enable, as a builder does.
    auto* go = engine::GameObject::Create<engine::RectTransform>("C2");
    go->SetActive(false);
    go->AddComponent<engine::Canvas>();
    auto* uc = go->AddComponent<UICanvas>();
    auto* safe = engine::GameObject::Create<engine::RectTransform>("Safe", go->transform());
    uc->_safeAreaTransform = engine::RectTransform::Of(safe->transform());
    go->SetActive(true);
    auto* rt = engine::RectTransform::Of(safe->transform());
    EXPECT_NEAR(rt->anchorMin().x, 0, 1e-4);
    EXPECT_NEAR(rt->anchorMin().y, 100.f / 2400, 1e-4);
    EXPECT_NEAR(rt->anchorMax().x, 1, 1e-4);
    EXPECT_NEAR(rt->anchorMax().y, 2300.f / 2400, 1e-4);
    EXPECT_NEAR(rt->anchorMax().y, 0.9583, 1e-4);

    engine::SafeArea::SetInsets(0, 0, 200, 0);  // seen by the per-frame check on the desktop
    Frames(1);
    EXPECT_NEAR(rt->anchorMax().y, 2200.f / 2400, 1e-4);
}

TEST_F(UICanvasTest, ReferenceResolutionsAreSharedOnlyWhenTheyChange) {
    RegisterUIManager();
    auto* a = MakeCanvas("A");
    EXPECT_EQ(UICanvas::GetReferenceResolution(), (engine::Vector2{1080, 1920}));
    // Set behind the registry's back as a marker: if the next call pushed its value, 720x1280
    // would be overwritten.
    a->_scaler->SetReferenceResolution({720, 1280});
    UICanvas::SetAllReferenceResolutions({1080, 1920});  // unchanged: nothing is pushed
    EXPECT_EQ(a->_scaler->referenceResolution(), (engine::Vector2{720, 1280}));
    UICanvas::SetAllReferenceResolutions({1440, 2560});
    EXPECT_EQ(a->_scaler->referenceResolution(), (engine::Vector2{1440, 2560}));
}

TEST_F(UICanvasTest, CanvasBeforeTheUIManagerGetsTheCameraLater) {
    auto* early = MakeCanvas("Early");
    EXPECT_EQ(early->_canvas->worldCamera(), nullptr);
    // With no manager linked the reported reference is landscape, whereas the test that registers
    // one first reads 1080x1920.
    EXPECT_EQ(UICanvas::GetReferenceResolution(), (engine::Vector2{1920, 1080}));
    auto* auto1 = engine::GameObject::Create<engine::RectTransform>("Auto");
    auto1->AddComponent<engine::Canvas>();
    auto1->AddComponent<AutoSetUiCamera>();
    RegisterUIManager();
    // AutoSetUiCamera was added before the link existed, so it has to look again on a later frame.
    Frames(1);
    EXPECT_EQ(auto1->GetComponent<engine::Canvas>()->worldCamera(), uiCamera);
    // This push reaches canvases already registered, including one that was created without a
    // camera.
    UICanvas::SetAllCanvasCamera(uiCamera);
    EXPECT_EQ(early->_canvas->worldCamera(), uiCamera);
}

TEST_F(UICanvasTest, ResolutionAndOrientationChanges) {
    int resolutions = 0, orientations = 0;
    UICanvas::onResolutionChange().AddListener([&] { ++resolutions; });
    UICanvas::onOrientationChange().AddListener([&] { ++orientations; });
    MakeCanvas("A");
    UICanvas::ResolutionChanged();  // nothing recorded yet: a change
    engine::Platform::SetScreenSize(1080, 1920);
    // The size equals the one just recorded, so the counter stays at 1.
    UICanvas::ResolutionChanged();
    EXPECT_EQ(resolutions, 1);
    engine::Platform::SetScreenSize(1920, 1080);
    UICanvas::ResolutionChanged();
    EXPECT_EQ(resolutions, 2);
    // Width 1920 now exceeds height 1080.
    EXPECT_TRUE(UICanvas::_isLandscape());
    Frames(1);  // the first canvas notices the rotation
    EXPECT_EQ(orientations, 1);
}

TEST_F(UICanvasTest, TheRegisteredUIManagerGivesItsCamera) {
    EXPECT_FALSE(UICanvas::UIManagerCamera().has_value());
    auto* cam = engine::GameObject::Create("UICam")->AddComponent<engine::Camera>();
    auto* go = engine::GameObject::Create<engine::RectTransform>("UI");
    // Kept inactive so that UICamera is set before the manager's activation registers it.
    go->SetActive(false);
    go->AddComponent<UIManager>()->UICamera = cam;
    go->SetActive(true);
    ASSERT_TRUE(UICanvas::UIManagerCamera().has_value());
    EXPECT_EQ(*UICanvas::UIManagerCamera(), cam);
    EXPECT_EQ(MakeCanvas("Late")->_canvas->worldCamera(), cam);
}
