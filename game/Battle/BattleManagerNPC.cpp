// BattleManager: the visitor's arrival at the shelter and its leaving, with the camera's visitor zooms.
#include "engine/core/GameObject.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/NPC.h"

namespace Vantor {

// Arrival and leaving exclude each other through _npcIsMoving, which stays set across their waits.
// Arrival activates and sets up the visitor, zooms the camera, then walks the visitor in; leaving
// walks first, zooms back, and only then deactivates the object.
engine::Task<void> BattleManager::SetupNPCAppear(NPCId npc) {
    if (_npcIsMoving || !_npc) co_return;
    const engine::Ref<BattleManager> self(this);
    _npcIsMoving = true;
    NPC* visitor = _npc.Get();
    visitor->gameObject()->SetActive(true);
    visitor->SetupNPC(npc);
    co_await SetCameraNPCAppear();
    // The manager may be destroyed during any wait, so self is checked before members are used
    // again.
    if (!self) co_return;
    if (NPC* walker = self->_npc.Get()) {
        const engine::Vector3 target = self->_posNPCTarget;
        co_await walker->MoveToTarget(target);
    }
    if (self) self->_npcIsMoving = false;
}

engine::Task<void> BattleManager::SetupNPCLeaving() {
    if (_npcIsMoving || !_npc) co_return;
    const engine::Ref<BattleManager> self(this);
    _npcIsMoving = true;
    const engine::Vector3 target = _posNPCAppear;
    co_await _npc->MoveToTarget(target);
    if (!self) co_return;
    co_await self->SetCameraNPCLeave();
    if (!self) co_return;
    if (NPC* visitor = self->_npc.Get()) visitor->gameObject()->SetActive(false);
    self->_npcIsMoving = false;
}

}  // namespace Vantor
