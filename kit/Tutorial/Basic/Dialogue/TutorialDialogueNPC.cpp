// TutorialDialogueNPC: placing, emotion and look of one figure.
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueNPC.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Tarnel {

// Poses one figure for a message: it is activated, moved under the given parent, then given its
// emotion, scale and tint, while Hide merely deactivates it and leaves that pose in place.
void TutorialDialogueNPC::Show(engine::Transform* trans, const std::string& emotion, bool isSpeaking) {
    gameObject()->SetActive(true);
    if (trans) transform()->SetParent(trans, false);
    transform()->SetLocalPosition({0, 0, 0});
    if (_animator && !emotion.empty()) _animator->Play(emotion);
    // With the default values a speaker stands at scale 1 and a listener at 0.7.
    const float scale = isSpeaking ? _talkingScale : _noTalkingScale;
    transform()->SetLocalScale({scale, scale, 1});
    const engine::Color color = isSpeaking ? _talkingColor : _noTalkingColor;
    for (auto& img : _lstImgs)
        if (img) img->SetColor(color);
}

void TutorialDialogueNPC::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Tarnel
