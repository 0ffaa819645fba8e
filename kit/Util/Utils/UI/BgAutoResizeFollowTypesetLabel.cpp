// Background fitting behind a resized label.
#include "kit/Util/Utils/UI/BgAutoResizeFollowTypesetLabel.h"

namespace Tarnel {

// Turns the reported size into a background scale by dividing the padded size by the sprite's own
// bounds, then places the label.
void BgAutoResizeFollowTypesetLabel::OnChangeSize(engine::Vector2 size) {
    if (auto* bg = _sprBg.Get()) {
        const auto& sprite = bg->sprite();
        const engine::Vector2 native = sprite ? sprite->bounds() : engine::Vector2{0, 0};
        if (native.x > 0 && native.y > 0) {
            auto* t = bg->transform();
            // A width of 3 plus padding 0.2 over a native width of 1.6 gives scale 2.
            t->SetLocalScale(
                {(size.x + _padding.x) / native.x, (size.y + _padding.y) / native.y, t->localScale().z});
        }
    }
    if (auto* label = _rTransLabel.Get()) label->SetAnchoredPosition({0, size.y * 0.5f});
}

}  // namespace Tarnel
