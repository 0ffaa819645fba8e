// TutorialDialogueNPCPosition: one side of the dialogue box: its figures and name plate.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueNPC.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Tarnel {

// The side records the figure it shows (_npc): a Setup for another key hides it first, so one
// figure at most stands on a side, and Hide hides it.
class TutorialDialogueNPCPosition : public engine::Behaviour {
  public:
    TutorialDialogueNPCPosition() = default;
    TutorialDialogueNPCPosition(const TutorialDialogueNPCPosition&) = default;

    engine::Ref<engine::Transform> _transContainer;  // parent of the shown figure
    std::vector<engine::Ref<TutorialDialogueNPC>> _lstNpcs;
    engine::Ref<engine::GameObject> _objNpcName;
    engine::Ref<engine::Text> _txtNpcName;
    engine::Ref<TutorialDialogueNPC> _npc;  // the figure shown

    const std::string& NpcKey() const { return _npcKey; }

    // Activates the side, writes the name, shows the first figure whose key equals npcKey exactly
    // (none for an unknown key) and shows the name plate only while talking. Completes at once.
    engine::Task<void> Setup(const std::string& npcKey, const std::string& npcName,
                             const std::string& emotion, bool isTalking);
    // Hides the shown figure and the name plate and deactivates the side.
    void Hide();

  private:
    std::string _npcKey;
};

}  // namespace Tarnel
