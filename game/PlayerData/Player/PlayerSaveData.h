// The run save store: the has-save flag and the snapshots of the day loop and the stat sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/DaySystem/DaySystemSaveModel.h"
#include "game/PlayerData/Model/SaveDataModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

// Key "SaveData". Each setter saves at once; the save stores what the snapshots hold at that call.
// Before the load the flag reads false and the setters do nothing.
class PlayerSaveData : public Tarnel::PlayerBase<SaveDataModel> {
  public:
    PlayerSaveData() : PlayerBase("SaveData") {}

    // The stored has-save flag.
    bool HaveSaveData() const { return _model && _model->HaveSaveData; }
    // The flag, and the stored run passes IsSavedRunValid: what the battle asks before it resumes a run
    // (a run that fails the check counts as no saved run and a new one starts).
    bool HaveResumableSaveData() const { return HaveSaveData() && IsSavedRunValid(); }
    void SetUseSaveData(bool value);
    // A null snapshot is replaced by a new default one (the model never holds null).
    void SaveDayProgressData(std::shared_ptr<DaySystemSaveModel> data);
    void SaveStatData(std::shared_ptr<StatManagerSaveModel> data);
    // The day loop's save of a new day: both snapshots and the flag set, in one write of the key. A null
    // stat snapshot keeps the stored one.
    void SaveRunProgress(std::shared_ptr<DaySystemSaveModel> days,
                         std::shared_ptr<StatManagerSaveModel> stats);

    // The stored snapshot; null before the load, and null when its plan (DctDayEvent) is empty: such a
    // snapshot counts as absent, so the run is planned anew.
    std::shared_ptr<DaySystemSaveModel> GetDayProgressData() const;
    // The stored stat sheet; null before the load.
    std::shared_ptr<StatManagerSaveModel> GetStatData() const;

    // Whether the stored run can be resumed: a plan holding the saved day, CurrentDay and CurrentChapter
    // at least 1, every enumeration value a member, the odds maps holding their keys, finite amounts.
    // A failing run logs one error line naming the first fault (once per stored state).
    bool IsSavedRunValid() const;
    // The first fault of a run's snapshots, or empty when they can be resumed.
    static std::string FindRunFault(const DaySystemSaveModel& days, const StatManagerSaveModel& stats);

  private:
    mutable int32_t _checkedVersion = -1;
    mutable const void* _checkedModel = nullptr;
    mutable bool _checkedValid = false;
};

}  // namespace Vantor
