// The run save store: the has-save flag and the snapshots of the day loop and the stat sheet.
#pragma once

#include <memory>

#include "game/DaySystem/DaySystemSaveModel.h"
#include "game/PlayerData/Model/SaveDataModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

// Key "SaveData". Each setter saves at once; the snapshots are shared, not copied, so a later save
// stores what they hold then. Before the load the flag reads false and the setters do nothing.
class PlayerSaveData : public Tarnel::PlayerBase<SaveDataModel> {
  public:
    PlayerSaveData() : PlayerBase("SaveData") {}

    bool HaveSaveData() const { return _model && _model->HaveSaveData; }
    void SetUseSaveData(bool value);
    // A null snapshot is replaced by a new default one (the model never holds null).
    void SaveDayProgressData(std::shared_ptr<DaySystemSaveModel> data);
    void SaveStatData(std::shared_ptr<StatManagerSaveModel> data);

    // The stored snapshot; null before the load, and null when its plan (DctDayEvent) is empty: such a
    // snapshot counts as absent, so the run is planned anew.
    std::shared_ptr<DaySystemSaveModel> GetDayProgressData() const;
    // The stored stat sheet; null before the load.
    std::shared_ptr<StatManagerSaveModel> GetStatData() const;
};

}  // namespace Vantor
