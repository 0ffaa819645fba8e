// Stretches a world sprite (a background) to the view of an orthographic camera.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Routine.h"

namespace Tarnel {

class AutoResizeSpriteRendererToScreen : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::SpriteRenderer> _sprRenderer;
    bool _fitWidth = false;
    bool _fitHeight = true;
    float _loopTime = 0.1f;  // seconds of scaled time between AutoFit passes
    bool _followCamera = false;
    bool _autoFit = true;  // fit once a frame

    // Scales the sprite to the view when the view size (within 0.01) or the sprite changed since the
    // last fit. Without camera, renderer or sprite: no change.
    void Fit();
    // Fits every _loopTime seconds, without end; the caller starts it.
    engine::Routine AutoFit();

    void Update() override;

  private:
    float _lastOrthographicSize = 0;
    std::shared_ptr<engine::Sprite> _lastSprite;
};

}  // namespace Tarnel
