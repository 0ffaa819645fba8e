// UIDialogItem: one row of the dialog feed: day caption, text, luck look, stat changes, entry animation
// and the big-fortune roll of texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Orvik {
class UIZunToggle;
}
namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

class BackgroundDialogDatabase;
class DialogModel;

class UIDialogItem : public engine::Behaviour {
  public:
    UIDialogItem() = default;
    UIDialogItem(const UIDialogItem&) = default;

    engine::Ref<engine::Text> _tmpDay;
    engine::Ref<engine::Text> _tmpContent;
    engine::Ref<engine::Image> _imgBackground;
    engine::Ref<Tarnel::ListItemGenerator> _listItemGen;  // rows carry a UIEventStat
    engine::Ref<engine::GameObject> _panelListReward;
    std::shared_ptr<const BackgroundDialogDatabase> _bgDatabase;  // shared data asset
    engine::Ref<Orvik::UIZunToggle> _tglMinorFortune;
    engine::Ref<Orvik::UIZunToggle> _tglBigFortune;
    engine::Ref<Orvik::UIZunToggle> _tglBadluck;
    engine::Ref<Orvik::UIZunToggle> _tglNormal;
    engine::Ref<engine::Text> _tmpContentSlotMachine;
    engine::Vector3 _posStart{0, 0, 0};  // local position where each rolled text starts
    engine::Vector3 _posEnd{0, 0, 0};    // local position where each rolled text ends
    float _startSpeed = 30;              // steps per second of the first roll step
    float _endSpeed = 1;                 // speed approached by the last steps
    int _numIndexSpin = 15;              // roll steps, the final one included (2 or more)

    void Setup(std::shared_ptr<DialogModel> dialog);
    // Background pops in, then the reward list unfolds (or, for big fortune, the roll starts).
    void AnimNewDialog();
    void SetupShowReward();
    // Frame-driven roll on scaled frame time; ends with the line's own text at rest and the reward
    // list unfolded. Ends quietly when the row is destroyed.
    engine::Task<void> AnimSlotMachineBigFortune();

    const std::shared_ptr<DialogModel>& Dialog() const { return _dialog; }

  private:
    engine::NotCloned<std::vector<std::string>> _lstContent;
    engine::NotCloned<float> _currentSpeed;
    engine::NotCloned<std::shared_ptr<DialogModel>> _dialog;
};

}  // namespace Vantor
