// Off-screen backend: SDL's software renderer drawing into a memory surface (screenshots, tests).
#include <SDL.h>

#include "engine/platform/Log.h"
#include "engine/render/detail/SdlRenderer.h"

namespace engine {
namespace {

// Renders into an SDL surface in memory, so drawn pixels can be read back without a window. The
// factory makes the surface first and the SDL renderer on top of it, and the finished object owns
// the surface. Teardown runs the other way round.
class OffscreenRenderer final : public detail::SdlRenderer {
  public:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* r) : SdlRenderer(r), surface_(surface) {}
    ~OffscreenRenderer() override {
        // Goes before the surface is freed, because the software renderer draws into that memory.
        DestroyAll();
        SDL_FreeSurface(surface_);
    }
    const char* Name() const override { return "offscreen"; }
    // Nothing to present: the drawn pixels simply stay in the surface.
    void EndFrame() override {}

  private:
    SDL_Surface* surface_;
};

}  // namespace

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Debug::LogError("CreateOffscreenRenderer: bad size " + std::to_string(width) + "x" +
                        std::to_string(height));
        return nullptr;
    }
    // The software renderer needs no video device.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) {
        Debug::LogError(std::string("Cannot create the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Debug::LogError(std::string("Cannot create the software renderer: ") + SDL_GetError());
        // No object owns the surface yet, so this path has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenRenderer>(surface, r);
}

}  // namespace engine
