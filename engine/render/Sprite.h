// Sprite (a rectangle of a texture with pivot, border and scale) and SpriteAtlas (named sprites).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture: a rectangle of a shared texture. Value type; copies share the texture.
class Sprite {
  public:
    Sprite() = default;
    // `rect` in texels, top-left origin; width or height 0 means the whole texture.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.f, Vector4 border = {});
    // A whole-texture sprite.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                          float pixelsPerUnit = 100.f);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Texels of the texture, top-left origin.
    Rect rect() const { return rect_; }
    // Fraction of the rect, (0,0) bottom left as in world space; default centre.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Nine-slice border in texels: x left, y bottom, z right, w top.
    Vector4 border() const { return border_; }
    // Size in world units (rect / pixelsPerUnit).
    Vector2 bounds() const;

  private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_{};
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.f;
    Vector4 border_{};
};

// Named sprites, usually of one texture. Loaded from a folder with a manifest (see Assets).
class SpriteAtlas {
  public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void Add(std::shared_ptr<Sprite> sprite);
    // A new shared copy of the named sprite (as the engine's atlas does), or null.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    std::vector<std::string> SpriteNames() const;

  private:
    std::string name_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
