// Texture: pixel storage, ids, PNG loading through SDL2_image, and the death notice to backends.
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/detail/TextureListeners.h"

namespace engine {
namespace {
// Creates textures from bytes, one colour or an image file, and hands their pixels to whoever
// uploads them. LoadFile either decodes at once or keeps the path with the size from the PNG
// header, and pixels() then decodes on its first call. The constructor gives each texture a fresh
// id; the destructor announces that id to the registered listeners, which can then drop what they
// stored under it. SetPixels raises version_, so an upload can be recognised as outdated.
std::atomic<uint64_t> g_nextId{1};
constexpr int kMaxSide = 16384;

bool ValidSize(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}
}  // namespace

namespace detail {
// The list is made on the first call, so it is ready however early another static registers or a
// texture dies.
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
    // The size is checked before the multiplication, so a negative side never reaches the cast. A
    // 2x2 texture needs exactly 16 bytes.
    if (!ValidSize(width, height) || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Debug::LogError("Texture::Create: bad size " + std::to_string(width) + "x" + std::to_string(height) +
                        " with " + std::to_string(rgba.size()) + " bytes");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Texture> t(new Texture(width, height, false));
    t->pixels_ = std::move(rgba);
    return t;
}

std::shared_ptr<Texture> Texture::CreateSolid(int width, int height, Color32 c) {
    // An empty buffer makes Create refuse the size, so its error line and null serve here too,
    // before anything is allocated.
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

namespace {
// Decodes a whole image file to RGBA8, top row first; false with an error line.
bool DecodeFile(const std::filesystem::path& file, int& w, int& h, std::vector<uint8_t>& px) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Debug::LogError("Cannot load image " + file.string() + ": " + IMG_GetError());
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which is the layout
    // pixels_ uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Debug::LogError("Cannot convert image " + file.string() + ": " + SDL_GetError());
        return false;
    }
    px.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while pixels_ has
    // no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    w = rgba->w;
    h = rgba->h;
    SDL_FreeSurface(rgba);
    return true;
}

// The size in a PNG's header (signature, then the IHDR chunk), or none when the file is no PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t head[24];
    FILE* f = std::fopen(file.string().c_str(), "rb");
    if (!f) return std::nullopt;
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // The 24 bytes are the signature (0-7), the chunk length (8-11), its type (12-15), the width
    // (16-19) and the height (20-23).
    if (n != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // PNG numbers are big-endian: bytes 0, 0, 2, 0 give 512. The top byte is widened before the
    // shift, so a value of 128 or more there does not turn negative.
    auto be32 = [&](int at) {
        return static_cast<int64_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    const int64_t w = be32(16), h = be32(20);
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}
}  // namespace

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, bool decodeOnFirstUse) {
    // Without a usable header size, including one over kMaxSide, the file is decoded right away,
    // and DecodeFile or Create reports what is wrong.
    if (auto size = decodeOnFirstUse ? PngSize(file) : std::nullopt) {
        std::shared_ptr<Texture> t(new Texture(size->first, size->second, false));
        t->pendingFile_ = file;
        return t;
    }
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    if (!DecodeFile(file, w, h, px)) return nullptr;
    return Create(w, h, std::move(px));
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (!pendingFile_.empty()) {
        // The path is taken out before decoding, so a file that fails is tried once and not on
        // each call.
        const std::filesystem::path file = std::move(pendingFile_);
        pendingFile_.clear();
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        if (DecodeFile(file, w, h, px) && w == width_ && h == height_) {
            pixels_ = std::move(px);
        } else {
            // w and h stay 0 when DecodeFile fails, and it has already logged then; this line is
            // for a good image of another size.
            if (w || h) Debug::LogError("Image " + file.string() + " changed size since it was loaded");
            // The buffer must match width_ and height_ even now, because an upload reads height_
            // rows of width_ * 4 bytes from it.
            pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);  // transparent
        }
    }
    return pixels_;
}

bool Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (renderTarget_ || rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
        Debug::LogError("Texture::SetPixels: wrong size for a " + std::to_string(width_) + "x" +
                        std::to_string(height_) + " texture");
        return false;
    }
    // Otherwise the next pixels() call would decode the file over the new pixels.
    pendingFile_.clear();
    pixels_ = std::move(rgba);
    ++version_;
    return true;
}

std::optional<Color32> Texture::GetPixel(int x, int y) const {
    // Goes through pixels() so that a waiting file is decoded first; a render target gives an
    // empty buffer and so no colour.
    const std::vector<uint8_t>& px = pixels();
    if (px.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    // In a texture 4 wide, (1, 2) is texel 9, at byte 36.
    const uint8_t* p = px.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return Color32{p[0], p[1], p[2], p[3]};
}

}  // namespace engine
