// DialogueMultiChoice: the choices offered at one frame of a branching dialogue.
#pragma once

#include <vector>

#include "engine/save/Json.h"

namespace Tarnel {

struct DialogueChoiceItem;

struct DialogueMultiChoice {
    std::vector<DialogueChoiceItem> LstItems;
    bool IsRunning = false;

    bool operator==(const DialogueMultiChoice&) const;
    void WriteJson(engine::json::Json& j) const;
    void ReadJson(const engine::json::Json& j);
};

}  // namespace Tarnel
