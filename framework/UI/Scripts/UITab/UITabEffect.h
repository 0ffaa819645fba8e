// UITabEffect: the simple selected and normal look of a UITabButton.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Orvik {

class UITabEffect : public engine::Behaviour {
  public:
    UITabEffect() = default;
    UITabEffect(const UITabEffect&) = default;

    engine::Ref<engine::Image> img;
    engine::Color normalImgColor = engine::Color::black();
    engine::Color selectedImgColor = engine::Color::black();
    engine::Ref<engine::Text> text;
    engine::Color normalTextColor = engine::Color::black();
    engine::Color selectedTextColor = engine::Color::black();
    engine::Ref<engine::RectTransform> moveObj;
    engine::Vector2 normalPos{}, selectedPos{};
    engine::Ref<engine::Transform> scaleObj;
    engine::Vector3 normalScale{1, 1, 1}, selectedScale{1, 1, 1};
    engine::Ref<engine::Image> imgSpr;
    std::shared_ptr<engine::Sprite> normalSprite, selectedSprite;

    // Every target that is set, in order: image colour, text colour, position, scale, picture.
    void Play(bool selected);
};

}  // namespace Orvik
