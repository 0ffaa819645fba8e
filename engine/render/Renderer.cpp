// Renderer base: clip and target stacks, the active backend, draw passes and the frame's render step.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"

namespace engine {
namespace {

// Holds the backend-independent half of rendering: the clip and target stacks, the installed
// backend and the frame loop. Shared state lives in S(), and the first use of a backend or pass
// hooks input, rendering and reset into the engine's steps. A frame draws the cameras by depth,
// each clipped to its viewport, then the passes by order. Stack changes are reported to the
// backend through OnTargetChanged and OnClipChanged, so it needs to know only the state in force.
struct PassEntry {
    int handle;
    int order;
    Renderer::Pass pass;
};

struct State {
    std::unique_ptr<Renderer> current;
    std::vector<PassEntry> passes;
    int nextPass = 1;
    bool registered = false;
    bool inputModule = false;
    bool framesSkipped = false;
};

State& S() {
    // Never destroyed: textures and components may die after static destruction began.
    static auto* s = new State;
    return *s;
}

void EnsureRegistered() {
    State& s = S();
    if (s.registered) return;
    s.registered = true;
    Engine::AddStepHook(FrameStep::Input, [] {
        // Fetched even when an input module is active, so a backend exists from the first input
        // step on.
        Renderer& r = Renderer::Current();
        if (!S().inputModule) r.PumpEvents();
    });
    Engine::AddStepHook(FrameStep::Render, [] { Renderer::RenderFrame(); });
    // A reset swaps the backend but leaves the passes and the registered flag alone, so the hooks
    // are not added twice.
    Engine::AddResetHook([] {
        S().framesSkipped = false;
        Renderer::Install(nullptr);
    });
}

// Always holds a value: rectangles that don't meet give zero size, not nullopt, which would mean
// no clipping at all. For x spans 0 to 100 and 150 to 200, x0 is 150, x1 is 100 and the width
// becomes 0.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

void Renderer::FillRect(Rect dst, Color color, BlendMode blend) {
    DrawQuad q;
    q.dst = dst;
    q.color = color;
    q.blend = blend;
    Draw(q);
}

void Renderer::DrawTexture(const Texture& texture, Rect dst, Color color) {
    DrawQuad q;
    q.texture = &texture;
    q.dst = dst;
    q.color = color;
    Draw(q);
}

void Renderer::PushClip(Rect rect) {
    auto& stack = ClipStack();
    Rect r = rect;
    if (r.width < 0) r.width = 0;
    if (r.height < 0) r.height = 0;
    // Storing the intersection means the top entry alone is the effective clip, and popping needs
    // no recomputation.
    if (!stack.empty()) r = *Intersect(stack.back(), r);
    stack.push_back(r);
    OnClipChanged(r);
}

void Renderer::PopClip() {
    auto& stack = ClipStack();
    if (stack.empty()) {
        Debug::LogError("Renderer::PopClip without a matching PushClip");
        return;
    }
    stack.pop_back();
    OnClipChanged(CurrentClip());
}

std::optional<Rect> Renderer::CurrentClip() const {
    const auto& stack = ClipStack();
    if (stack.empty()) return std::nullopt;
    return stack.back();
}

void Renderer::BeginRenderTarget(const std::shared_ptr<Texture>& target, Color clear) {
    if (!target || !target->isRenderTarget()) {
        Debug::LogError("Renderer::BeginRenderTarget: not a render target texture");
        // Keep Begin/End balanced: draws stay where they were.
        targets_.push_back({nullptr, ClipStack()});
        return;
    }
    // Starts with an empty clip stack, because the outer clips are in another target's pixels.
    targets_.push_back({target, {}});
    ++stats_.targets;
    OnTargetChanged(target.get(), clear);
    OnClipChanged(std::nullopt);
}

void Renderer::EndRenderTarget() {
    if (targets_.empty()) {
        Debug::LogError("Renderer::EndRenderTarget without a matching BeginRenderTarget");
        return;
    }
    // A refused Begin left an entry without a texture; the backend was never switched for it, so
    // there is nothing to switch back.
    bool real = targets_.back().texture != nullptr;
    targets_.pop_back();
    if (!real) return;
    // Finds the nearest enclosing real target, passing over refused entries; null stands for the
    // output.
    const Texture* now = nullptr;
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->texture) {
            now = it->texture.get();
            break;
        }
    // No clear colour here, so what the outer target already holds is kept.
    OnTargetChanged(now, std::nullopt);
    OnClipChanged(CurrentClip());
}

int Renderer::TargetWidth() const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->texture) return it->texture->width();
    return OutputWidth();
}

int Renderer::TargetHeight() const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->texture) return it->texture->height();
    return OutputHeight();
}

// Copies the whole target to fetch one pixel, so use ReadPixels directly for many. In a target 10
// wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::optional<Color32> Renderer::ReadPixel(int x, int y) {
    int w = TargetWidth(), h = TargetHeight();
    if (x < 0 || y < 0 || x >= w || y >= h) return std::nullopt;
    std::vector<uint8_t> px = ReadPixels();
    // Also catches the null backend, whose pixel list is empty.
    if (px.size() != static_cast<size_t>(w) * h * 4) return std::nullopt;
    const uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * 4;
    return Color32{p[0], p[1], p[2], p[3]};
}

Renderer& Renderer::Current() {
    State& s = S();
    EnsureRegistered();
    if (!s.current) {
        // First use: a null backend of the screen size as it stands.
        s.current = CreateNullRenderer(Platform::ScreenWidth(), Platform::ScreenHeight());
        s.current->OnInstalled();
    }
    return *s.current;
}

void Renderer::Install(std::unique_ptr<Renderer> renderer) {
    EnsureRegistered();
    State& s = S();
    // The old backend goes first: textures it uploaded are freed while its SDL renderer lives.
    s.current.reset();
    s.current = renderer ? std::move(renderer) : CreateNullRenderer();
    // Comes before OnInstalled: until then the null backend reports its own size, afterwards it
    // reports the screen size set here.
    Platform::SetScreenSize(s.current->OutputWidth(), s.current->OutputHeight());
    s.current->OnInstalled();
}

bool Renderer::IsNull() {
    return std::string_view(Current().Name()) == "null";
}

void Renderer::SetInputModuleActive(bool active) {
    S().inputModule = active;
}
bool Renderer::InputModuleActive() {
    return S().inputModule;
}

int Renderer::AddPass(int order, Pass pass) {
    EnsureRegistered();
    State& s = S();
    int handle = s.nextPass++;
    // Inserts after entries of equal order, so passes with the same order run in the order they
    // were added.
    auto at = std::upper_bound(s.passes.begin(), s.passes.end(), order,
                               [](int o, const PassEntry& e) { return o < e.order; });
    s.passes.insert(at, PassEntry{handle, order, std::move(pass)});
    return handle;
}

void Renderer::RemovePass(int handle) {
    auto& p = S().passes;
    p.erase(std::remove_if(p.begin(), p.end(), [&](const PassEntry& e) { return e.handle == handle; }),
            p.end());
}

void Renderer::SetFramesSkipped(bool skipped) {
    EnsureRegistered();  // so a reset clears it
    S().framesSkipped = skipped;
}
bool Renderer::FramesSkipped() {
    return S().framesSkipped;
}

void Renderer::RenderFrame() {
    // Tested before Current(), so a skipped frame leaves the last frame's stats untouched.
    if (S().framesSkipped) return;
    Renderer& r = Current();
    r.stats_ = {};
    std::vector<Camera*> cameras = Camera::allCameras();
    r.BeginFrame(cameras.empty() ? Color::black() : cameras.front()->backgroundColor());
    for (Camera* cam : cameras) {
        // With an output 1000 high and a viewport covering the lower half, yMax is 500 and the
        // clip's top edge is 1000 - 500 = 500.
        Rect pr = cam->pixelRect();
        // pixelRect has a bottom-left origin; clips are top-left.
        r.PushClip({pr.x, static_cast<float>(r.OutputHeight()) - pr.yMax(), pr.width, pr.height});
        cam->frameMap_ = cam->ComputePixelMap();
        for (const RendererComponent* rc : RendererComponent::SortedFor(*cam)) {
            // One failing drawable is logged; the others still draw.
            try {
                rc->Draw(r, *cam);
            } catch (...) {
                Engine::LogUnhandled(std::current_exception());
            }
        }
        // Dropped after drawing so that later conversions don't use a map from before the camera
        // moved.
        cam->frameMap_.reset();
        r.PopClip();
    }
    // A pass may add or remove passes: walk a copy.
    std::vector<PassEntry> passes = S().passes;
    // Targets or clips a pass leaves open are closed after the last pass, before the frame ends.
    for (auto& p : passes) Engine::Guard("render pass", [&] { p.pass(r); });
    while (r.InRenderTarget()) r.EndRenderTarget();
    while (r.CurrentClip()) r.PopClip();
    r.EndFrame();
}

}  // namespace engine
