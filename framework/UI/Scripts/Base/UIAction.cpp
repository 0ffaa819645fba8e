// UIAction: sound playback through the UI sound seam.
#include "framework/UI/Scripts/Base/UIAction.h"

#include "framework/UI/Scripts/Base/UISound.h"

namespace Orvik {

void UIAction::PlaySound() const {
    if (!SoundName.empty()) UISound::Play(SoundName);
}

}  // namespace Orvik
