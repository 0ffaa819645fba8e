// SceneTransition: the circle-mask transition that wraps the game's scene loads.
#include "engine/scene/SceneTransition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Above every canvas the game authors.
constexpr int kSortingOrder = 32000;
// The texture is square, so this gives 256 * 256 * 4 = 262144 bytes, built anew for each
// transition.
constexpr int kCircleTexels = 256;

// A white disc with a one-texel soft edge; the cut-out shape of the overlay.
std::shared_ptr<Sprite> MakeCircleSprite() {
    const int n = kCircleTexels;
    // Every byte starts at 255, so the loop writes alpha alone and even the transparent texels
    // stay white.
    std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4, 255);
    const float r = n / 2.f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // Alpha is the distance from the texel centre inwards to the rim, cut to 0..1. With n
            // = 256, texel (255, 127) lies 127.5 from the centre, so a is about 0.499 and the byte
            // is 127; the corner texel (0, 0) lies about 180 away and gets 0.
            const float a = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            rgba[(static_cast<size_t>(y) * n + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
        }
    return Sprite::Create("transition_circle", Texture::Create(n, n, std::move(rgba)));
}

// Drives one transition on the overlay's root object, then destroys that object.
class SceneTransitionRunner : public Behaviour {
  public:
    // Update moves through these in order and never back. Loading lasts from the load request to
    // the next Update, Done from the end of opening to the destruction of the object.
    enum class Phase { Waiting, Closing, Loading, Opening, Done };

    // Inside this class the name means this string and hides the engine's Scene type. LoadScene
    // fills these four fields after AddComponent has returned.
    std::string Scene;
    float DelaySeconds = 0;
    Ref<RectTransform> Root;
    Ref<RectTransform> Circle;

    // LoadScene creates the circle with size zero, which is the closed state; this gives it the
    // open size that Waiting calls for.
    void Start() override { Apply(); }

    void Update() override {
        const float dt = Time::unscaledDeltaTime();
        switch (phase_) {
            case Phase::Waiting:
                elapsed_ += dt;
                if (elapsed_ >= DelaySeconds) Enter(Phase::Closing);
                break;
            case Phase::Closing:
                elapsed_ += dt;
                if (elapsed_ >= SceneTransition::kCloseSeconds) {
                    Enter(Phase::Loading);
                    // Performed at the end of this frame; the next Update sees the new scene.
                    SceneManager::LoadScene(Scene);
                }
                break;
            case Phase::Loading:
                // This frame's delta time is not added, so a long scene build does not eat into
                // the opening, which starts from a fully closed circle.
                Enter(Phase::Opening);
                break;
            case Phase::Opening:
                elapsed_ += dt;
                if (elapsed_ >= SceneTransition::kOpenSeconds) {
                    // The phase changes first because Apply still runs below, and Done keeps the
                    // circle at full size.
                    Enter(Phase::Done);
                    Object::Destroy(gameObject());
                }
                break;
            case Phase::Done:
                break;
        }
        // Runs after the switch so that the circle matches the phase just entered: on the frame
        // that requests the load it is already closed.
        Apply();
    }

  private:
    void Enter(Phase p) {
        phase_ = p;
        // Each phase counts from zero; time beyond the end of the previous one is dropped, not
        // carried over.
        elapsed_ = 0;
    }

    // Fraction of the screen left visible: 1 open, 0 closed.
    float Openness() const {
        switch (phase_) {
            case Phase::Waiting:
                return 1;
            case Phase::Closing:
                return 1 - std::clamp(elapsed_ / SceneTransition::kCloseSeconds, 0.f, 1.f);
            case Phase::Loading:
                return 0;
            case Phase::Opening:
                return std::clamp(elapsed_ / SceneTransition::kOpenSeconds, 0.f, 1.f);
            case Phase::Done:
                return 1;
        }
        return 1;
    }

    void Apply() {
        if (!Root || !Circle) return;
        const Rect r = Root->rect();
        // The diameter must reach the screen corners, so it follows the diagonal. A 1920 x 1080
        // rect gives about 2203 + 8 = 2211; at half openness the square of 0.5 leaves a quarter of
        // that, about 553.
        const float cover = std::sqrt(r.width * r.width + r.height * r.height) + 8;
        const float t = Openness();
        const float d = cover * t * t;  // eased: the circle slows as it closes in
        Circle->SetSizeDelta({d, d});
    }

    Phase phase_ = Phase::Waiting;
    float elapsed_ = 0;
};

// Holds the one transition allowed at a time. Nothing here resets it: IsRunning relies on the Ref
// testing false once the runner is destroyed.
Ref<SceneTransitionRunner>& Current() {
    static Ref<SceneTransitionRunner> current;
    return current;
}

RectTransform* StretchedChild(GameObject* parent, const std::string& name) {
    auto* go = GameObject::Create<RectTransform>(name, parent->transform());
    auto* rt = RectTransform::Of(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

}  // namespace

void SceneTransition::LoadScene(const std::string& name, float delaySeconds) {
    if (IsRunning()) {
        Debug::LogWarning("Scene transition already running; ignored the load of " + name);
        return;
    }
    // Checked before anything is created; otherwise the circle would close and open again with no
    // scene change.
    if (!SceneManager::IsRegistered(name)) {
        Debug::LogError("Scene not registered: " + name);
        return;
    }
    auto* rootGo = GameObject::Create<RectTransform>("SceneTransition");
    // Without this the load would free the overlay together with the old scene, and the runner
    // could never open the circle.
    Object::DontDestroyOnLoad(rootGo);
    auto* canvas = rootGo->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    rootGo->AddComponent<CanvasScaler>();
    rootGo->AddComponent<GraphicRaycaster>();

    // The dark overlay with the circle as its hole; it takes every pointer while the transition runs.
    auto* overlay = StretchedChild(rootGo, "Overlay");
    auto* shade = overlay->gameObject()->AddComponent<Image>();
    shade->SetColor({0, 0, 0, 1});
    shade->SetRaycastTarget(true);
    overlay->gameObject()->AddComponent<CutoutMask>();
    auto* circleGo = GameObject::Create<RectTransform>("Circle", overlay->transform());
    auto* circle = RectTransform::Of(circleGo->transform());
    circle->SetAnchorMin({0.5f, 0.5f});
    circle->SetAnchorMax({0.5f, 0.5f});
    circle->SetSizeDelta({0, 0});
    auto* disc = circleGo->AddComponent<Image>();
    disc->SetSprite(MakeCircleSprite());
    disc->SetRaycastTarget(false);
    // Input under the hole is blocked too.
    auto* blocker = StretchedChild(rootGo, "InputBlocker")->gameObject()->AddComponent<Image>();
    // Fully transparent, so the scene stays visible through the hole while the image still takes
    // pointers.
    blocker->SetColor({0, 0, 0, 0});
    blocker->SetRaycastTarget(true);

    auto* runner = rootGo->AddComponent<SceneTransitionRunner>();
    runner->Scene = name;
    // A negative delay counts as zero, and Waiting then ends at the first Update.
    runner->DelaySeconds = std::max(0.f, delaySeconds);
    runner->Root = RectTransform::Of(rootGo->transform());
    runner->Circle = circle;
    Current() = runner;
}

bool SceneTransition::IsRunning() {
    return static_cast<bool>(Current());
}

}  // namespace engine
