// UISound: UI sounds go to the audio manager unless a player was installed in its place.
#include "framework/UI/Scripts/Base/UISound.h"

#include "framework/Audio/Scripts/AudioManager.h"

namespace Orvik {

void UISound::Play(const std::string& name) {
    if (auto& p = PlayerRef()) {
        p(name);
        return;
    }
    if (AudioManager::IsInstanceValid())
        if (auto* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

}  // namespace Orvik
