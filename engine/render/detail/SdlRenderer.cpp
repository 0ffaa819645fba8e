// Shared SDL_Renderer drawing: texture uploads by id, grayscale copies, render targets, clip and erase.
#include "engine/render/detail/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine::detail {
namespace {
// Draws quads through an SDL_Renderer that it owns, keeping SDL copies of textures in uploads_ by
// texture id. Draw asks Get for the copy, which is created on first use, refreshed when the
// texture's version has moved on, and dropped by OnTextureDestroyed. OnTargetChanged and
// OnClipChanged set target_ and clipEmpty_, which later draws depend on. Erasing uses a custom
// blend mode, and EraseOnCpu takes over for good once SDL refuses it. DestroyAll has to run while
// the window still exists.
Uint8 U8(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : sdl_(renderer) {
    // Registers for texture deaths, so uploads do not outlive their textures.
    TextureListeners().push_back(this);
    // Keeps the destination's colour and multiplies its alpha by (1 - source alpha): an alpha of
    // 200 erased at 0.5 becomes 100.
    erase_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    DestroyAll();
}

// May run twice, first from a derived destructor that must close its window afterwards, then from
// the base one. Pointers are nulled and the map emptied, so the second run finds nothing to free.
// The textures go before the renderer, because destroying it frees its textures too.
void SdlRenderer::DestroyAll() {
    auto& l = TextureListeners();
    // Once off the list, this object gets no more calls from textures that die after it.
    l.erase(std::remove(l.begin(), l.end(), static_cast<TextureListener*>(this)), l.end());
    for (auto& [id, u] : uploads_) {
        if (u.tex) SDL_DestroyTexture(u.tex);
        if (u.gray) SDL_DestroyTexture(u.gray);
    }
    uploads_.clear();
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    if (writeBack_) SDL_DestroyTexture(writeBack_);
    writeBack_ = nullptr;
    if (sdl_) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
}

int SdlRenderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

void SdlRenderer::OnTextureDestroyed(uint64_t id) {
    auto it = uploads_.find(id);
    // A texture that was not drawn here has no entry.
    if (it == uploads_.end()) return;
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    if (it->second.gray) SDL_DestroyTexture(it->second.gray);
    uploads_.erase(it);
}

// Returns the SDL texture for `t`, or null when it cannot be created. With `gray` it returns a
// second, desaturated copy, kept beside the coloured one.
SDL_Texture* SdlRenderer::Get(const Texture& t, bool gray) {
    Upload& u = uploads_[t.id()];
    // A render target has no pixels to upload: its picture lives in the SDL texture alone, so
    // version changes do not matter here.
    if (t.isRenderTarget()) {
        if (!u.tex) {
            u.tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.width(),
                                      t.height());
            if (!u.tex)
                Debug::LogError(std::string("Cannot create a render target: ") + SDL_GetError());
            else
                SDL_SetTextureBlendMode(u.tex, SDL_BLENDMODE_BLEND);
        }
        return u.tex;
    }
    SDL_ScaleMode scale = t.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // A texture's size is fixed, so the existing copy is updated in place. The gray copy comes
    // from the old pixels and is dropped, to be rebuilt when next asked for.
    if (u.tex && u.version != t.version()) {
        SDL_UpdateTexture(u.tex, nullptr, t.pixels().data(), t.width() * 4);
        SDL_SetTextureScaleMode(u.tex, scale);
        if (u.gray) SDL_DestroyTexture(u.gray);
        u.gray = nullptr;
        u.version = t.version();
    }
    if (!u.tex) {
        u.tex =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!u.tex) {
            Debug::LogError(std::string("Cannot upload a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(u.tex, nullptr, t.pixels().data(), t.width() * 4);
        SDL_SetTextureBlendMode(u.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.tex, scale);
        u.version = t.version();
    }
    if (!gray) return u.tex;
    if (!u.gray) {
        // Works on a copy, so the texture's own pixels keep their colours.
        std::vector<uint8_t> px = t.pixels();
        // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
        // 1000 = 76, and white stays 255. Alpha is left alone.
        for (size_t i = 0; i + 3 < px.size(); i += 4) {
            // Rec. 601 luma.
            auto l = static_cast<uint8_t>((px[i] * 299 + px[i + 1] * 587 + px[i + 2] * 114 + 500) / 1000);
            px[i] = px[i + 1] = px[i + 2] = l;
        }
        u.gray =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        // Drawn in colour rather than not at all; u.gray stays null, so the next draw tries again.
        if (!u.gray) return u.tex;
        SDL_UpdateTexture(u.gray, nullptr, px.data(), t.width() * 4);
        SDL_SetTextureBlendMode(u.gray, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.gray, scale);
    }
    return u.gray;
}

void SdlRenderer::BeginFrame(Color clear) {
    // A target or clip left from the previous frame would otherwise carry over into this one.
    SDL_SetRenderTarget(sdl_, nullptr);
    target_ = nullptr;
    SDL_RenderSetClipRect(sdl_, nullptr);
    clipEmpty_ = false;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, U8(clear.r), U8(clear.g), U8(clear.b), 255);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::OnTargetChanged(const Texture* target, std::optional<Color> clear) {
    SDL_Texture* t = target ? Get(*target, false) : nullptr;
    SDL_SetRenderTarget(sdl_, t);
    // Follows what SDL was really given: if the target could not be created, drawing goes to the
    // output and target_ is null.
    target_ = t ? target : nullptr;
    if (clear) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, U8(clear->r), U8(clear->g), U8(clear->b), U8(clear->a));
        SDL_RenderClear(sdl_);
    }
}

void SdlRenderer::OnClipChanged(const std::optional<Rect>& clip) {
    clipEmpty_ = false;
    if (!clip) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    // Rounded outwards, so partly covered pixels stay in: 10.4 to 20.2 becomes 10 to 21, a width
    // of 11.
    int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    if (x1 <= x0 || y1 <= y0) {
        // SDL treats an empty clip rectangle as no clipping: drop draws instead.
        clipEmpty_ = true;
        return;
    }
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(sdl_, &r);
}

static SDL_BlendMode SdlBlend(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void SdlRenderer::Draw(const DrawQuad& q) {
    if (clipEmpty_ || q.dst.width <= 0 || q.dst.height <= 0) return;
    SDL_FRect dst{q.dst.x, q.dst.y, q.dst.width, q.dst.height};
    SDL_Texture* tex = nullptr;
    if (q.texture) {
        // Grayscale is ignored for render targets, as they hold no pixels in memory to convert.
        tex = Get(*q.texture, q.grayscale && !q.texture->isRenderTarget());
        if (!tex) return;
        ++stats_.quads;
    } else {
        ++stats_.solids;
    }
    SDL_RendererFlip flip =
        static_cast<SDL_RendererFlip>(((static_cast<int>(q.flip) & 1) ? SDL_FLIP_HORIZONTAL : 0) |
                                      ((static_cast<int>(q.flip) & 2) ? SDL_FLIP_VERTICAL : 0));
    // SDL wants the rotation centre in pixels from the top left of dst: a pivot of (0.5, 1) on a
    // 40x20 quad gives (20, 20).
    SDL_FPoint centre{q.pivot.x * q.dst.width, q.pivot.y * q.dst.height};
    // A plain fill can neither rotate nor use the erase mode, so those solids go on to the
    // textured path.
    if (!tex && q.angle == 0 && q.blend != BlendMode::Erase) {
        SDL_SetRenderDrawBlendMode(sdl_, SdlBlend(q.blend));
        SDL_SetRenderDrawColor(sdl_, U8(q.color.r), U8(q.color.g), U8(q.color.b), U8(q.color.a));
        SDL_RenderFillRectF(sdl_, &dst);
        return;
    }
    if (!tex) {
        // Rotated or erasing solids draw a white texel stretched.
        static const std::shared_ptr<Texture> white = Texture::CreateSolid(1, 1, {255, 255, 255, 255});
        // The static texel is shared between renderers, but Get gives each its own upload.
        tex = Get(*white, false);
        if (!tex) return;
    }
    SDL_Rect src;
    const SDL_Rect* srcp = nullptr;
    // Without a source size srcp stays null, which SDL takes as the whole texture.
    if (q.texture && q.src.width > 0 && q.src.height > 0) {
        src = {static_cast<int>(std::lround(q.src.x)), static_cast<int>(std::lround(q.src.y)),
               static_cast<int>(std::lround(q.src.width)), static_cast<int>(std::lround(q.src.height))};
        srcp = &src;
    }
    // Colour and alpha mods stick to the SDL texture, so they are set for each textured draw, or
    // the previous tint would show.
    SDL_SetTextureColorMod(tex, U8(q.color.r), U8(q.color.g), U8(q.color.b));
    SDL_SetTextureAlphaMod(tex, U8(q.color.a));
    if (q.blend == BlendMode::Erase) {
        if (eraseSupported_ && SDL_SetTextureBlendMode(tex, erase_) == 0) {
            SDL_RenderCopyExF(sdl_, tex, srcp, &dst, q.angle, &centre, flip);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            return;
        }
        // Remembered, so later erases skip the failing attempt.
        eraseSupported_ = false;
        EraseOnCpu(q, tex, srcp, dst, centre, flip);
        return;
    }
    SDL_SetTextureBlendMode(tex, SdlBlend(q.blend));
    // The plain copy is much cheaper than the rotating one on the software renderer.
    if (q.angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(sdl_, tex, srcp, &dst);
    else
        SDL_RenderCopyExF(sdl_, tex, srcp, &dst, q.angle, &centre, flip);
}

// The software renderer has no custom blend modes: draw the shape's coverage into a scratch target,
// then scale the bound target's alpha by (1 - coverage) on the CPU. Slow, but masks are few.
void SdlRenderer::EraseOnCpu(const DrawQuad& q, SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst,
                             const SDL_FPoint& centre, SDL_RendererFlip flip) {
    if (!target_) return;  // the output has no alpha to erase
    // Kept so that the target can be bound again after the detour through scratch_.
    SDL_Texture* bound = Get(*target_, false);
    int w = target_->width(), h = target_->height();
    std::vector<uint8_t> base(static_cast<size_t>(w) * h * 4), cover(base.size());
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, base.data(), w * 4);
    // The scratch target is reused while the size stays the same.
    if (!scratch_ || scratchW_ != w || scratchH_ != h) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratch_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        scratchW_ = w;
        scratchH_ = h;
        // The bound target has not been switched yet, so leaving here changes nothing.
        if (!scratch_) return;
    }
    SDL_Rect clip;
    bool clipped = SDL_RenderIsClipEnabled(sdl_);
    // The clip is saved because it is changed below; the shape must still be drawn under it, so
    // that nothing outside it is erased.
    if (clipped) SDL_RenderGetClipRect(sdl_, &clip);
    SDL_SetRenderTarget(sdl_, scratch_);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    // Starting from zero alpha, what is read back is the shape's coverage and nothing else.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    if (clipped) SDL_RenderSetClipRect(sdl_, &clip);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(sdl_, tex, src, &dst, q.angle, &centre, flip);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, cover.data(), w * 4);
    // Steps through the alpha bytes: 200 under coverage 255 becomes 0, and under 128 it becomes
    // 200 * 127 / 255 = 99.
    for (size_t i = 3; i < base.size(); i += 4)
        base[i] = static_cast<uint8_t>(base[i] * (255 - cover[i]) / 255);
    SDL_SetRenderTarget(sdl_, bound);
    // The whole image is written back, so the clip is lifted until that is done.
    SDL_RenderSetClipRect(sdl_, nullptr);
    // Write back through a streaming copy drawn without blending.
    if (!writeBack_ || writeBackW_ != w || writeBackH_ != h) {
        if (writeBack_) SDL_DestroyTexture(writeBack_);
        writeBack_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        writeBackW_ = w;
        writeBackH_ = h;
    }
    if (writeBack_) {
        SDL_UpdateTexture(writeBack_, nullptr, base.data(), w * 4);
        // Blending would add the old alpha back in; NONE replaces it.
        SDL_SetTextureBlendMode(writeBack_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, writeBack_, nullptr, nullptr);
    }
    if (clipped) SDL_RenderSetClipRect(sdl_, &clip);
}

// Gives RGBA rows of w * 4 bytes, or an empty vector after a failed read, which Screenshot takes
// as its sign to stop.
std::vector<uint8_t> SdlRenderer::ReadPixels() {
    int w = TargetWidth(), h = TargetHeight();
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    // Read the whole target, clip or not.
    SDL_Rect clip;
    bool clipped = SDL_RenderIsClipEnabled(sdl_);
    if (clipped) SDL_RenderGetClipRect(sdl_, &clip);
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        Debug::LogError(std::string("Cannot read pixels: ") + SDL_GetError());
        px.clear();
    }
    if (clipped) SDL_RenderSetClipRect(sdl_, &clip);
    return px;
}

bool SdlRenderer::Screenshot(const std::filesystem::path& png) {
    std::vector<uint8_t> px = ReadPixels();
    if (px.empty()) return false;
    // The screen has no transparency: write it opaque.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    int w = TargetWidth(), h = TargetHeight();
    // The surface borrows px's memory, so px must live until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Debug::LogError("Screenshot " + png.string() + ": " + SDL_GetError());
        return false;
    }
    std::error_code ec;
    // A bare file name has no folder to make. The error code is not looked at, since a missing
    // folder makes the save below fail and log.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    int rc = IMG_SavePNG(s, png.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Debug::LogError("Screenshot " + png.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::detail
