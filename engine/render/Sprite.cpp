// Sprite and SpriteAtlas.
#include "engine/render/Sprite.h"

namespace engine {

// Builds sprites over shared textures and stores them in a map by name. The constructor settles
// the values bounds() measures with: a scale of zero or less becomes 100, and an empty rect grows
// to the whole texture. Lookups hand out fresh copies, so the atlas keeps its own objects to
// itself.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
               float pixelsPerUnit, Vector4 border)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.f),
      border_(border) {
    if (texture_ && (rect_.width <= 0 || rect_.height <= 0))
        rect_ = {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture,
                                       float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(name), std::move(texture), Rect{}, Vector2{0.5f, 0.5f},
                                    pixelsPerUnit);
}

Vector2 Sprite::bounds() const {
    return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    // A null is ignored, and a second sprite of the same name replaces the first.
    if (sprite) sprites_[sprite->name()] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return nullptr;
    // Copies the Sprite object but not its pixels: both hold the same Texture.
    return std::make_shared<Sprite>(*it->second);
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : sprites_) out.push_back(k);
    return out;
}

}  // namespace engine
