// TutorialDialogueNPC: one talking figure of the dialogue box, with its emotions and speaking look.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Graphic;
class Transform;
}  // namespace engine

namespace Tarnel {

class TutorialDialogueNPC : public engine::Behaviour {
  public:
    TutorialDialogueNPC() = default;
    TutorialDialogueNPC(const TutorialDialogueNPC&) = default;

    std::string _key;
    engine::Ref<engine::Animator> _animator;             // optional: plays the emotion states
    std::vector<engine::Ref<engine::Graphic>> _lstImgs;  // tinted (images or skeletons); empty: colours stay
    float _talkingScale = 1;
    engine::Color _talkingColor{1, 1, 1, 1};
    float _noTalkingScale = 0.7f;
    engine::Color _noTalkingColor{0.5f, 0.5f, 0.5f, 1};

    const std::string& Key() const { return _key; }
    void Key(std::string key) { _key = std::move(key); }

    // Activates the figure under `trans` at its origin, plays `emotion` when there is an animator
    // and the name is not empty, and gives it the speaking or the listening scale and colour.
    void Show(engine::Transform* trans, const std::string& emotion, bool isSpeaking);
    void Hide();
};

}  // namespace Tarnel
