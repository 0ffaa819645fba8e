// Skill-buff icons by buff id (a data asset).
#pragma once

#include "game/DataAssets/IconDatabase.h"
#include "game/Enums/BattleEnums.h"

namespace Vantor {

class SkillBuffIcon {
  public:
    using Key = EventBuffId;
    static constexpr const char* KeyField = "Id";
    static constexpr const char* PictureField = "Icon";
    EventBuffId Id{};
    std::shared_ptr<engine::Sprite> Icon;

    Key GetKey() const { return Id; }
    Key& KeyOf() { return Id; }
    std::shared_ptr<engine::Sprite>& PictureOf() { return Icon; }
};

class IconSkillBuffDatabase : public IconDatabase<SkillBuffIcon> {
  public:
    // The picture of the first entry of `key`, or null.
    std::shared_ptr<engine::Sprite> GetIcon(EventBuffId key) const {
        const auto* e = FindEntry(key);
        return e ? e->Icon : nullptr;
    }
};

}  // namespace Vantor
