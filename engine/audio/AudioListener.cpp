// AudioListener: the stack of enabled listeners.
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
// Keeps the enabled listeners in the order they were enabled; the last is the current one, and
// disabling it falls back to the one before.
std::vector<AudioListener*>& Listeners() {
    static auto* v = new std::vector<AudioListener*>;
    return *v;
}
void Remove(AudioListener* l) {
    std::erase(Listeners(), l);
}
}  // namespace

AudioListener::~AudioListener() {
    Remove(this);
}

AudioListener* AudioListener::Current() {
    return Listeners().empty() ? nullptr : Listeners().back();
}

void AudioListener::OnEnable() {
    // Removed first, so enabling again moves the listener to the end without a second entry.
    Remove(this);
    Listeners().push_back(this);
}

void AudioListener::OnDisable() {
    Remove(this);
}

}  // namespace engine
