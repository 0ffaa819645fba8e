// UIMilestoneRewardItem: one node of the milestone window.
#include "game/UI/Reward/UIMilestoneRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "game/Config/ConfigMilestoneReward.h"

namespace Vantor {

// Fills one node's labels from a milestone record, which is read during the call and not kept.
void UIMilestoneRewardItem::Setup(const ConfigMilestoneRewardRecord* record) {
    if (!record) {
        gameObject()->SetActive(false);
        return;
    }
    // Needed when the node is reused: an earlier null record may have left it hidden.
    gameObject()->SetActive(true);
    if (auto* t = _txtChapter.Get()) t->SetText(engine::Format("Chapter {0}", record->Chapter));
    if (auto* t = _txtDay.Get()) t->SetText(engine::Format("{0} days", record->Day));
}

}  // namespace Vantor
