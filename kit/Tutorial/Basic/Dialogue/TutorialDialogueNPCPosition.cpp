// TutorialDialogueNPCPosition: choosing and showing one side's figure.
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueNPCPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarnel {

// Picks the figure matching a key from the side's list and keeps it in _npc, so that the next
// Setup or Hide knows which one to put away. The work is done synchronously and an empty task is
// returned.
engine::Task<void> TutorialDialogueNPCPosition::Setup(const std::string& npcKey, const std::string& npcName,
                                                      const std::string& emotion, bool isTalking) {
    gameObject()->SetActive(true);
    _npcKey = npcKey;
    if (_txtNpcName) _txtNpcName->SetText(npcName);
    TutorialDialogueNPC* found = nullptr;
    for (auto& npc : _lstNpcs) {
        if (npc && npc->Key() == npcKey) {
            found = npc.Get();
            break;
        }
    }
    // A figure kept from the previous message is not hidden first; for an unknown key found is
    // null, so the old figure goes and _npc becomes empty.
    if (_npc && _npc.Get() != found) _npc->Hide();
    _npc = found;
    if (found) found->Show(_transContainer.Get(), emotion, isTalking);
    if (_objNpcName) _objNpcName->SetActive(isTalking);
    return {};  // nothing to wait for
}

void TutorialDialogueNPCPosition::Hide() {
    if (_npc) _npc->Hide();
    if (_objNpcName) _objNpcName->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace Tarnel
