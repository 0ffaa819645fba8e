// The saved run: the has-save flag and the day loop's and stat sheet's snapshots.
#pragma once

#include <memory>

#include "engine/save/Json.h"
#include "game/DaySystem/DaySystemSaveModel.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

// The snapshots are shared with the live run (the day loop and the stat sheet may hold the same
// objects), so what they hold when the store is saved is what is stored. Never null.
class SaveDataModel : public Tarnel::LocalBaseModel {
  public:
    bool HaveSaveData = false;
    std::shared_ptr<DaySystemSaveModel> DaySystemData = std::make_shared<DaySystemSaveModel>();
    std::shared_ptr<StatManagerSaveModel> StatData = std::make_shared<StatManagerSaveModel>();

    void WriteJson(engine::json::Json& j) const override {
        LocalBaseModel::WriteJson(j);
        engine::json::WriteField(j, "HaveSaveData", HaveSaveData);
        j["DaySystemData"] = DaySystemData ? engine::json::ToJson(*DaySystemData) : engine::json::Json();
        j["StatData"] = StatData ? engine::json::ToJson(*StatData) : engine::json::Json();
    }
    // The same text through the direct writer (the save path: no tree is built on the main thread).
    void WriteJsonText(engine::json::Writer& w) const override {
        LocalBaseModel::WriteJsonText(w);
        engine::json::WriteField(w, "HaveSaveData", HaveSaveData);
        w.Key("DaySystemData");
        if (DaySystemData)
            engine::json::Write(w, *DaySystemData);
        else
            w.Null();
        w.Key("StatData");
        if (StatData)
            engine::json::Write(w, *StatData);
        else
            w.Null();
    }
    const std::type_info& JsonTextType() const override { return typeid(SaveDataModel); }
    // A stored snapshot is read into a new default object, so its missing fields keep their defaults.
    void ReadJson(const engine::json::Json& j) override {
        LocalBaseModel::ReadJson(j);
        engine::json::ReadField(j, "HaveSaveData", HaveSaveData);
        auto days = std::make_shared<DaySystemSaveModel>();
        engine::json::ReadField(j, "DaySystemData", *days);
        DaySystemData = std::move(days);
        auto stats = std::make_shared<StatManagerSaveModel>();
        engine::json::ReadField(j, "StatData", *stats);
        StatData = std::move(stats);
    }
};

}  // namespace Vantor
