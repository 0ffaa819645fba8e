// UIZunTabFullEffect: a tab look made of colours, pictures, texts, placements, sizes and active flags.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UITab/UIZunTabBaseEffect.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Orvik {

// Each record's SetIsNormal(v) applies the normal value (v true) or the disabled one.
struct ImageEffect {
    engine::Ref<engine::Image> Img;
    engine::Color NormalColor = engine::Color::white();
    engine::Color DisableColor = engine::Color::white();
    void SetIsNormal(bool v) const;
};

struct ImageSpriteEffect {
    engine::Ref<engine::Image> Img;
    std::shared_ptr<engine::Sprite> NormalSprite;
    std::shared_ptr<engine::Sprite> DisableSprite;
    void SetIsNormal(bool v) const;
};

struct TextEffect {
    engine::Ref<engine::Text> Lbl;         // plain label; takes the colour when set
    engine::Ref<engine::Text> TxtTypeset;  // rich-text label
    engine::Color NormalColor = engine::Color::white();
    engine::Color DisableColor = engine::Color::white();
    engine::Ref<engine::Text> Outline;  // the label whose outline colour switches
    engine::Color OutNormalColor = engine::Color::black();
    engine::Color OutDisableColor = engine::Color::black();
    bool IsDisableText = false;  // TxtTypeset shows only on the selected tab
    void SetIsNormal(bool v) const;
};

struct RectTranformEffect {
    engine::Ref<engine::RectTransform> RectTrans;
    engine::Vector2 LocalPosNormal{}, LocalPosDiable{};
    engine::Vector3 ScaleNormal{1, 1, 1}, ScaleDisable{1, 1, 1};
    engine::Vector3 LocalEulerAngelNormal{}, LocalEulerAngelDisable{};
    engine::Vector2 SizeEnable{}, SizeDisableble{};
    bool IsResize = false;  // the size animates over 0.2 s; the rest is set at once
    void SetIsNormal(bool v) const;
};

struct ActiveEffect {
    engine::Ref<engine::GameObject> Obj;
    bool NormalActive = false;
    bool DisableActive = true;
    void SetIsNormal(bool v) const;
};

class UIZunTabFullEffect : public UIZunTabBaseEffect {
  public:
    UIZunTabFullEffect() = default;
    UIZunTabFullEffect(const UIZunTabFullEffect&) = default;

    std::vector<ImageEffect> _lstImgs;
    std::vector<ImageSpriteEffect> _lstSpriteImgs;
    std::vector<TextEffect> _lstTxts;
    std::vector<RectTranformEffect> _lstRectTrans;
    std::vector<ActiveEffect> _lstActives;

    void Enable() override { Apply(true); }
    void Disable() override { Apply(false); }

  private:
    void Apply(bool normal) const;
};

}  // namespace Orvik
