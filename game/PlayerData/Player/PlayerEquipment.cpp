// The equipment slot store.
#include "game/PlayerData/Player/PlayerEquipment.h"

#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/Define.h"
#include "game/PlayerData/Player/PlayerEquipInven.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Keeps a row of typed slots that hold only the uids of worn items; the items themselves stay in
// the inventory store. Load has AutoFixData repair the row before other methods rely on it, Equip
// and Remove each change one slot and save, and the two sums look every worn uid up in the
// inventory on each call, so they follow an item's present level and rarity. The liveness token is
// taken before the wait and tested after it, because the store may be gone when the load resumes.
engine::Task<void> PlayerEquipment::Load() {
    auto alive = AliveToken();
    co_await PlayerBase::Load();
    if (!*alive) co_return;
    AutoFixData();
}

void PlayerEquipment::AutoFixData() {
    if (!_model) return;
    auto& slots = _model->Slots;
    const auto& types = Define::EquipmentSlotTypes;
    for (size_t i = 0; i < types.size(); ++i) {
        if (i < slots.size()) {
            // Slots are matched by position, not by search. With types A, B, C and stored slots A,
            // C, slot 1 becomes B and drops its uid, which was worn as a C, and slot 2 is appended
            // as an empty C.
            if (slots[i].Type != types[i]) {
                slots[i].Type = types[i];
                slots[i].EquipUid.clear();
            }
        } else {
            slots.push_back(EquipmentSlot{types[i], {}});
        }
    }
    if (slots.size() > types.size()) slots.resize(types.size());
}

const std::vector<EquipmentSlot>& PlayerEquipment::Slots() const {
    // Static because a reference is returned: it must outlive the call when there is no model.
    static const std::vector<EquipmentSlot> kEmpty;
    return _model ? _model->Slots : kEmpty;
}

bool PlayerEquipment::IsEquipped(const std::string& uid) const {
    for (const EquipmentSlot& slot : Slots())
        if (slot.EquipUid == uid) return true;
    return false;
}

const EquipmentSlot* PlayerEquipment::GetSlotByIndex(int32_t index) const {
    const auto& slots = Slots();
    // Before the load the list is empty, so every index ends here. A returned pointer points into
    // the live list and must not be kept across a repair that resizes it.
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) {
        engine::Debug::LogError("GetSlotByIndex: no slot " + std::to_string(index));
        return nullptr;
    }
    return &slots[static_cast<size_t>(index)];
}

void PlayerEquipment::Equip(EquipmentType type, const std::string& uid) {
    if (!_model) return;
    EquipmentSlot* target = nullptr;
    std::vector<EquipmentSlot*> ofType;
    for (EquipmentSlot& slot : _model->Slots) {
        if (slot.Type != type) continue;
        ofType.push_back(&slot);
        // The first free slot wins. ofType matters only when all slots of the type are taken, or
        // to tell that there are none.
        if (!target && slot.EquipUid.empty()) target = &slot;
    }
    if (!target) {
        if (ofType.empty()) {
            engine::Debug::LogError("Equip: no slot of type " + std::to_string(static_cast<int32_t>(type)));
            return;
        }
        // Lowest worn item first; a slot naming an item no longer owned ranks lowest.
        PlayerDataManager* manager = PlayerDataManager::GetReady();
        const PlayerEquipInven* inven = manager ? manager->EquipInven.get() : nullptr;
        // Without an inventory every slot resolves to null, and then no slot ranks below another.
        auto worn = [&](const EquipmentSlot* s) { return inven ? inven->GetItem(s->EquipUid) : nullptr; };
        Orvik::ZunUtils::BubbleSort<EquipmentSlot*>(
            ofType, [&](EquipmentSlot* const& a, EquipmentSlot* const& b) {
                const EquipItemInfo* x = worn(a);
                const EquipItemInfo* y = worn(b);
                // Two missing items compare as equal, which keeps the order strict.
                if (!x || !y) return x == nullptr && y != nullptr;
                // Rarity decides and level only breaks ties: a Rare item at level 9 gives way
                // before a Mythical one at level 1.
                return x->Rarity < y->Rarity || (x->Rarity == y->Rarity && x->Level < y->Level);
            });
        target = ofType.front();
    }
    // The replaced item only loses its slot and stays in the inventory. The caller must pass a uid
    // that fits the type, as only the slot's type is compared here.
    target->EquipUid = uid;
    Save();
}

void PlayerEquipment::Remove(const std::string& uid) {
    if (!_model) return;
    for (EquipmentSlot& slot : _model->Slots) {
        if (slot.EquipUid == uid) {
            slot.EquipUid.clear();
            Save();
            return;
        }
    }
}

double PlayerEquipment::GetBaseEquipAtk(const PlayerEquipInven& inven) const {
    double sum = 0;
    for (const EquipmentSlot& slot : Slots()) {
        if (slot.EquipUid.empty()) continue;
        const EquipItemInfo* item = inven.GetItem(slot.EquipUid);
        if (item) sum += VantorUtils::GetAtkOfEquipment(item->Id, item->Rarity, item->Level);
    }
    return sum;
}

EquipmentPerkBonus PlayerEquipment::GetPerkBonus(const PlayerEquipInven& inven) const {
    EquipmentPerkBonus bonus;
    const ConfigEquipment* table = ConfigManager::Equipment();
    for (const EquipmentSlot& slot : Slots()) {
        if (slot.EquipUid.empty()) continue;
        const EquipItemInfo* item = inven.GetItem(slot.EquipUid);
        if (!item || !table) continue;
        // The same bonus object is handed to the row of each worn item, so the perks gather in one
        // result.
        if (const ConfigEquipmentRecord* row = table->GetById(item->Id))
            row->GetFullPerkBonus(item->Rarity, bonus);
    }
    return bonus;
}

double PlayerEquipment::GetBaseEquipAtk() const {
    PlayerDataManager* manager = PlayerDataManager::GetReady();
    return manager && manager->EquipInven ? GetBaseEquipAtk(*manager->EquipInven) : 0.0;
}

EquipmentPerkBonus PlayerEquipment::GetPerkBonus() const {
    PlayerDataManager* manager = PlayerDataManager::GetReady();
    return manager && manager->EquipInven ? GetPerkBonus(*manager->EquipInven) : EquipmentPerkBonus{};
}

}  // namespace Vantor
