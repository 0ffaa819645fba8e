// UIMilestoneRewardItem: one node of the milestone window (chapter and day of a milestone).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Vantor {

struct ConfigMilestoneRewardRecord;

class UIMilestoneRewardItem : public engine::Behaviour {
  public:
    UIMilestoneRewardItem() = default;
    UIMilestoneRewardItem(const UIMilestoneRewardItem&) = default;

    engine::Ref<engine::Text> _txtChapter;
    engine::Ref<engine::Text> _txtDay;

    // Null: the node's object is hidden; else shown with "Chapter {0}" and "{0} days".
    void Setup(const ConfigMilestoneRewardRecord* record);
};

}  // namespace Vantor
