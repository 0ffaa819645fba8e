// Null backend: keeps the output size and counts draws, draws nothing (tests, headless runs).
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class NullRenderer final : public Renderer {
  public:
    // The size is given to the platform's screen size when installed; the output then follows the
    // screen size, so tests that set it see cameras and the UI agree.
    NullRenderer(int w, int h) : w_(w), h_(h) {}
    const char* Name() const override { return "null"; }
    int OutputWidth() const override { return installed_ ? Platform::ScreenWidth() : w_; }
    int OutputHeight() const override { return installed_ ? Platform::ScreenHeight() : h_; }
    void OnInstalled() override { installed_ = true; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void Draw(const DrawQuad& q) override {
        if (q.texture)
            ++stats_.quads;
        else
            ++stats_.solids;
    }
    std::vector<uint8_t> ReadPixels() override { return {}; }
    bool Screenshot(const std::filesystem::path& png) override {
        Debug::LogError("Screenshot " + png.string() + ": the null renderer keeps no pixels");
        return false;
    }

  protected:
    void OnTargetChanged(const Texture*, std::optional<Color>) override {}
    void OnClipChanged(const std::optional<Rect>&) override {}

  private:
    int w_, h_;
    bool installed_ = false;
};

}  // namespace

std::unique_ptr<Renderer> CreateNullRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("CreateNullRenderer: bad size, using 1080x1920");
        width = 1080;
        height = 1920;
    }
    return std::make_unique<NullRenderer>(width, height);
}

}  // namespace engine
