// The tutorial store: whether the equipment tutorial is done.
#pragma once

#include "game/PlayerData/Model/TutorialModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

// Key "Tutorial".
class PlayerTutorial : public Tarnel::PlayerBase<TutorialModel> {
  public:
    PlayerTutorial() : PlayerBase("Tutorial") {}

    bool IsCompelteEquipment() const { return _model && _model->Equipment; }
    // Stores and saves.
    void SetEquipmentComplete(bool value) {
        if (!_model) return;
        _model->Equipment = value;
        Save();
    }
};

}  // namespace Vantor
