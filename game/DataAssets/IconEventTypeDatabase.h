// Day-event icons by event type (a data asset).
#pragma once

#include "game/DataAssets/IconDatabase.h"
#include "game/Enums/RunEnums.h"

namespace Vantor {

class EventTypeIcon {
  public:
    using Key = EventType;
    static constexpr const char* KeyField = "Type";
    static constexpr const char* PictureField = "Icon";
    std::shared_ptr<engine::Sprite> Icon;
    EventType Type{};

    Key GetKey() const { return Type; }
    Key& KeyOf() { return Type; }
    std::shared_ptr<engine::Sprite>& PictureOf() { return Icon; }
};

class IconEventTypeDatabase : public IconDatabase<EventTypeIcon> {
  public:
    // The first entry of `key`, or null.
    const EventTypeIcon* GetIcon(EventType key) const { return FindEntry(key); }
};

}  // namespace Vantor
