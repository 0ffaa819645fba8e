// The equipment inventory store.
#include "game/PlayerData/Player/PlayerEquipInven.h"

#include <algorithm>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigManager.h"
#include "game/Define.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Holds the owned equipment and applies the rules for adding, enhancing, removing and merging it,
// looking items up by uid in the model's vector. Load must finish first: it drops rows with an
// undefined rarity or an unknown id, and should run after the equipment table is ready so that ids
// can be checked. Operations on several items check everything before they change anything, so a
// refusal leaves the inventory as it was. Merge also reaches into the slot store, to empty slots
// whose item was consumed.
engine::Task<void> PlayerEquipInven::Load() {
    auto alive = AliveToken();
    co_await PlayerBase::Load();
    // The store may be destroyed while the base load is suspended, so the token taken before the
    // wait is tested before a member is touched.
    if (!*alive || !_model) co_return;
    const ConfigEquipment* table = ConfigManager::Equipment();
    // Without the equipment table no id can be checked: dropping every item would lose them all.
    const bool checkIds = table && table->HasData();
    if (!checkIds) engine::Debug::LogError("EquipInven: loaded before the equipment table; ids not checked");
    auto& items = _model->Items;
    std::erase_if(items, [&](const EquipItemInfo& item) {
        if (!engine::EnumIsDefined(item.Rarity)) {
            engine::Debug::LogError("EquipInven: skipped item " + item.Uid + " of rarity " +
                                    std::to_string(static_cast<int32_t>(item.Rarity)));
            return true;
        }
        if (checkIds && !table->GetById(item.Id)) {
            engine::Debug::LogError("EquipInven: skipped item " + item.Uid + " of unknown id \"" + item.Id +
                                    "\"");
            return true;
        }
        return false;
    });
}

const std::vector<EquipItemInfo>& PlayerEquipInven::Items() const {
    // A static empty list gives the returned reference something to refer to before the load.
    static const std::vector<EquipItemInfo> kEmpty;
    return _model ? _model->Items : kEmpty;
}

EquipItemInfo PlayerEquipInven::AddItem(const std::string& id, EquipmentRarity rarity, int32_t level,
                                        bool isSave) {
    EquipItemInfo item;
    item.Uid = Orvik::ZunUtils::GenerateUid();
    item.Id = id;
    item.Level = level;
    item.Rarity = rarity;
    // Before the load the caller still gets a filled item with a uid, but it is not owned: GetItem
    // will not find it and nothing is saved.
    if (!_model) {
        engine::Debug::LogError("EquipInven: item added before the inventory loaded");
        return item;
    }
    _model->Items.push_back(item);
    if (isSave) Save();
    return item;
}

// The pointer leads into the vector, so adding or removing an item can make it invalid; keep the
// uid and look it up again instead.
EquipItemInfo* PlayerEquipInven::GetItem(const std::string& uid) {
    if (!_model) return nullptr;
    for (EquipItemInfo& item : _model->Items)
        if (item.Uid == uid) return &item;
    return nullptr;
}

const EquipItemInfo* PlayerEquipInven::GetItem(const std::string& uid) const {
    return const_cast<PlayerEquipInven*>(this)->GetItem(uid);
}

void PlayerEquipInven::Enhance(const std::string& uid) {
    EquipItemInfo* item = GetItem(uid);
    // At the level cap, or for an unknown uid, nothing changes and nothing is saved. No cost is
    // charged here.
    if (!item || item->Level >= ConfigEquipmentLevel::MaxLevel) return;
    item->Level += 1;
    Save();
}

bool PlayerEquipInven::RemoveItem(const std::string& uid) {
    if (!_model) return false;
    auto& items = _model->Items;
    auto it = std::find_if(items.begin(), items.end(), [&](const EquipItemInfo& i) { return i.Uid == uid; });
    if (it == items.end()) return false;
    items.erase(it);
    Save();
    return true;
}

bool PlayerEquipInven::RemoveLstItem(const std::vector<std::string>& uids) {
    if (!_model) return false;
    auto& items = _model->Items;
    // Positions first, so nothing is removed unless every uid is owned; a repeated uid names one item.
    std::vector<size_t> positions;
    for (const std::string& uid : uids) {
        auto it =
            std::find_if(items.begin(), items.end(), [&](const EquipItemInfo& i) { return i.Uid == uid; });
        if (it == items.end()) return false;
        positions.push_back(static_cast<size_t>(it - items.begin()));
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Erasing from the highest position down keeps the remaining positions valid: for 1 and 3,
    // removing 3 first leaves item 1 in place, while removing 1 first would shift the other to 2.
    for (auto p = positions.rbegin(); p != positions.rend(); ++p)
        items.erase(items.begin() + static_cast<long>(*p));
    Save();
    return true;
}

void PlayerEquipInven::Merge(const std::string& uid, const std::vector<std::string>& foodUids) {
    EquipItemInfo* main = GetItem(uid);
    // The top rarity is refused here, which is what allows the plain + 1 on the rarity further
    // down.
    if (!main || VantorUtils::IsMaxEquipRarity(main->Rarity)) return;
    if (foodUids.size() != static_cast<size_t>(Define::EquipMergeFoodCount)) return;
    // A repeated food or the main item itself as food would remove fewer items than a merge costs.
    for (size_t i = 0; i < foodUids.size(); ++i) {
        if (foodUids[i] == uid) return;
        for (size_t k = 0; k < i; ++k)
            if (foodUids[k] == foodUids[i]) return;
    }
    for (const std::string& foodUid : foodUids) {
        const EquipItemInfo* food = GetItem(foodUid);
        // Each food must match the main item in both id and rarity. This loop only reads, so one
        // bad food cancels the merge with nothing consumed.
        if (!food || food->Id != main->Id || food->Rarity != main->Rarity) return;
    }
    const std::string mainUid = main->Uid;
    auto& items = _model->Items;
    std::erase_if(items, [&](const EquipItemInfo& i) {
        return std::find(foodUids.begin(), foodUids.end(), i.Uid) != foodUids.end();
    });
    // Erasing shifts the later items, so the old pointer may now name another item; the main item
    // is found again by its copied uid. It must still exist, since no food may share its uid.
    main = GetItem(mainUid);
    main->Rarity = static_cast<EquipmentRarity>(static_cast<int32_t>(main->Rarity) + 1);
    Save();
    // A consumed food that was worn leaves its slot empty (saved by the slot store).
    PlayerDataManager* manager = PlayerDataManager::GetReady();
    // Slots are touched only if this store is the manager's own inventory, so merging in a
    // separate instance does not unequip the player's items.
    if (manager && manager->EquipInven.get() == this && manager->Equipment) {
        for (const std::string& foodUid : foodUids)
            if (manager->Equipment->IsEquipped(foodUid)) manager->Equipment->Remove(foodUid);
    }
}

void PlayerEquipInven::RandomAItem() {
    const ConfigEquipment* table = ConfigManager::Equipment();
    if (!table || table->Records().empty()) {
        engine::Debug::LogError("RandomAItem: the equipment table has no rows");
        return;
    }
    const auto& rows = table->Records();
    const auto& row = rows[static_cast<size_t>(Orvik::ZunUtils::RandomInt(static_cast<int>(rows.size())))];
    const auto rarity = static_cast<EquipmentRarity>(Orvik::ZunUtils::RandomInt(1, 5));
    // Saving is left out so that Cheat can add a whole batch and write once; after a direct call
    // the item stays unsaved until the next Save.
    AddItem(row.Id, rarity, 1, false);
}

void PlayerEquipInven::Cheat(int32_t count) {
    for (int32_t i = 0; i < count; ++i) RandomAItem();
    Save();
}

}  // namespace Vantor
