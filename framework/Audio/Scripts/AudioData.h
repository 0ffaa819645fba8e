// AudioData: one named sound of a sound database, and the audio source made for it at run time.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/Audio/Scripts/AudioType.h"

namespace Orvik {

class AudioData {
  public:
    // The name callers use, compared exactly.
    std::string audioName;
    AudioType type = AudioType::SFX;
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1;  // 0..1
    int priority = 128;
    // Used only by AudioManager::PlaySoundFromSource.
    float spatialBlend = 0;
    // Made at run time; reads as null once destroyed (the idle sweep).
    engine::Ref<engine::AudioSource> source;
    bool isLooping = false;
    bool playOnAwake = false;
};

}  // namespace Orvik
