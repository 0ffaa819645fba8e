// ExplosionSound: one boom.
#include "game/Battle/Sound/ExplosionSound.h"

#include "game/Battle/Sound/SoundLoop.h"

namespace Vantor {

void ExplosionSound::Play() {
    PlaySFX(_sfx);
}

}  // namespace Vantor
