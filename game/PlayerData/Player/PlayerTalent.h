// The talent store: the level of each talent, raised one at a time when the apprentice rank allows.
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "game/PlayerData/Model/TalentModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

// Key "Talent". A talent never raised reads as level 1 and has no entry. The gold cost is taken by
// the caller; LevelUp takes none.
class PlayerTalent : public Tarnel::PlayerBase<TalentModel> {
  public:
    PlayerTalent() : PlayerBase("Talent") {}

    // The stored level, or 1 when there is no entry or it is below 2.
    int32_t GetLevel(TalentType type) const;
    // Sum of the stored entries (a never-raised talent counts 0), summed in 64 bits and kept in range.
    int32_t GetTotalLevelPoint() const;
    // Stores the next level and saves when its table row exists and the rank reaches its Apprentice.
    void LevelUp(TalentType type);
    // Some talent's next level exists, is allowed by the rank and affordable with the gold balance.
    bool CanUpgrade() const;
};

}  // namespace Vantor
