// The equipment slot store: six slots naming the worn items, and the sums of what is worn.
#pragma once

#include <string>
#include <vector>

#include "game/Config/EquipmentPerkBonus.h"
#include "game/Enums/VantorEnums.h"
#include "game/PlayerData/Model/EquipmentModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

class PlayerEquipInven;

// Key "Equipment". After a load the slots are exactly Define::EquipmentSlotTypes, in order. A slot may
// name an item that is no longer owned: it counts as empty in the sums. Before the load every
// operation does nothing.
class PlayerEquipment : public Tarnel::PlayerBase<EquipmentModel> {
  public:
    PlayerEquipment() : PlayerBase("Equipment") {}

    // Base load, then AutoFixData.
    engine::Task<void> Load() override;
    // Repairs the slot list to the six slot types; does not save.
    void AutoFixData();

    // The live list; readers must not change it.
    const std::vector<EquipmentSlot>& Slots() const;
    bool IsEquipped(const std::string& uid) const;
    // Null, with an error line, outside 0 to 5.
    const EquipmentSlot* GetSlotByIndex(int32_t index) const;
    // Wears uid in the free slot of the type, else in the type's slot with the lowest item; saves.
    // Nothing for a type without a slot.
    void Equip(EquipmentType type, const std::string& uid);
    // Empties the first slot wearing uid and saves; nothing when none does.
    void Remove(const std::string& uid);

    // Sums over the worn, owned items of PlayerDataManager's inventory (0 and none before Setup).
    double GetBaseEquipAtk() const;
    EquipmentPerkBonus GetPerkBonus() const;
    double GetBaseEquipAtk(const PlayerEquipInven& inven) const;
    EquipmentPerkBonus GetPerkBonus(const PlayerEquipInven& inven) const;
};

}  // namespace Vantor
