// Shared SDL_Renderer drawing of the window and off-screen backends: uploads, grayscale, targets, erase.
#pragma once

#include <SDL.h>

#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/detail/TextureListeners.h"

namespace engine::detail {

class SdlRenderer : public Renderer, public TextureListener {
  public:
    // Takes ownership of `renderer` (destroyed before the subclass frees its window or surface).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    int OutputWidth() const override;
    int OutputHeight() const override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override;
    std::vector<uint8_t> ReadPixels() override;
    bool Screenshot(const std::filesystem::path& png) override;
    void OnTextureDestroyed(uint64_t id) override;

  protected:
    void OnTargetChanged(const Texture* target, std::optional<Color> clear) override;
    void OnClipChanged(const std::optional<Rect>& clip) override;
    void DestroyAll();
    SDL_Renderer* sdl_ = nullptr;

  private:
    struct Upload {
        SDL_Texture* tex = nullptr;
        SDL_Texture* gray = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* Get(const Texture& t, bool gray);
    void EraseOnCpu(const DrawQuad& q, SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst,
                    const SDL_FPoint& centre, SDL_RendererFlip flip);
    std::unordered_map<uint64_t, Upload> uploads_;
    const Texture* target_ = nullptr;
    bool clipEmpty_ = false;
    bool eraseSupported_ = true;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    SDL_Texture* writeBack_ = nullptr;  // erase results go back to the target through it
    int writeBackW_ = 0, writeBackH_ = 0;
    SDL_BlendMode erase_;
};

}  // namespace engine::detail
