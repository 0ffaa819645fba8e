// NPC: the visitor's looks, walk and facing.
#include "game/Battle/NPC.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "game/Battle/Renderer/NPCRenderer.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// Dresses one reusable visitor and walks it to a point as a coroutine. SetupNPC must come first,
// since it chooses the renderer that ChangeDirection and MoveToTarget act on; without one they
// skip the visuals. The walk ends within this distance instead of asking for an exact match of
// floats.
constexpr float kArrivedDistance = 0.01f;

void ShowLook(NPCRenderer* look, bool active) {
    if (look) look->gameObject()->SetActive(active);
}

bool IsFront(Direction d) {
    return d == Direction::FrontLeft || d == Direction::FrontRight;
}

}  // namespace

void NPC::SetupNPC(NPCId npcId) {
    _npcId = npcId;
    if (npcId == NPCId::Car) {
        _curRenderer = _carRenderer;
        ShowLook(_humanRenderer.Get(), false);
        ShowLook(_carRenderer.Get(), true);
        return;
    }
    _curRenderer = _humanRenderer;
    // Active first, so a skeleton built on waking takes the skin.
    ShowLook(_humanRenderer.Get(), true);
    ShowLook(_carRenderer.Get(), false);
    if (NPCRenderer* human = _humanRenderer.Get()) human->SetSkin("NPC_" + engine::EnumName(npcId));
}

void NPC::ChangeDirection(Direction direction) {
    NPCRenderer* look = _curRenderer.Get();
    if (look == nullptr) return;
    const bool left = direction == Direction::FrontLeft || direction == Direction::BackLeft;
    look->transform()->SetLocalScale({left ? 1.f : -1.f, 1, 1});
}

engine::Task<void> NPC::MoveToTarget(engine::Vector3 target) {
    // The walk spans many frames, so after each wait the visitor is looked up again through this
    // reference, as the object may be gone by then.
    const engine::Ref<NPC> self(this);
    const Direction dir = VantorUtils::GetDirection(transform()->position(), target);
    std::string run = kAnimRun;
    std::string idle = kAnimIdle;
    if (dir != _direction) {
        _direction = dir;
        if (_npcId == NPCId::Car) {
            if (IsFront(dir)) {
                run = kAnimRunCarBack;
                idle = kAnimIdleCarBack;
            }
        } else {
            ChangeDirection(dir);
        }
    }
    if (NPCRenderer* look = _curRenderer.Get()) look->PlayAnim(run, true);
    while (true) {
        NPC* npc = self.Get();
        if (npc == nullptr) co_return;
        const engine::Vector3 at = npc->transform()->position();
        const engine::Vector3 to = target - at;
        const float distance = to.magnitude();
        if (distance <= kArrivedDistance) break;
        const float step = npc->_speed * engine::Time::fixedDeltaTime();
        // The last step lands exactly on the target. At speed 1.6 and a physics step of 0.02 a
        // frame covers 0.032, so from 0.05 away it moves to 0.018, then onto the target. The
        // division cannot be by zero, because the distance is above 0.01 here.
        npc->transform()->SetPosition(step >= distance ? target : at + to * (step / distance));
        co_await engine::NextFrame();
    }
    // Reached only by the break, with no wait since the last check, so self still holds the
    // visitor.
    if (NPCRenderer* look = self->_curRenderer.Get()) look->PlayAnim(idle, true);
}

}  // namespace Vantor
