// ShelterWallRenderer: one wall set of the shelter (one damage stage) and its hit flash.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"

namespace Vantor {

// The four sets of a shelter are one exclusive toggle group, so showing one hides the others. The
// flash counts the frame's scaled time (it runs on while the battle is paused).
class ShelterWallRenderer : public engine::Behaviour {
  public:
    ShelterWallRenderer() = default;
    ShelterWallRenderer(const ShelterWallRenderer&) = default;

    // Template-set.
    engine::Ref<Orvik::ZunToggle> _stg;
    std::vector<engine::Ref<engine::SpriteRenderer>> _lstWalls;
    float _takeDamageEffectDur = 0.1f;  // seconds
    engine::Color _takeDamageColor = engine::Color::white();

    // Shows this set alone in its group.
    void Show();
    // Every wall sprite takes the flash colour, unless a flash already runs.
    void TakeDamage();

    void Update() override;
    // A set hidden mid-flash returns to white, so it never shows a stale flash.
    void OnDisable() override;

    float TakeDamageEffectTimer() const { return _takeDamageEffectTimer; }

  private:
    void SetColor(engine::Color color);

    float _takeDamageEffectTimer = 0;
};

}  // namespace Vantor
