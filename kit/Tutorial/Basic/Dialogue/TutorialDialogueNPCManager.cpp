// TutorialDialogueNPCManager: setting up and hiding both sides.
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueNPCManager.h"

#include <vector>

#include "engine/task/Waits.h"

namespace Tarnel {
namespace {

// Turns one message's figure data into work for the two sides and joins that work into a single
// task. A side with nothing to show hides at once and adds no task, so the list given to WhenAll
// holds zero to two entries.
void SetupSide(TutorialDialogueNPCPosition* side, const std::optional<DialogueNPCInfo>& info, bool talking,
               std::vector<engine::Task<void>>& started) {
    if (!side) return;
    if (!info || info->Npc.empty())
        side->Hide();
    else
        started.push_back(side->Setup(info->Npc, info->NpcName, info->Emotion, talking));
}

}  // namespace

engine::Task<void> TutorialDialogueNPCManager::Setup(const std::optional<DialogueNPCInfo>& left,
                                                     const std::optional<DialogueNPCInfo>& right,
                                                     bool speakingSide) {
    std::vector<engine::Task<void>> started;
    // speakingSide false passes true here and false to the right, so the two sides never both
    // talk.
    SetupSide(_npcLeft.Get(), left, !speakingSide, started);
    SetupSide(_npcRight.Get(), right, speakingSide, started);
    return engine::WhenAll(std::move(started));
}

void TutorialDialogueNPCManager::HideAll() {
    if (_npcLeft) _npcLeft->Hide();
    if (_npcRight) _npcRight->Hide();
}

}  // namespace Tarnel
