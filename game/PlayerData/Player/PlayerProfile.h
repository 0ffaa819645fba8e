// The profile store: whether the player has yet to start a first run.
#pragma once

#include "game/PlayerData/Model/ProfileModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

// Key "Profile".
class PlayerProfile : public Tarnel::PlayerBase<ProfileModel> {
  public:
    PlayerProfile() : PlayerBase("Profile") {}

    // True before the load, as for a new player.
    bool FirstTimeLogin() const { return _model ? _model->FirstTimeLogin : true; }
    // Stores and saves.
    void SetFirstTimeLogin(bool value) {
        if (!_model) return;
        _model->FirstTimeLogin = value;
        Save();
    }
};

}  // namespace Vantor
