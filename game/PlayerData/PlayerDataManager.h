// The owner of the player's stores: creates and loads them, grants rewards, runs the energy loop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "game/Enums/VantorEnums.h"
#include "game/PlayerData/Player/PlayerEnergy.h"
#include "game/PlayerData/Player/PlayerEquipInven.h"
#include "game/PlayerData/Player/PlayerEquipment.h"
#include "game/PlayerData/Player/PlayerMilestoneReward.h"
#include "game/PlayerData/Player/PlayerProfile.h"
#include "game/PlayerData/Player/PlayerSaveData.h"
#include "game/PlayerData/Player/PlayerTalent.h"
#include "game/PlayerData/Player/PlayerTutorial.h"
#include "game/PlayerData/Player/VantorCurrency.h"
#include "game/VantorItemInfo.h"

namespace Vantor {

// One grant of AddListItem: the inventory is saved once at its end when it added equipment.
struct SavePlayerCustom {
    bool SaveEquipInven = false;
};

// Scene singleton that keeps its (root) object across scene loads. The stores are empty until the
// first Setup and replaced by new objects at every Setup: callers keep no references across one and
// subscribe to the new stores' events again. Nothing may read them before IsReady(). Main thread only.
class PlayerDataManager : public Orvik::ManualSingletonMono<PlayerDataManager> {
  public:
    std::unique_ptr<PlayerEquipInven> EquipInven;
    std::unique_ptr<PlayerEquipment> Equipment;
    std::unique_ptr<PlayerTalent> Talent;
    std::unique_ptr<VantorCurrency> Gold;
    std::unique_ptr<VantorCurrency> Gem;
    std::unique_ptr<VantorCurrency> EnhanceMat;
    std::unique_ptr<PlayerEnergy> Energy;
    std::unique_ptr<PlayerMilestoneReward> MilestoneReward;
    std::unique_ptr<PlayerProfile> Profile;
    std::unique_ptr<PlayerSaveData> SaveData;
    std::unique_ptr<PlayerTutorial> Tutorial;

    void Awake() override;

    // (Re)creates and loads every store, then (re)starts the energy loop. A failure faults the task
    // and leaves the manager not ready. A Setup overtaken by a later one ends without starting a loop.
    engine::Task<void> Setup();
    // True from the end of a Setup until the next one starts.
    bool IsReady() const { return _ready; }
    // The instance when it exists and is ready, else null (no warning).
    static PlayerDataManager* GetReady();

    // Gold, Gem, EnhanceMat; null for any other value or before Setup.
    VantorCurrency* GetCurrency(VantorCurrencyName name) const;

    // Grants every entry that parses; gives what was granted (equipment as one Equipment entry per copy,
    // with its full id). Saves the inventory once when equipment was added.
    std::vector<VantorItemInfo> AddListItem(const std::string& rewards, SourceReason reason);
    std::vector<VantorItemInfo> AddListItem(const std::vector<VantorItemInfo>& items, SourceReason reason);
    // Grants one item; none for an unknown type or a quantity that is not finite. Without a batch
    // object an equipment grant saves the inventory itself.
    std::optional<std::vector<VantorItemInfo>> AddItem(const VantorItemInfo& item, SourceReason reason,
                                                       SavePlayerCustom* batch);

    // Copies of one equipment entry above this are not made (an error line); a table typo must not
    // freeze the game.
    static constexpr int32_t MaxEquipmentCopiesPerItem = 1000;

  private:
    // Every second of scaled time: Energy->Recover().
    engine::Routine LoopSecond();

    engine::RoutineHandle _loopCoroutine;
    bool _ready = false;
    uint64_t _setupGeneration = 0;
};

}  // namespace Vantor
