// DialogueNPCInfo: one figure of a tutorial dialogue message.
#pragma once

#include <string>

namespace Tarnel {

// The figure a new info shows when nothing else is authored (one of the box's two figures).
inline constexpr const char* kDefaultDialogueNpc = "Mara";

struct DialogueNPCInfo {
    std::string Npc = kDefaultDialogueNpc;      // key of the figure; empty: no figure on that side
    std::string NpcName = kDefaultDialogueNpc;  // written on the name plate
    std::string Emotion;                        // animation state to play; empty plays nothing
};

}  // namespace Tarnel
