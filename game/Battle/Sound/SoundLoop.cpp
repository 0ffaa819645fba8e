// SoundLoop: the delay, then one sound per interval.
#include "game/Battle/Sound/SoundLoop.h"

#include <vector>

#include "engine/platform/Enum.h"
#include "framework/Audio/Scripts/AudioManager.h"

namespace Vantor {

// Turns sound names into text for the audio manager and times repeating sounds. SoundLoop uses one
// timer for two phases, first the delay and then the interval, with a flag telling which one runs.
const std::string& SFXText(SFXName name) {
    struct Table {
        std::vector<std::pair<SFXName, std::string>> entries;
        std::string none;
    };
    static const Table table = [] {
        Table t;
        for (const auto& e : engine::EnumEntries<SFXName>())
            if (e.value != SFXName::None) t.entries.emplace_back(e.value, std::string(e.name));
        return t;
    }();
    for (const auto& [value, text] : table.entries)
        if (value == name) return text;
    return table.none;
}

void PlaySFX(SFXName name) {
    if (name == SFXName::None || !Orvik::AudioManager::IsInstanceValid()) return;
    const std::string& text = SFXText(name);
    if (text.empty()) return;
    if (Orvik::AudioManager* audio = Orvik::AudioManager::Instance()) audio->PlaySFX(text);
}

void SoundLoop::Reset() {
    _loopTimer = 0;
    _hasStartedLoop = false;
}

bool SoundLoop::Advance(float dt) {
    if (!Enable || Sound == SFXName::None) return false;
    const float t = _loopTimer + dt;
    _loopTimer = t;
    if (!_hasStartedLoop) {
        if (t >= Delay) {
            _hasStartedLoop = true;
            // The timer starts full so the next advance sounds at once. With Delay 1, LoopTime 0.5
            // and steps of 0.25, the fourth advance ends the delay, the fifth sounds, and then
            // every second one does.
            _loopTimer = LoopTime;
        }
        return false;
    }
    if (t < LoopTime) return false;
    _loopTimer = 0;
    PlaySFX(Sound);
    return true;
}

}  // namespace Vantor
