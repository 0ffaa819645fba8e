// Texture: RGBA8 pixels in memory (or a render target); backends upload them on first draw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Textures are backend-independent: they are made without a renderer (headless, asset loading) and a
// backend keeps its own upload per texture id, dropped when the texture dies. Shared by sprites,
// atlases and text runs, so always held by std::shared_ptr.
class Texture {
  public:
    // `rgba` holds width * height * 4 bytes, top row first, straight (not premultiplied) alpha.
    // Bad sizes give null with an error line.
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba);
    // A texture of one colour.
    static std::shared_ptr<Texture> CreateSolid(int width, int height, Color32 color);
    // A render target of that size: drawn into between Renderer::BeginRenderTarget and EndRenderTarget,
    // then drawn like any texture. Holds no pixels in memory.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
    // PNG (or any format SDL2_image reads) from a file; null with an error line naming the file.
    // `decodeOnFirstUse` (for files that stay, such as assets): a PNG's size comes from its header and its
    // pixels are decoded when first needed (main thread), so pictures never drawn cost no decoding; a
    // file that no longer decodes then gives transparent pixels and an error line.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file,
                                             bool decodeOnFirstUse = false);

    int width() const { return width_; }
    int height() const { return height_; }
    // Unique in the process, never reused: the backends' upload key.
    uint64_t id() const { return id_; }
    // Bumped by SetPixels so backends upload again.
    uint32_t version() const { return version_; }
    bool isRenderTarget() const { return renderTarget_; }
    // Empty for render targets.
    const std::vector<uint8_t>& pixels() const;
    // Linear filtering when scaled (default); false: nearest texel (pixel art, exact probes).
    bool smooth() const { return smooth_; }
    void SetSmooth(bool smooth) {
        smooth_ = smooth;
        ++version_;
    }
    // Same size as before; a wrong size is refused with an error line.
    bool SetPixels(std::vector<uint8_t> rgba);
    std::optional<Color32> GetPixel(int x, int y) const;

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

  private:
    Texture(int w, int h, bool target);
    int width_ = 0, height_ = 0;
    uint64_t id_ = 0;
    uint32_t version_ = 0;
    bool renderTarget_ = false;
    bool smooth_ = true;
    mutable std::vector<uint8_t> pixels_;
    mutable std::filesystem::path pendingFile_;  // set while a loaded PNG is not decoded yet
};

}  // namespace engine
