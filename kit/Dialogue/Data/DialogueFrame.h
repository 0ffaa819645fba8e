// DialogueFrame: one spoken line of a branching dialogue, its options and the actions it runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/save/Json.h"
#include "kit/Dialogue/Data/DialogueNPC.h"
#include "kit/Dialogue/Data/DialogueOption.h"
#include "kit/ScriptAction/ScriptActionJson.h"

namespace Tarnel {

struct DialogueFrame {
    std::optional<DialogueNPC> NpcTalk;
    std::string NpcDisplayName;
    std::string MessageType;
    std::string Message;
    std::string LingoKey;  // localisation key of Message
    std::vector<DialogueOption> LstOptions;
    // Stored actions in sequence form (ScriptSequence reads them); none unless the frame has some.
    std::optional<std::vector<ScriptActionJson>> ActionSequence;

    bool operator==(const DialogueFrame&) const;
    void WriteJson(engine::json::Json& j) const;
    void ReadJson(const engine::json::Json& j);
};

}  // namespace Tarnel
