// DialogueNPC: one figure of a branching dialogue, in the slot it stands in, with its emotion.
#pragma once

#include <string>

#include "engine/save/Json.h"

namespace Tarnel {

struct DialogueNPC {
    std::string NpcName;
    int SlotIndex = 0;
    std::string Emo;

    bool operator==(const DialogueNPC&) const = default;
    VANTOR_JSON_FIELDS(NpcName, SlotIndex, Emo)
};

}  // namespace Tarnel
