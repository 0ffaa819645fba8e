// UINailDayInfo: an event icon with its day number: the box of each checkpoint and of the next
// milestone (nail) day on the day strip.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

class IconEventTypeDatabase;

class UINailDayInfo : public engine::Behaviour {
  public:
    UINailDayInfo() = default;
    UINailDayInfo(const UINailDayInfo&) = default;

    // Scene-set.
    engine::Ref<engine::Image> _iconEvent;
    engine::Ref<engine::Text> _tmpDay;
    std::shared_ptr<const IconEventTypeDatabase> _iconDB;  // shared by every box (a data asset)

    // A kind without an icon entry keeps the picture shown before.
    void Setup(EventType type, int32_t day);
    // The icon enlarged to 1.3 while current.
    void MarkCurrentDay(bool isCurrent);
};

}  // namespace Vantor
