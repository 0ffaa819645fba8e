// UICanvas and AutoSetUiCamera: canvas registry, reference resolution, UI camera and safe area.
#include "framework/UI/Scripts/UICanvas/UICanvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"

namespace Orvik {

namespace {

// Keeps one process-wide list of live canvases and the values they share: reference resolution, UI
// camera, last seen screen state and change callbacks. A canvas joins the list in Awake, takes the
// shared values if a UI manager answers, and leaves in OnDestroy. On non-mobile builds the first
// live canvas polls the screen in Update, raises the orientation callbacks and passes safe-area
// changes on to the whole list. AutoSetUiCamera stays outside the list and asks for the UI
// manager's camera until its canvas has one.
struct Registry {
    CallbackList onOrientationChange, onResolutionChange;
    bool isLandscape = false;
    std::vector<engine::Ref<UICanvas>> canvases;
    bool screenChangeVarsInitialized = false;
    // CurrentOrientation never returns AutoRotation, so until a real orientation is stored the
    // first polling Update sees a change and raises onOrientationChange.
    ScreenOrientation lastOrientation = ScreenOrientation::AutoRotation;
    engine::Vector2 lastResolution{};
    engine::Rect lastSafeArea{};
    engine::Vector2 wantedReferenceResolution{1920, 1080};
    engine::Ref<engine::Camera> wantedCanvasCamera;
    UICanvas::UIManagerLink link;
};

// The reset hook is added once, on first use, and assigns a fresh Registry in place: references to
// it stay valid, but the canvases, callbacks and link are dropped.
Registry& R() {
    static Registry r;
    static bool hooked = [] {
        engine::Engine::AddResetHook([] { r = Registry{}; });
        return true;
    }();
    (void)hooked;
    return r;
}

// Judges by size alone: 1920x1080 gives LandscapeLeft, while a square 1000x1000 counts as
// Portrait.
ScreenOrientation CurrentOrientation() {
    return engine::Platform::ScreenWidth() > engine::Platform::ScreenHeight()
               ? ScreenOrientation::LandscapeLeft
               : ScreenOrientation::Portrait;
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Platform::ScreenWidth()),
            static_cast<float>(engine::Platform::ScreenHeight())};
}

constexpr bool kMobile =
#if defined(__ANDROID__) || defined(__APPLE__) && defined(TARGET_OS_IPHONE)
    true;
#else
    false;
#endif

}  // namespace

void UICanvas::SetUIManagerLink(UIManagerLink link) {
    R().link = std::move(link);
}
std::optional<engine::Camera*> UICanvas::UIManagerCamera() {
    if (R().link) return R().link();
    if (!UIManager::IsInstanceValid()) return std::nullopt;
    UIManager* m = UIManager::Instance();
    return m ? std::optional<engine::Camera*>(m->UICamera.Get()) : std::nullopt;
}

CallbackList& UICanvas::onOrientationChange() {
    return R().onOrientationChange;
}
CallbackList& UICanvas::onResolutionChange() {
    return R().onResolutionChange;
}
bool UICanvas::_isLandscape() {
    return R().isLandscape;
}

// Returns a snapshot without the dead entries, so callers can loop over it while the registry
// itself changes.
std::vector<UICanvas*> UICanvas::Canvases() {
    std::vector<UICanvas*> out;
    for (auto& c : R().canvases)
        if (c) out.push_back(c.Get());
    return out;
}

void UICanvas::SetAllCanvasCamera(engine::Camera* cam) {
    if (R().wantedCanvasCamera.Get() == cam) return;
    R().wantedCanvasCamera = cam;
    for (auto* c : Canvases()) c->UpdateCanvasCamera();
}

void UICanvas::SetAllReferenceResolutions(engine::Vector2 resolution) {
    // The limit is on the squared distance, so resolutions less than 0.00001 apart count as equal
    // and no scaler is touched.
    if ((R().wantedReferenceResolution - resolution).sqrMagnitude() < 1e-10f) return;
    R().wantedReferenceResolution = resolution;
    for (auto* c : Canvases()) c->UpdateReferenceResolution();
}

engine::Vector2 UICanvas::GetReferenceResolution() {
    return R().wantedReferenceResolution;
}

engine::Vector2 UICanvas::CanvasSize() {
    auto list = Canvases();
    if (list.empty() || !list.front()->_rectTransform) {
        engine::Debug::LogError("UICanvas.CanvasSize: no canvas is registered");
        return {};
    }
    return list.front()->_rectTransform->rect().size();
}

engine::Vector2 UICanvas::SafeAreaSize() {
    for (auto* c : Canvases())
        if (c->_safeAreaTransform) return c->_safeAreaTransform->rect().size();
    return CanvasSize();
}

// Stores the new state before invoking, so callbacks that read _isLandscape see the new value. The
// size is stored too, so a ResolutionChanged right afterwards finds no difference and raises
// nothing.
void UICanvas::OrientationChanged() {
    auto& r = R();
    r.lastOrientation = CurrentOrientation();
    r.lastResolution = ScreenSize();
    r.isLandscape = r.lastOrientation == ScreenOrientation::LandscapeLeft ||
                    r.lastOrientation == ScreenOrientation::LandscapeRight;
    r.onOrientationChange.Invoke();
}

void UICanvas::SafeAreaChanged() {
    engine::Rect s = engine::SafeArea::Get();
    if (s == R().lastSafeArea) return;
    R().lastSafeArea = s;
    for (auto* c : Canvases()) c->ApplySafeArea();
}

void UICanvas::ResolutionChanged() {
    auto& r = R();
    engine::Vector2 now = ScreenSize();
    // A change must reach one pixel on either axis: 1920x1080 to 1921x1080 counts.
    if (std::abs(now.x - r.lastResolution.x) < 1 && std::abs(now.y - r.lastResolution.y) < 1) return;
    r.lastResolution = now;
    r.isLandscape = now.y < now.x;
    r.onResolutionChange.Invoke();
}

void UICanvas::UpdateReferenceResolution() {
    auto* s = _scaler.Get();
    if (!s) return;
    if ((s->referenceResolution() - R().wantedReferenceResolution).sqrMagnitude() >= 1e-10f)
        s->SetReferenceResolution(R().wantedReferenceResolution);
}

void UICanvas::UpdateCanvasCamera() {
    auto* c = _canvas.Get();
    // Fills only an empty slot: a canvas that already has a world camera keeps it, even after
    // SetAllCanvasCamera.
    if (c && !c->worldCamera() && R().wantedCanvasCamera) c->SetWorldCamera(R().wantedCanvasCamera.Get());
}

void UICanvas::ApplySafeArea() {
    auto* t = _safeAreaTransform.Get();
    auto* c = _canvas.Get();
    if (!t || !c) return;
    engine::Rect s = engine::SafeArea::Get();
    engine::Rect p = c->pixelRect();
    // An empty pixel rectangle would make the divisions below divide by zero.
    if (p.width <= 0 || p.height <= 0) return;
    bool landscape = R().isLandscape;
    // Anchors are fractions of the canvas. In portrait, a 1000x2000 canvas with a safe area at y
    // 100 and height 1800 gets vertical anchors 0.05 and 0.95; in landscape the height is left
    // full and only x is fitted.
    t->SetAnchorMin({s.x / p.width, landscape ? 0.f : s.y / p.height});
    t->SetAnchorMax({(s.x + s.width) / p.width, landscape ? 1.f : (s.y + s.height) / p.height});
}

void UICanvas::Awake() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    if (!_scaler) _scaler = GetComponent<engine::CanvasScaler>();
    _rectTransform = engine::RectTransform::Of(transform());
    auto& r = R();
    if (std::none_of(r.canvases.begin(), r.canvases.end(), [this](auto& c) { return c.Get() == this; }))
        r.canvases.emplace_back(this);
    auto cam = UIManagerCamera();
    // Without a UI manager the canvas stays registered but takes no shared resolution or camera
    // here.
    if (!cam) return;
    // This canvas's own scaler sets the shared resolution, so the last canvas to wake with a
    // scaler decides it.
    if (auto* s = _scaler.Get()) r.wantedReferenceResolution = s->referenceResolution();
    r.wantedCanvasCamera = *cam;
    UpdateReferenceResolution();
    UpdateCanvasCamera();
    if (!r.screenChangeVarsInitialized) {
        r.lastOrientation = CurrentOrientation();
        r.lastResolution = ScreenSize();
        r.lastSafeArea = engine::SafeArea::Get();
        r.screenChangeVarsInitialized = true;
    }
}

void UICanvas::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    R().lastSafeArea = engine::SafeArea::Get();
    ApplySafeArea();
}

void UICanvas::Update() {
    if (kMobile) return;
    auto list = Canvases();
    // Only the first live canvas polls, so one screen change raises its callbacks once, not once
    // per canvas.
    if (list.empty() || list.front() != this) return;
    // Orientation goes first because ApplySafeArea reads the landscape flag that it sets.
    if (CurrentOrientation() != R().lastOrientation) OrientationChanged();
    if (engine::SafeArea::Get() != R().lastSafeArea) SafeAreaChanged();
    UpdateCanvasCamera();
}

void UICanvas::OnDestroy() {
    std::erase_if(R().canvases, [this](auto& c) { return !c || c.Get() == this; });
}

void AutoSetUiCamera::Awake() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    Setup();
}

void AutoSetUiCamera::Setup() {
    auto* c = canvas.Get();
    if (!c || c->worldCamera()) return;
    auto cam = UICanvas::UIManagerCamera();
    if (cam && *cam) c->SetWorldCamera(*cam);
}

}  // namespace Orvik
