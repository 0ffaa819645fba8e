// DialogueMessage: one message of the tutorial dialogue box with its two figures.
#pragma once

#include <optional>
#include <string>

#include "kit/Dialogue/Data/DialogueNPCInfo.h"

namespace Tarnel {

struct DialogueMessage {
    std::optional<DialogueNPCInfo> NpcLeft;   // none: the left side shows nothing
    std::optional<DialogueNPCInfo> NpcRight;  // none: the right side shows nothing
    bool SpeakingSide = false;                // false: the left figure speaks; true: the right one
    std::string Content;                      // the typed text
    bool CanQuickSpeak = true;
    bool CanSkip = false;
};

}  // namespace Tarnel
