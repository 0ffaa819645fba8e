// UIMoveToEffect: slides a panel out to one side while it fades in, and back while it fades out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Tarnel {

class UIMoveToEffect : public engine::Behaviour {
  public:
    UIMoveToEffect() = default;
    UIMoveToEffect(const UIMoveToEffect&) = default;

    engine::Ref<engine::RectTransform> _rectTrans;
    engine::Ref<engine::CanvasGroup> _canvasGr;
    engine::Vector2 _initPos{};
    engine::Vector2 _moveToPosLeft{};
    engine::Vector2 _moveToPosRight{};
    float _time = 0.3f;

    void ShowInstantFadeIn(bool left);
    // From the rest position to the chosen side, fading to opaque.
    engine::Sequence PlayMoveFadeIn(bool left);
    void ShowInstantFadeOut();
    // Back to the rest position, fading out.
    engine::Sequence PlayMoveFadeOut();
};

}  // namespace Tarnel
