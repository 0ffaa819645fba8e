// DialogueFrameSequence: the frames of one branch of a branching dialogue, in order.
#pragma once

#include <vector>

#include "engine/save/Json.h"

namespace Tarnel {

struct DialogueFrame;

// The data classes of a branching dialogue nest into each other (a choice holds a whole sequence),
// so their readers and writers live in DialogueData.cpp, where every class is complete. Include
// kit/Dialogue/Data/DialogueData.h to use them.
struct DialogueFrameSequence {
    std::vector<DialogueFrame> LstFrames;

    bool operator==(const DialogueFrameSequence&) const;
    void WriteJson(engine::json::Json& j) const;
    void ReadJson(const engine::json::Json& j);
};

}  // namespace Tarnel
