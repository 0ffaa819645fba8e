// ShelterWallRenderer: shows its wall set and flashes its sprites when the shelter is hit.
#include "game/Battle/Renderer/ShelterWallRenderer.h"

#include "engine/time/Time.h"

namespace Vantor {

// A set already shown stays as it is (showing it again would hide and re-show it, ending its flash).
void ShelterWallRenderer::Show() {
    Orvik::ZunToggle* toggle = _stg.Get();
    if (!toggle) return;
    const Orvik::ZunToggleGroup* group = toggle->group.Get();
    if (group && group->Current() == toggle && toggle->Visible()) return;
    toggle->Show();
}

void ShelterWallRenderer::TakeDamage() {
    if (_takeDamageEffectTimer > 0) return;
    SetColor(_takeDamageColor);
    _takeDamageEffectTimer = _takeDamageEffectDur;
}

void ShelterWallRenderer::Update() {
    if (!(_takeDamageEffectTimer > 0)) return;
    _takeDamageEffectTimer -= engine::Time::deltaTime();
    if (_takeDamageEffectTimer > 0) return;
    _takeDamageEffectTimer = 0;
    SetColor(engine::Color::white());
}

void ShelterWallRenderer::OnDisable() {
    if (!(_takeDamageEffectTimer > 0)) return;
    _takeDamageEffectTimer = 0;
    SetColor(engine::Color::white());
}

void ShelterWallRenderer::SetColor(engine::Color color) {
    for (const auto& wall : _lstWalls)
        if (engine::SpriteRenderer* sprite = wall.Get()) sprite->SetColor(color);
}

}  // namespace Vantor
