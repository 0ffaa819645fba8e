// TutorialDialogueNPCManager: the dialogue box's two figure sides.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "kit/Dialogue/Data/DialogueNPCInfo.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueNPCPosition.h"

namespace Tarnel {

class TutorialDialogueNPCManager : public engine::Behaviour {
  public:
    TutorialDialogueNPCManager() = default;
    TutorialDialogueNPCManager(const TutorialDialogueNPCManager&) = default;

    engine::Ref<TutorialDialogueNPCPosition> _npcLeft;
    engine::Ref<TutorialDialogueNPCPosition> _npcRight;

    // Sets both sides up together (a side without a figure or with an empty key is hidden); the
    // left one talks when speakingSide is false, the right one when it is true.
    virtual engine::Task<void> Setup(const std::optional<DialogueNPCInfo>& left,
                                     const std::optional<DialogueNPCInfo>& right, bool speakingSide);
    void HideAll();
};

}  // namespace Tarnel
