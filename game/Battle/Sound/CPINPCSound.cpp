// CPINPCSound: the run loops.
#include "game/Battle/Sound/CPINPCSound.h"

namespace Vantor {

void CPINPCSound::OnEnable() {
    for (SoundLoop& loop : _lstRuns) loop.Reset();
}

void CPINPCSound::PlayRun(float dt) {
    for (SoundLoop& loop : _lstRuns) loop.Advance(dt);
}

}  // namespace Vantor
