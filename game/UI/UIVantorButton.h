// The game's button: swapped normal and disabled looks, and an action repeated while held down.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace Vantor {

// The hold timer counts scaled frame time; the ordinary click still fires on release.
class UIVantorButton : public engine::Button {
  public:
    UIVantorButton() = default;
    UIVantorButton(const UIVantorButton&) = default;

    bool UseSwapEffect = false;
    std::shared_ptr<engine::Sprite> NormalSprite;
    std::shared_ptr<engine::Sprite> DisableSprite;
    engine::Ref<engine::GameObject> NormalText;
    engine::Ref<engine::GameObject> DisableText;
    bool UseHoldAction = false;
    engine::Event<> HoldAction;
    float TimeStartHoldAction = 1;    // seconds held before the first action
    float HoldActionInterval = 0.1f;  // seconds between further actions

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Update() override;

    bool IsHeldDown() const { return _isHeldDown; }

  protected:
    void DoStateTransition(SelectionState state, bool instant) override;

  private:
    bool _isHeldDown = false;
    float _interval = 0;  // seconds held since the last action
};

}  // namespace Vantor
