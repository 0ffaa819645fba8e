// HealthBar: shows or hides the bar and scales it.
#include "game/Battle/HealthBar.h"

#include "engine/core/GameObject.h"

namespace Vantor {

void HealthBar::Set(float scale) {
    if (!(scale > 0)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (engine::Transform* bar = _tranScale.Get()) {
        engine::Vector3 s = bar->localScale();
        s.x = scale;
        bar->SetLocalScale(s);
    }
}

}  // namespace Vantor
