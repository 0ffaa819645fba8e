// Texture: pixel storage, ids, PNG loading through SDL2_image, and the death notice to backends.
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/render/detail/TextureListeners.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
constexpr int kMaxSide = 16384;

bool ValidSize(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}
}  // namespace

namespace detail {
std::vector<TextureListener*>& TextureListeners() {
    // Never destroyed: textures held by other statics die during static destruction.
    static auto* list = new std::vector<TextureListener*>;
    return *list;
}
}  // namespace detail

Texture::Texture(int w, int h, bool target) : width_(w), height_(h), id_(g_nextId++), renderTarget_(target) {}

Texture::~Texture() {
    for (auto* l : detail::TextureListeners()) l->OnTextureDestroyed(id_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba) {
    if (!ValidSize(width, height) || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Debug::LogError("Texture::Create: bad size " + std::to_string(width) + "x" + std::to_string(height) +
                        " with " + std::to_string(rgba.size()) + " bytes");
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture(width, height, false));
    t->pixels_ = std::move(rgba);
    return t;
}

std::shared_ptr<Texture> Texture::CreateSolid(int width, int height, Color32 c) {
    if (!ValidSize(width, height)) return Create(width, height, {});
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return Create(width, height, std::move(px));
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
    if (!ValidSize(width, height)) {
        Debug::LogError("Texture::CreateRenderTarget: bad size " + std::to_string(width) + "x" +
                        std::to_string(height));
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(width, height, true));
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Debug::LogError("Cannot load image " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Debug::LogError("Cannot convert image " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return Create(w, h, std::move(px));
}

bool Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (renderTarget_ || rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
        Debug::LogError("Texture::SetPixels: wrong size for a " + std::to_string(width_) + "x" +
                        std::to_string(height_) + " texture");
        return false;
    }
    pixels_ = std::move(rgba);
    ++version_;
    return true;
}

std::optional<Color32> Texture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return Color32{p[0], p[1], p[2], p[3]};
}

}  // namespace engine
