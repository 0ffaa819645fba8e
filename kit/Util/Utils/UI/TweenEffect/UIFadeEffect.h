// UIFadeEffect: fades a group of images and labels from opaque to invisible, then optionally back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tarnel {

class UIFadeEffect : public engine::Behaviour {
  public:
    UIFadeEffect() = default;
    UIFadeEffect(const UIFadeEffect&) = default;

    engine::Event<> OnFinishFadeEffect;
    bool _resetOnComplete = true;
    std::vector<engine::Ref<engine::Image>> _imageTargets;
    std::vector<engine::Ref<engine::Text>> _labelTargets;
    engine::Tween _tweener;
    float _fadeDuration = 0.8f;
    float _smoothRatio = 100;

    bool ResetOnComplete() const { return _resetOnComplete; }
    // Alpha 1 to 0 over the duration; at the end the event, then Reset when asked. A fade already
    // running keeps running beside it.
    void Show();
    // Every target opaque again.
    void Reset();
    void OnDestroy() override;

  private:
    void SetAlpha(float alpha);
};

}  // namespace Tarnel
