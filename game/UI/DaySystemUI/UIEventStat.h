// UIEventStat: one stat change of a run (an icon and its signed text) in a gain or a loss style.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "game/DaySystem/EventStatRewardModel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

class IconStatRewardDatabase;

// The outline a label takes for one style.
struct TextOutlineStyle {
    bool Enabled = true;
    engine::Color Colour{0.08f, 0.06f, 0.05f, 1};
    int Width = 2;
};

class UIEventStat : public engine::Behaviour {
  public:
    UIEventStat() = default;
    UIEventStat(const UIEventStat&) = default;

    engine::Ref<engine::Text> _tmpNum;
    engine::Ref<engine::Image> _iconStat;
    TextOutlineStyle _outlinePositive;
    TextOutlineStyle _outlineNegative;
    engine::Color _colorPositive{1, 1, 1, 1};
    engine::Color _colorNegative{1, 1, 1, 1};
    std::shared_ptr<const IconStatRewardDatabase> _iconDatabase;  // shared data asset

    // Icon of the stat, its description text, and the gain style for a number of 0 or more, the loss
    // style below 0. A number that does not read counts as 0 (the description logs it).
    void Setup(const EventStatRewardModel& stat);

    // Whether the last Setup took the gain style.
    bool IsPositive() const { return _isPositive; }

  private:
    engine::NotCloned<bool, true> _isPositive;
};

}  // namespace Vantor
