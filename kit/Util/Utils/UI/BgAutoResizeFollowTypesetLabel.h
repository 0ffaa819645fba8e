// Fits a sprite background behind a label whose sizer reports its new size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

class BgAutoResizeFollowTypesetLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> _sprBg;
    engine::Ref<engine::RectTransform> _rTransLabel;
    engine::Vector2 _padding{0.2f, 0};

    // Bound to a sizer's change event: the background's drawn size becomes size + _padding and the
    // label sits at (0, size.y / 2). The renderer has no sliced mode yet, so the drawn size is reached
    // by scaling the sprite (its borders stretch with it); a background without a sprite is not scaled.
    void OnChangeSize(engine::Vector2 size);
};

}  // namespace Tarnel
