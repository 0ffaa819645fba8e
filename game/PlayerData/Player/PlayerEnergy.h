// The energy store: a capped counter that regains one point per pacing period of wall-clock time.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/PlayerData/Model/EnergyModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

// Key "Energy". Every change saves at once. Before the load every operation refuses (false, nothing).
class PlayerEnergy : public Tarnel::PlayerBase<EnergyModel> {
  public:
    PlayerEnergy() : PlayerBase("Energy") {}

    int32_t Value() const { return _model ? _model->Value : 0; }

    // False at or above the cap, or for a negative amount; else Value rises to at most the cap.
    bool Add(int32_t amount);
    // False when amount is negative or more than Value.
    bool Subtract(int32_t amount);
    // One point per whole Pacing seconds since LastRecoverTime, up to the cap; the remainder of a period
    // is dropped. Nothing with Pacing <= 0, at the cap, or with the clock behind LastRecoverTime.
    void Recover();
    // Value = Capping; LastRecoverTime stays.
    void CheatFull();

    // The new value.
    engine::Event<int32_t> OnEnergyChanged;

  private:
    void Changed();
};

}  // namespace Vantor
