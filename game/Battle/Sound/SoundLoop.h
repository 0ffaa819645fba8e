// SoundLoop: a repeating sound edited inside its owner's template, advanced by its owner's time.
#pragma once

#include <string>

#include "game/Enums/TextKeyEnums.h"

namespace Vantor {

// The text of a sound member, from a table built once: playing a sound never builds a string.
const std::string& SFXText(SFXName name);
// Plays the sound once through the audio manager; None, or a scene without an audio manager, is silent.
void PlaySFX(SFXName name);

class SoundLoop {
  public:
    // Template-set.
    bool Enable = false;
    SFXName Sound = SFXName::None;  // None silences the loop
    float Delay = 0;                // seconds before the first sound
    float LoopTime = 0;             // seconds between sounds

    // Back to the start: the delay runs again.
    void Reset();
    // Counts dt seconds; the first sound comes one advance after the delay has passed, then one every
    // LoopTime from each sound (time past the interval is dropped). True when it sounded. Disabled or
    // silent loops keep their timer still.
    bool Advance(float dt);

    float LoopTimer() const { return _loopTimer; }
    bool HasStartedLoop() const { return _hasStartedLoop; }

  private:
    float _loopTimer = 0;
    bool _hasStartedLoop = false;
};

}  // namespace Vantor
