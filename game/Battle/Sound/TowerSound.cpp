// TowerSound: shot and upgrade one-shots.
#include "game/Battle/Sound/TowerSound.h"

#include "game/Battle/Sound/SoundLoop.h"

namespace Vantor {

void TowerSound::PlayShot() {
    PlaySFX(_shot);
}

void TowerSound::PlayUpgrade() {
    PlaySFX(_upgrade);
}

}  // namespace Vantor
