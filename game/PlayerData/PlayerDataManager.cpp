// The owner of the player's stores.
#include "game/PlayerData/PlayerDataManager.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/task/Waits.h"
#include "game/VantorUtils.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace Vantor {

// Builds the player's stores, gates access to them, hands out rewards and drives energy recovery.
// Setup clears _ready, loads the currency store, creates new store objects, waits for their loads,
// and only then starts LoopSecond and sets _ready, which GetReady reads. Rewards flow from a
// string through the parser to AddListItem, which calls AddItem for each entry; AddItem routes by
// item type to a currency, the equipment inventory or energy. The stores are shared by all of
// these paths, so a grant made before Setup has created them finds null pointers and yields
// nothing.
void PlayerDataManager::Awake() {
    // Read before the base Awake, so the answer tells whether an instance already existed when
    // this object woke.
    const bool first = !IsInstanceValid();
    ManualSingletonMono::Awake();
    // The battle scene never sets the stores up: the first manager outlives every scene load.
    if (first && !gameObject()->parent()) engine::Object::DontDestroyOnLoad(gameObject());
}

PlayerDataManager* PlayerDataManager::GetReady() {
    // Tested first so that Instance() is not called when there is no manager.
    if (!IsInstanceValid()) return nullptr;
    PlayerDataManager* manager = Instance();
    return manager && manager->_ready ? manager : nullptr;
}

engine::Task<void> PlayerDataManager::Setup() {
    engine::Ref<PlayerDataManager> self(this);
    // Each call takes its own number and compares it after every wait. If call 1 is waiting when
    // call 2 starts, the counter becomes 2; call 1 then resumes, sees 2 != 1 and ends without
    // touching stores, loop or _ready.
    const uint64_t generation = ++_setupGeneration;
    // Cleared before the first wait, so GetReady gives null during the whole reload. Only the last
    // line of Setup sets it again, so a load that throws leaves it false.
    _ready = false;
    // Without this stop, a second Setup would leave two loops running and energy would recover
    // twice a second.
    if (_loopCoroutine) {
        StopCoroutine(_loopCoroutine);
        _loopCoroutine = {};
    }
    // The three currencies have no Load of their own below: their balances live in this store, so
    // this wait is what makes them readable.
    co_await Tarnel::LocalPlayerData::Init({});
    // self is tested first, because reading the counter through a destroyed manager would touch
    // freed memory.
    if (!self || self->_setupGeneration != generation) co_return;

    // Each assignment destroys the store of an earlier Setup, so raw pointers obtained from get()
    // or GetCurrency die here.
    EquipInven = std::make_unique<PlayerEquipInven>();
    Equipment = std::make_unique<PlayerEquipment>();
    Talent = std::make_unique<PlayerTalent>();
    Gold = std::make_unique<VantorCurrency>(engine::EnumName(VantorCurrencyName::Gold));
    Gem = std::make_unique<VantorCurrency>(engine::EnumName(VantorCurrencyName::Gem));
    EnhanceMat = std::make_unique<VantorCurrency>(engine::EnumName(VantorCurrencyName::EnhanceMat));
    Energy = std::make_unique<PlayerEnergy>();
    MilestoneReward = std::make_unique<PlayerMilestoneReward>();
    Profile = std::make_unique<PlayerProfile>();
    SaveData = std::make_unique<PlayerSaveData>();
    Tutorial = std::make_unique<PlayerTutorial>();

    std::vector<engine::Task<void>> loads;
    loads.push_back(EquipInven->Load());
    loads.push_back(Equipment->Load());
    loads.push_back(Talent->Load());
    loads.push_back(Energy->Load());
    loads.push_back(MilestoneReward->Load());
    loads.push_back(Profile->Load());
    loads.push_back(SaveData->Load());
    loads.push_back(Tutorial->Load());
    co_await engine::WhenAll(std::move(loads));
    if (!self || self->_setupGeneration != generation) co_return;

    // Started after the loads, so Recover never runs on energy data that is still loading.
    _loopCoroutine = StartCoroutine(LoopSecond());
    _ready = true;
}

engine::Routine PlayerDataManager::LoopSecond() {
    while (true) {
        // The wait comes first: the first recovery happens one second after Setup, not at once.
        co_yield engine::WaitForSeconds{1.f};
        if (Energy) Energy->Recover();
    }
}

VantorCurrency* PlayerDataManager::GetCurrency(VantorCurrencyName name) const {
    switch (name) {
        case VantorCurrencyName::Gold:
            return Gold.get();
        case VantorCurrencyName::Gem:
            return Gem.get();
        case VantorCurrencyName::EnhanceMat:
            return EnhanceMat.get();
    }
    return nullptr;
}

std::vector<VantorItemInfo> PlayerDataManager::AddListItem(const std::string& rewards, SourceReason reason) {
    return AddListItem(VantorUtils::ParseStringToListItemInfo(rewards), reason);
}

std::vector<VantorItemInfo> PlayerDataManager::AddListItem(const std::vector<VantorItemInfo>& items,
                                                           SourceReason reason) {
    std::vector<VantorItemInfo> result;
    // Passing a batch makes AddItem postpone the inventory save. Three equipment entries of 10
    // copies then cost one save at the end instead of one per copy.
    SavePlayerCustom batch;
    for (const VantorItemInfo& item : items) {
        std::optional<std::vector<VantorItemInfo>> granted = AddItem(item, reason, &batch);
        // A refused entry is left out of the result and does not stop the entries after it.
        if (granted) result.insert(result.end(), granted->begin(), granted->end());
    }
    if (batch.SaveEquipInven && EquipInven) EquipInven->Save();
    return result;
}

std::optional<std::vector<VantorItemInfo>> PlayerDataManager::AddItem(const VantorItemInfo& item,
                                                                      SourceReason reason,
                                                                      SavePlayerCustom* batch) {
    // Must precede the conversions below: NaN fails both range tests of the energy case and would
    // reach an integer cast with undefined behaviour.
    if (!std::isfinite(item.Quantity)) {
        engine::Debug::LogError("AddItem: refused \"" + item.Id + "\" with a quantity that is not finite");
        return std::nullopt;
    }
    switch (item.Type) {
        case ItemType::Gold:
        case ItemType::Gem:
        case ItemType::EnhanceMat: {
            VantorCurrency* currency = item.Type == ItemType::Gold  ? Gold.get()
                                       : item.Type == ItemType::Gem ? Gem.get()
                                                                    : EnhanceMat.get();
            if (!currency) return std::nullopt;
            currency->Add(item.Quantity, engine::EnumName(reason));
            return std::vector<VantorItemInfo>{item};
        }
        case ItemType::Equipment:
        case ItemType::EquipRan: {
            if (!EquipInven) return std::nullopt;
            std::vector<VantorItemInfo> result;
            // Fractions round up, so 2.3 asks for 3 copies; zero or less asks for none and gives
            // an empty list, not nullopt.
            const double wanted = item.Quantity > 0 ? std::ceil(item.Quantity) : 0.0;
            // The cap is applied while the number is still a double: 5000000000 becomes 1000
            // before the cast, which could not hold the original.
            int32_t copies = static_cast<int32_t>(std::min<double>(wanted, MaxEquipmentCopiesPerItem));
            if (wanted > MaxEquipmentCopiesPerItem)
                engine::Debug::LogError("AddItem: \"" + item.Id + "\" asks for " + std::to_string(wanted) +
                                        " copies; granting " + std::to_string(MaxEquipmentCopiesPerItem));
            for (int32_t i = 0; i < copies; ++i) {
                // Looked up inside the loop, so a random entry is opened anew for each copy and
                // the copies may differ.
                const std::optional<EquipItemInfo> info = item.Type == ItemType::Equipment
                                                              ? VantorUtils::GetEquipInfoFromFullId(item.Id)
                                                              : VantorUtils::OpenEquipRan(item.Id);
                if (!info) continue;
                // The last argument is true only without a batch. The id reported below is built
                // from the item the inventory returned, not from the parsed info.
                const EquipItemInfo added =
                    EquipInven->AddItem(info->Id, info->Rarity, info->Level, batch == nullptr);
                result.push_back(VantorItemInfo{VantorUtils::GetFullEquipId(added), ItemType::Equipment, 1});
            }
            if (batch) batch->SaveEquipInven = true;
            return result;
        }
        case ItemType::Energy: {
            if (!Energy) return std::nullopt;
            // Truncated toward zero; a quantity beyond the int range counts as its end.
            const double q = std::trunc(item.Quantity);
            // Both ends are clamped before the cast, since casting a double outside the int range
            // is undefined. The lower end is written as a subtraction because 2147483648 does not
            // fit an int literal.
            const int32_t amount = q >= 2147483647.0    ? 2147483647
                                   : q <= -2147483648.0 ? -2147483647 - 1
                                                        : static_cast<int32_t>(q);
            Energy->Add(amount);
            return std::vector<VantorItemInfo>{item};
        }
        case ItemType::None:
            break;
    }
    return std::nullopt;
}

}  // namespace Vantor
