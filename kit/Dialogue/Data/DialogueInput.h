// DialogueInput: an answer the player types in a branching dialogue, by kind.
#pragma once

#include <string>

#include "engine/save/Json.h"

namespace Tarnel {

struct DialogueInput {
    std::string InputType;

    bool operator==(const DialogueInput&) const = default;
    VANTOR_JSON_FIELDS(InputType)
};

}  // namespace Tarnel
