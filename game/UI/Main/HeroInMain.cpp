// The menu's hero figure.
#include "game/UI/Main/HeroInMain.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "framework/Utils/ZunUtils.h"

namespace Vantor {

// Adds up scaled frame time and, once it exceeds _timeAction, loops a randomly picked animation
// and draws a facing.
void HeroInMain::Update() {
    _timer += engine::Time::deltaTime();
    if (!(_timer > _timeAction)) return;
    _timer = 0;
    if (!_lstAnims.empty()) {
        const int index = Orvik::ZunUtils::RandomInt(0, static_cast<int>(_lstAnims.size()));
        // A figure without skeleton data stays empty.
        if (auto* anim = _skeletonAnim.Get(); anim && anim->valid())
            anim->AnimationState().SetAnimation(0, _lstAnims[static_cast<size_t>(index)], true);
    }
    // A negative x scale mirrors the figure. The draw ignores the current facing, so the hero may
    // keep it after a change.
    const float x = Orvik::ZunUtils::RandomInt(2) == 0 ? 0.35f : -0.35f;
    transform()->SetLocalScale({x, 0.35f, 1});
}

}  // namespace Vantor
