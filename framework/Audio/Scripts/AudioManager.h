// AudioManager: plays sound effects and music by name from the sound database, with mute settings and fades.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/NotCloned.h"
#include "engine/task/Routine.h"
#include "framework/Audio/Scripts/AudioData.h"
#include "framework/Audio/Scripts/AudioType.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace Orvik {

// Main thread only. Sources are made lazily on the manager's object, one per entry; sources that are not
// playing are destroyed every 5 s of game time. Names without an entry are reported as
// "Sound name" + name + "not found!" (a warning from PlaySFX, an error elsewhere).
class AudioManager : public ManualSingletonMono<AudioManager> {
  public:
    static constexpr float TIME_TO_CHECK_IDLE_AUDIO_SOURCE = 5;
    static constexpr const char* MUTE_MUSIC_KEY = "Orvik_MuteMusic";
    static constexpr const char* MUTE_SFX_KEY = "Orvik_MuteSFX";

    AudioManager() = default;

    // Creation: registers the singleton, reads the mute settings and the sound database, starts the
    // entries that play on awake.
    void Awake() override;
    // Restores a lowered volume when due; sweeps idle sources.
    void Update() override;

    bool IsMuteMusic() const { return _isMuteMusic; }
    bool IsMuteSfx() const { return _isMuteSfx; }
    bool IsMuteAudio(AudioType type) const;
    // The first entry of that name, or null.
    std::shared_ptr<AudioData> GetAudioData(const std::string& audioName) const;
    // A new source on the manager's object set up from `a` (the caller stores it in a.source).
    engine::AudioSource* CreateAudioSource(const AudioData& a);

    void PlaySFX(const std::string& audioName);
    void PlaySoundFromSource(const std::string& audioName, engine::AudioSource* audioSource,
                             bool isChangeSound);
    // `volumDefault` has no effect.
    void PlayMusic(const std::string& audioName, float volumDefault = 1);
    void StopMusic(const std::string& audioName);
    void PauseMusic(const std::string& audioName);
    void UnPauseMusic(const std::string& audioName);
    bool IsMusicPlaying(const std::string& audioName);
    void MuteMusic(bool isMute);
    void MuteSfx(bool isMute);
    // A third of the entry's volume for `duration` seconds of game time.
    void LowerVolume(const std::string& audioName, float duration);
    void FadeOut(const std::string& audioName, float duration);
    void FadeIn(const std::string& audioName, float duration);

    // Names passed to PlayMusic and not yet stopped by StopMusic (a name may appear twice).
    const std::vector<std::string>& ListIsPlayingMusic() const { return _lstIsPlayingMusic; }

  private:
    void LogMissing(const std::string& audioName) const;
    // The entry's source, made when missing.
    engine::AudioSource* SourceOf(AudioData& a);
    engine::Routine FadeOutRoutine(std::string audioName, float duration);
    engine::Routine FadeInRoutine(std::string audioName, float duration);

    // All run-time state, set up by Awake from the audio databases and the settings: a copy takes none of it.
    engine::NotCloned<std::vector<std::shared_ptr<AudioData>>> _listAudioData;
    engine::NotCloned<float> _timeToReset;
    engine::NotCloned<float> _timeToCheckIdleAudioSource;
    engine::NotCloned<bool> _timerIsSet;
    engine::NotCloned<std::string> _tmpName;
    engine::NotCloned<float> _tmpVol;
    engine::NotCloned<bool> _isLowered;
    engine::NotCloned<bool> _fadeOut;
    engine::NotCloned<bool> _fadeIn;
    engine::NotCloned<std::string> _fadeInUsedString;
    engine::NotCloned<std::string> _fadeOutUsedString;
    engine::NotCloned<bool> _isMuteMusic;
    engine::NotCloned<bool> _isMuteSfx;
    engine::NotCloned<std::vector<std::string>> _lstIsPlayingMusic;
};

}  // namespace Orvik
