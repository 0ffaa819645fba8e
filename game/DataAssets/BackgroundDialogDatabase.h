// Dialog-line backgrounds by luck type (a data asset).
#pragma once

#include "game/DataAssets/IconDatabase.h"
#include "game/Enums/RunEnums.h"

namespace Vantor {

class DialogTypeBackground {
  public:
    using Key = LuckType;
    static constexpr const char* KeyField = "Type";
    static constexpr const char* PictureField = "Icon";
    std::shared_ptr<engine::Sprite> Icon;
    LuckType Type{};

    Key GetKey() const { return Type; }
    Key& KeyOf() { return Type; }
    std::shared_ptr<engine::Sprite>& PictureOf() { return Icon; }
};

class BackgroundDialogDatabase : public IconDatabase<DialogTypeBackground> {
  public:
    // The first entry of `key`, or null.
    const DialogTypeBackground* GetSprite(LuckType key) const { return FindEntry(key); }
};

}  // namespace Vantor
