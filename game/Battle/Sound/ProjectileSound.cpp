// ProjectileSound: one-shots and the per-frame flight loop.
#include "game/Battle/Sound/ProjectileSound.h"

#include "engine/time/Time.h"

namespace Vantor {

// Restarts the optional flight loop on enabling and advances it each frame, while the one-shots go
// straight to PlaySFX and leave the loop's timer alone.
void ProjectileSound::OnEnable() {
    if (_soundLoop) _soundLoop->Reset();
}

void ProjectileSound::Update() {
    if (_soundLoop) _soundLoop->Advance(engine::Time::deltaTime());
}

void ProjectileSound::PlayStart() {
    PlaySFX(_start);
}

void ProjectileSound::PlayHit() {
    PlaySFX(_hit);
}

void ProjectileSound::PlayEnd() {
    PlaySFX(_end);
}

}  // namespace Vantor
