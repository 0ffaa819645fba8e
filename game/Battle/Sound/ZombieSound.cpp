// ZombieSound: one-shots and the walk loop.
#include "game/Battle/Sound/ZombieSound.h"

namespace Vantor {

void ZombieSound::OnEnable() {
    if (_soundWalk) _soundWalk->Reset();
}

void ZombieSound::PlayerAttack() {
    PlaySFX(_attackName);
}

void ZombieSound::PlayDead() {
    PlaySFX(_deadName);
}

void ZombieSound::PlayWalk(float dt) {
    if (_soundWalk) _soundWalk->Advance(dt);
}

}  // namespace Vantor
