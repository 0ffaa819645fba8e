// The run save store.
#include "game/PlayerData/Player/PlayerSaveData.h"

namespace Vantor {

void PlayerSaveData::SetUseSaveData(bool value) {
    if (!_model) return;
    _model->HaveSaveData = value;
    Save();
}

void PlayerSaveData::SaveDayProgressData(std::shared_ptr<DaySystemSaveModel> data) {
    if (!_model) return;
    _model->DaySystemData = data ? std::move(data) : std::make_shared<DaySystemSaveModel>();
    Save();
}

void PlayerSaveData::SaveStatData(std::shared_ptr<StatManagerSaveModel> data) {
    if (!_model) return;
    _model->StatData = data ? std::move(data) : std::make_shared<StatManagerSaveModel>();
    Save();
}

std::shared_ptr<DaySystemSaveModel> PlayerSaveData::GetDayProgressData() const {
    if (!_model || !_model->DaySystemData || _model->DaySystemData->DctDayEvent.empty()) return nullptr;
    return _model->DaySystemData;
}

std::shared_ptr<StatManagerSaveModel> PlayerSaveData::GetStatData() const {
    return _model ? _model->StatData : nullptr;
}

}  // namespace Vantor
