// UIStat: a plain number widget with a background and an icon.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

class UIStat : public engine::Behaviour {
  public:
    UIStat() = default;
    UIStat(const UIStat&) = default;

    engine::Ref<engine::Text> _tmpNum;
    engine::Ref<engine::Image> _imgBackground;
    engine::Ref<engine::Image> _imgIcon;

    // Writes `num` into the label; the stat kind does not change the look.
    void Setup(EventStatsReward statType, const std::string& num);
};

}  // namespace Vantor
