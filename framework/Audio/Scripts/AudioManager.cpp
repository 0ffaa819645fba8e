// AudioManager: sound effects, music, mute settings, lowered volume, fades and the idle-source sweep.
#include "framework/Audio/Scripts/AudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/save/Settings.h"
#include "engine/time/Time.h"
#include "framework/Audio/Scripts/AudioDataManager.h"

namespace Orvik {

using engine::AudioSource;
using engine::Debug;

// Plays named sounds through AudioSource components on the manager's own object. Awake gathers the
// entries of all databases into one list, which the calls that take a name search, so it has to
// run before them. SourceOf makes an entry's source on demand and stores it in the entry. Update's
// sweep destroys idle sources, so code that runs across frames, such as the fade routines, must
// fetch the source from the entry again after each wait.
void AudioManager::Awake() {
    ManualSingletonMono<AudioManager>::Awake();
    if (Instance() != this) return;  // a second manager removes itself and sets nothing up
    _isMuteMusic = engine::Settings::GetInt(MUTE_MUSIC_KEY, 0) == 1;
    _isMuteSfx = engine::Settings::GetInt(MUTE_SFX_KEY, 0) == 1;
    // The entries themselves are shared with the cached database, so a source stored in one is
    // visible there too.
    _listAudioData->clear();
    auto manager = AudioDataManager::Instance();
    // The mute settings are already read by now; without a database the list stays empty and every
    // lookup fails.
    if (!manager) return;
    for (const auto& db : manager->Database()) {
        if (!db) continue;
        for (const auto& a : db->Database()) {
            if (!a) continue;
            _listAudioData->push_back(a);
            if (!a->playOnAwake) continue;
            AudioSource* s = CreateAudioSource(*a);
            // Stored so that later calls reuse this source instead of making a second one.
            a->source = s;
            s->SetMute(IsMuteAudio(a->type));
            s->Play();
        }
    }
}

bool AudioManager::IsMuteAudio(AudioType type) const {
    switch (type) {
        case AudioType::SFX:
            return _isMuteSfx;
        case AudioType::BGM:
            return _isMuteMusic;
    }
    // Reached only by a value that matches neither case, which counts as not muted.
    return false;
}

// A linear search in database order, so a later entry with a duplicate name cannot be reached by
// name.
std::shared_ptr<AudioData> AudioManager::GetAudioData(const std::string& audioName) const {
    for (const auto& a : *_listAudioData)
        if (a->audioName == audioName) return a;
    return nullptr;
}

// Neither starts the source nor applies the mute state; callers do that themselves.
AudioSource* AudioManager::CreateAudioSource(const AudioData& a) {
    AudioSource* s = gameObject()->AddComponent<AudioSource>();
    s->SetClip(a.audioClip);
    s->SetVolume(a.volume);
    s->SetPlayOnAwake(a.playOnAwake);
    s->SetPriority(a.priority);
    s->SetLoop(a.isLooping);
    return s;
}

void AudioManager::LogMissing(const std::string& audioName) const {
    Debug::LogError("Sound name" + audioName + "not found!");
}

// After a sweep the Ref reads null and a fresh source is built from the entry, with the entry's
// volume again.
AudioSource* AudioManager::SourceOf(AudioData& a) {
    if (AudioSource* s = a.source.Get()) return s;
    AudioSource* s = CreateAudioSource(a);
    a.source = s;
    return s;
}

void AudioManager::PlaySFX(const std::string& audioName) {
    // Muted effects are dropped before the lookup, so an unknown name is not reported while muted.
    if (_isMuteSfx || audioName.empty()) return;
    auto a = GetAudioData(audioName);
    if (!a) {
        Debug::LogWarning("Sound name" + audioName + "not found!");
        return;
    }
    AudioSource* s = SourceOf(*a);
    if (a->audioClip) s->PlayOneShot(a->audioClip, a->volume);
}

// Plays on a source the caller supplies; it is not stored in the entry.
void AudioManager::PlaySoundFromSource(const std::string& audioName, AudioSource* audioSource,
                                       bool isChangeSound) {
    if (_isMuteSfx || audioName.empty() || !audioSource) return;
    if (!audioSource->clip() || isChangeSound) {
        auto a = GetAudioData(audioName);
        if (!a) {
            LogMissing(audioName);
            return;
        }
        // A source without a clip is set up from the entry. Once it has one, later calls leave
        // these settings alone.
        if (!audioSource->clip()) {
            audioSource->SetClip(a->audioClip);
            audioSource->SetVolume(a->volume);
            audioSource->SetPriority(a->priority);
            audioSource->SetPlayOnAwake(a->playOnAwake);
            audioSource->SetSpatialBlend(a->spatialBlend);
            audioSource->SetRolloffMode(engine::AudioRolloffMode::Linear);
            audioSource->SetMinDistance(1);
            audioSource->SetMaxDistance(50);
        }
    }
    // Tested again because the entry itself may have no clip.
    if (audioSource->clip()) audioSource->PlayOneShot(audioSource->clip(), audioSource->volume());
}

void AudioManager::PlayMusic(const std::string& audioName, float) {
    if (audioName.empty()) return;
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        return;
    }
    AudioSource* s = SourceOf(*a);
    // Returning before the volume is touched leaves a running fade undisturbed and adds no second
    // name.
    if (s->isPlaying()) return;
    // A start restores the entry's volume, so music never restarts at the volume a fade left.
    s->SetVolume(_isMuteMusic ? 0 : a->volume);
    s->Play();
    // Music that ends by itself keeps its name here, so playing it again adds a second copy.
    // StopMusic erases one copy per call.
    _lstIsPlayingMusic->push_back(audioName);
}

void AudioManager::StopMusic(const std::string& audioName) {
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        return;
    }
    AudioSource* s = a->source.Get();
    if (a->type != AudioType::BGM || !s) return;
    s->Stop();
    if (auto it = std::find(_lstIsPlayingMusic->begin(), _lstIsPlayingMusic->end(), audioName);
        it != _lstIsPlayingMusic->end())
        _lstIsPlayingMusic->erase(it);
}

void AudioManager::PauseMusic(const std::string& audioName) {
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        return;
    }
    if (AudioSource* s = a->source.Get(); s && a->type == AudioType::BGM) s->Pause();
}

void AudioManager::UnPauseMusic(const std::string& audioName) {
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        return;
    }
    if (AudioSource* s = a->source.Get(); s && a->type == AudioType::BGM) s->UnPause();
}

// The list alone is not enough, since names outlive music that ended by itself, so the source is
// asked as well. If it was swept, SourceOf makes a new one, which is not playing.
bool AudioManager::IsMusicPlaying(const std::string& audioName) {
    if (std::find(_lstIsPlayingMusic->begin(), _lstIsPlayingMusic->end(), audioName) ==
        _lstIsPlayingMusic->end())
        return false;
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        return false;
    }
    return SourceOf(*a)->isPlaying();
}

// Music is silenced with volume 0 and not stopped, so it runs on and can be heard again from
// wherever it has got to.
void AudioManager::MuteMusic(bool isMute) {
    _isMuteMusic = isMute;
    engine::Settings::SetInt(MUTE_MUSIC_KEY, isMute ? 1 : 0);
    engine::Settings::Save();
    for (const auto& a : *_listAudioData) {
        AudioSource* s = a->source.Get();
        if (!a->audioClip || a->type != AudioType::BGM || !s) continue;
        // The lookup cannot return null, because this entry is itself in the list.
        s->SetVolume(isMute ? 0 : GetAudioData(a->audioName)->volume);
    }
}

// Uses the mute switch of the sources, so their volumes stay as they are.
void AudioManager::MuteSfx(bool isMute) {
    _isMuteSfx = isMute;
    engine::Settings::SetInt(MUTE_SFX_KEY, isMute ? 1 : 0);
    engine::Settings::Save();
    for (const auto& a : *_listAudioData) {
        AudioSource* s = a->source.Get();
        if (a->audioClip && a->type == AudioType::SFX && s) s->SetMute(isMute);
    }
}

void AudioManager::LowerVolume(const std::string& audioName, float duration) {
    // One lowering at a time, whatever the name; a call made meanwhile is ignored and does not
    // extend the time.
    if (_isLowered) return;
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        return;
    }
    AudioSource* s = a->source.Get();
    if (!s) return;  // nothing has played it yet (or it was swept): there is no volume to lower
    _tmpName = audioName;
    // The entry's volume is what Update restores, not the source's current one. With both at 0.9
    // the source drops to 0.3 and returns to 0.9.
    _tmpVol = a->volume;
    _timeToReset = engine::Time::time() + duration;
    _timerIsSet = true;
    s->SetVolume(s->volume() / 3);
    _isLowered = true;
}

void AudioManager::Update() {
    if (_timerIsSet && engine::Time::time() >= _timeToReset) {
        if (auto a = GetAudioData(_tmpName))
            if (AudioSource* s = a->source.Get())
                // Music muted meanwhile stays silent.
                s->SetVolume(a->type == AudioType::BGM && _isMuteMusic ? 0 : *_tmpVol);
        // Cleared even when the entry or its source is gone; otherwise no later LowerVolume would
        // be accepted.
        _isLowered = false;
        _timerIsSet = false;
    }
    *_timeToCheckIdleAudioSource += engine::Time::deltaTime();
    if (_timeToCheckIdleAudioSource > TIME_TO_CHECK_IDLE_AUDIO_SOURCE) {
        // Covers every AudioSource on this object, including any that no entry refers to.
        for (AudioSource* s : gameObject()->GetComponents<AudioSource>()) {
            if (s->isPlaying()) continue;
            // The entry lets go at once, so a play later this frame makes a new source instead of
            // starting one that is about to be destroyed.
            for (const auto& a : *_listAudioData)
                if (a->source.Get() == s) a->source = nullptr;
            engine::Object::Destroy(s);
        }
        _timeToCheckIdleAudioSource = 0;
    }
}

void AudioManager::FadeOut(const std::string& audioName, float duration) {
    StartCoroutine(FadeOutRoutine(audioName, duration));
}

void AudioManager::FadeIn(const std::string& audioName, float duration) {
    StartCoroutine(FadeInRoutine(audioName, duration));
}

// The name is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
engine::Routine AudioManager::FadeOutRoutine(std::string audioName, float duration) {
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        co_yield nullptr;
        co_return;
    }
    // One flag serves all names. A second fade-out is not queued: its music is stopped at once.
    if (_fadeOut) {
        Debug::Log("Could not handle two fade outs at once : " + audioName + " , " + *_fadeOutUsedString +
                   "! Stopped the music " + audioName);
        StopMusic(audioName);
        co_return;
    }
    _fadeOut = true;
    _fadeOutUsedString = audioName;
    AudioSource* s = a->source.Get();
    float startVolume = s ? s->volume() : 0;
    // The source is fetched again on each pass, as it may have been destroyed during the wait.
    while ((s = a->source.Get()) && s->volume() > 0) {
        // A fade of no length ends at once.
        float step = duration > 0 ? startVolume * engine::Time::deltaTime() / duration : startVolume;
        // The step is a share of the starting volume, so the fade takes about `duration` from any
        // level. From 0.8 over 2 s, a frame of 0.5 s takes off 0.2, reaching zero in four steps.
        s->SetVolume(s->volume() - step);
        if (duration <= 0) break;
        co_yield nullptr;
    }
    if ((s = a->source.Get())) s->Stop();
    // The flag stays set for another `duration` after the stop, so a 2 s fade holds off others for
    // about 4 s.
    co_yield engine::WaitForSeconds{duration};
    _fadeOut = false;
}

engine::Routine AudioManager::FadeInRoutine(std::string audioName, float duration) {
    auto a = GetAudioData(audioName);
    if (!a) {
        LogMissing(audioName);
        co_yield nullptr;
        co_return;
    }
    AudioSource* s = SourceOf(*a);
    if (s->isPlaying()) {
        co_yield nullptr;
        co_return;
    }
    if (_fadeIn) {
        Debug::Log("Could not handle two fade ins at once: " + audioName + " , " + *_fadeInUsedString +
                   "! Played the music " + audioName);
        // The source is known not to be playing here, so for music this clears a leftover name
        // before PlayMusic adds it again.
        StopMusic(audioName);
        PlayMusic(audioName, 1);
        co_return;
    }
    _fadeIn = true;
    _fadeInUsedString = audioName;
    s->SetVolume(0);
    s->Play();
    if (_isMuteMusic) {
        s->SetVolume(0);
        // Released at once, since a muted start has no fade to wait for.
        _fadeIn = false;
        co_return;
    }
    float target = a->volume;
    while ((s = a->source.Get()) && s->volume() < target) {
        // The volume rises by 1/duration per second whatever the target: with a target of 0.5 and
        // 2 s it arrives after about 1 s. With no duration a single step reaches the target.
        float step = duration > 0 ? engine::Time::deltaTime() / duration : target;
        s->SetVolume(s->volume() + step);
        if (duration <= 0) break;
        co_yield nullptr;
    }
    // As in the fade-out, other fade-ins are held off for a further `duration`.
    co_yield engine::WaitForSeconds{duration};
    _fadeIn = false;
}

}  // namespace Orvik
