// TutorialBlockTap: a full-screen tap blocker that holds for a number of whole seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Tarnel {

// Offered to host code; hidden when created.
class TutorialBlockTap : public engine::Behaviour {
  public:
    enum class State : int { Shown = 0, Hidden = 1 };

    TutorialBlockTap() = default;
    TutorialBlockTap(const TutorialBlockTap&) = default;

    // Authored in the scene.
    engine::Ref<engine::Image> _imgBlockTap;  // the full-screen blocker

    void Awake() override;

    // Blocks taps for the whole seconds of `duration` (1.5 blocks 1 s; below 1 s, or negative,
    // until the next frame update), then hides. Ignored while shown. Returns at once.
    void Show(float duration);
    void Hide();
    State GetState() const { return *_state; }

  private:
    engine::NotCloned<State, State::Hidden> _state;
};

}  // namespace Tarnel
