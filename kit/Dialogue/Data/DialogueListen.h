// DialogueListen: the figures that listen while a frame of a branching dialogue is spoken.
#pragma once

#include <vector>

#include "engine/save/Json.h"
#include "kit/Dialogue/Data/DialogueNPC.h"

namespace Tarnel {

struct DialogueListen {
    std::vector<DialogueNPC> LstNpcs;

    bool operator==(const DialogueListen&) const = default;
    VANTOR_JSON_FIELDS(LstNpcs)
};

}  // namespace Tarnel
