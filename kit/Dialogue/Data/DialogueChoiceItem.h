// DialogueChoiceItem: one choice of a branching dialogue and the branch it leads to.
#pragma once

#include <optional>
#include <string>

#include "engine/save/Json.h"
#include "kit/Dialogue/Data/DialogueFrameSequence.h"

namespace Tarnel {

struct DialogueMultiChoice;

struct DialogueChoiceItem {
    std::string Message;
    std::string LingoKey;  // localisation key of Message
    std::optional<DialogueFrameSequence> FrameSequence;
    // The choice set this item belongs to, for whoever walks the tree; not stored (it points back up),
    // not compared, and a copy still points at the original's parent.
    DialogueMultiChoice* Parent = nullptr;

    bool operator==(const DialogueChoiceItem& o) const;
    void WriteJson(engine::json::Json& j) const;
    void ReadJson(const engine::json::Json& j);
};

}  // namespace Tarnel
