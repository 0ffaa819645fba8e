// The readers, writers and comparisons of the nested dialogue data classes.
#include "kit/Dialogue/Data/DialogueData.h"

namespace Tarnel {

using engine::json::Json;
using engine::json::ReadField;
using engine::json::WriteField;

// Comparison runs down the whole tree, from frames to options, choice sets and items and on to
// each item's own sequence. The order of the frames counts.
bool DialogueFrameSequence::operator==(const DialogueFrameSequence& o) const {
    return LstFrames == o.LstFrames;
}
void DialogueFrameSequence::WriteJson(Json& j) const {
    // The key must match the one in ReadJson; changing it in only one place loses the frames on
    // the next load.
    WriteField(j, "LstFrames", LstFrames);
}
void DialogueFrameSequence::ReadJson(const Json& j) {
    ReadField(j, "LstFrames", LstFrames);
}

// IsRunning is compared and stored with the items, so two sets with the same choices differ while
// only one of them is running.
bool DialogueMultiChoice::operator==(const DialogueMultiChoice& o) const {
    return LstItems == o.LstItems && IsRunning == o.IsRunning;
}
void DialogueMultiChoice::WriteJson(Json& j) const {
    WriteField(j, "LstItems", LstItems);
    WriteField(j, "IsRunning", IsRunning);
}
void DialogueMultiChoice::ReadJson(const Json& j) {
    ReadField(j, "LstItems", LstItems);
    ReadField(j, "IsRunning", IsRunning);
}

// An item without a sequence differs from one whose sequence has no frames, because an empty
// optional equals only another empty optional.
bool DialogueChoiceItem::operator==(const DialogueChoiceItem& o) const {
    return Message == o.Message && LingoKey == o.LingoKey && FrameSequence == o.FrameSequence;
}
void DialogueChoiceItem::WriteJson(Json& j) const {
    WriteField(j, "Message", Message);
    WriteField(j, "LingoKey", LingoKey);
    WriteField(j, "FrameSequence", FrameSequence);
}
// Parent is left untouched, so a newly created item still has a null Parent after reading; code
// that walks upwards must set it first.
void DialogueChoiceItem::ReadJson(const Json& j) {
    ReadField(j, "Message", Message);
    ReadField(j, "LingoKey", LingoKey);
    ReadField(j, "FrameSequence", FrameSequence);
}

bool DialogueOption::operator==(const DialogueOption& o) const {
    return Listen == o.Listen && MultiChoices == o.MultiChoices && Input == o.Input;
}
// All three parts are written side by side, with no tag to say which of them the option uses.
void DialogueOption::WriteJson(Json& j) const {
    WriteField(j, "Listen", Listen);
    WriteField(j, "MultiChoices", MultiChoices);
    WriteField(j, "Input", Input);
}
void DialogueOption::ReadJson(const Json& j) {
    ReadField(j, "Listen", Listen);
    ReadField(j, "MultiChoices", MultiChoices);
    ReadField(j, "Input", Input);
}

// A new field has to be added here as well as to WriteJson and ReadJson. Left out here, two
// differing frames would compare equal; left out there, its value would be lost on saving.
bool DialogueFrame::operator==(const DialogueFrame& o) const {
    return NpcTalk == o.NpcTalk && NpcDisplayName == o.NpcDisplayName && MessageType == o.MessageType &&
           Message == o.Message && LingoKey == o.LingoKey && LstOptions == o.LstOptions &&
           ActionSequence == o.ActionSequence;
}
void DialogueFrame::WriteJson(Json& j) const {
    WriteField(j, "NpcTalk", NpcTalk);
    WriteField(j, "NpcDisplayName", NpcDisplayName);
    WriteField(j, "MessageType", MessageType);
    WriteField(j, "Message", Message);
    WriteField(j, "LingoKey", LingoKey);
    WriteField(j, "LstOptions", LstOptions);
    WriteField(j, "ActionSequence", ActionSequence);
}
void DialogueFrame::ReadJson(const Json& j) {
    ReadField(j, "NpcTalk", NpcTalk);
    ReadField(j, "NpcDisplayName", NpcDisplayName);
    ReadField(j, "MessageType", MessageType);
    ReadField(j, "Message", Message);
    ReadField(j, "LingoKey", LingoKey);
    ReadField(j, "LstOptions", LstOptions);
    ReadField(j, "ActionSequence", ActionSequence);
}

}  // namespace Tarnel
