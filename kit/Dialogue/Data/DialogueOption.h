// DialogueOption: what follows a frame of a branching dialogue: listeners, choices or a typed input.
#pragma once

#include <optional>

#include "engine/save/Json.h"
#include "kit/Dialogue/Data/DialogueInput.h"
#include "kit/Dialogue/Data/DialogueListen.h"
#include "kit/Dialogue/Data/DialogueMultiChoice.h"

namespace Tarnel {

struct DialogueOption {
    std::optional<DialogueListen> Listen;
    std::optional<DialogueMultiChoice> MultiChoices;
    std::optional<DialogueInput> Input;

    bool operator==(const DialogueOption&) const;
    void WriteJson(engine::json::Json& j) const;
    void ReadJson(const engine::json::Json& j);
};

}  // namespace Tarnel
