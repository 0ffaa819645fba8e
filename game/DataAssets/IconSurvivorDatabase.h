// Survivor icons by survivor id (a data asset).
#pragma once

#include "game/DataAssets/IconDatabase.h"
#include "game/Enums/BattleEnums.h"

namespace Vantor {

class SurvivorIcon {
  public:
    using Key = SurvivorId;
    static constexpr const char* KeyField = "Id";
    static constexpr const char* PictureField = "Icon";
    SurvivorId Id{};
    std::shared_ptr<engine::Sprite> Icon;

    Key GetKey() const { return Id; }
    Key& KeyOf() { return Id; }
    std::shared_ptr<engine::Sprite>& PictureOf() { return Icon; }
};

class IconSurvivorDatabase : public IconDatabase<SurvivorIcon> {
  public:
    // The picture of the first entry of `key`, or null.
    std::shared_ptr<engine::Sprite> GetIcon(SurvivorId key) const {
        const auto* e = FindEntry(key);
        return e ? e->Icon : nullptr;
    }
};

}  // namespace Vantor
