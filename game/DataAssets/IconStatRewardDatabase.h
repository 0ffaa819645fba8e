// Stat-reward icons by reward stat (a data asset).
#pragma once

#include "game/DataAssets/IconDatabase.h"
#include "game/Enums/RunEnums.h"

namespace Vantor {

class StatRewardModel {
  public:
    using Key = EventStatsReward;
    static constexpr const char* KeyField = "Type";
    static constexpr const char* PictureField = "Icon";
    std::shared_ptr<engine::Sprite> Icon;
    EventStatsReward Type{};

    Key GetKey() const { return Type; }
    Key& KeyOf() { return Type; }
    std::shared_ptr<engine::Sprite>& PictureOf() { return Icon; }
};

class IconStatRewardDatabase : public IconDatabase<StatRewardModel> {
  public:
    // The picture of the first entry of `key`, or null.
    std::shared_ptr<engine::Sprite> GetIcon(EventStatsReward key) const {
        const auto* e = FindEntry(key);
        return e ? e->Icon : nullptr;
    }
};

}  // namespace Vantor
