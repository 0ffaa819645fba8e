// The equipment inventory store: owned items with enhancing, merging and removal.
#pragma once

#include <string>
#include <vector>

#include "game/Enums/VantorEnums.h"
#include "game/EquipItemInfo.h"
#include "game/PlayerData/Model/EquipInvenModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

// Key "EquipInven". Lookups are linear scans by exact uid. Pointers to items are valid until the
// next change of the list. Before the load every operation does nothing.
class PlayerEquipInven : public Tarnel::PlayerBase<EquipInvenModel> {
  public:
    PlayerEquipInven() : PlayerBase("EquipInven") {}

    // Base load, then drops (with an error line) items whose Id has no equipment row or whose
    // rarity is not a member; the cleaned list reaches storage with the next save.
    engine::Task<void> Load() override;

    // The live list, in the order items were added; readers must not change it.
    const std::vector<EquipItemInfo>& Items() const;

    // Appends a new item with a fresh uid; saves when isSave. Gives a copy of the new item.
    EquipItemInfo AddItem(const std::string& id, EquipmentRarity rarity, int32_t level, bool isSave);
    EquipItemInfo* GetItem(const std::string& uid);
    const EquipItemInfo* GetItem(const std::string& uid) const;
    // One level up and save, below ConfigEquipmentLevel::MaxLevel; else nothing.
    void Enhance(const std::string& uid);
    bool RemoveItem(const std::string& uid);
    // All or nothing; one save.
    bool RemoveLstItem(const std::vector<std::string>& uids);
    // Main item + exactly two distinct foods of its Id and rarity (neither the main uid) make the main
    // item one rarity higher; the foods are removed, and a worn food's slot is emptied. Else nothing.
    void Merge(const std::string& uid, const std::vector<std::string>& foodUids);
    // A uniformly chosen equipment row at a rarity from Rare to Mythical, level 1; not saved.
    void RandomAItem();
    // count random items, then one save.
    void Cheat(int32_t count);
};

}  // namespace Vantor
