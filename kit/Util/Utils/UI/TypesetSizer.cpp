// Measuring a label and fitting the rectangles to it.
#include "kit/Util/Utils/UI/TypesetSizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Tarnel {

using Axis = engine::RectTransform::Axis;

void TypesetSizer::Awake() {
    Refresh();
}

// Update works from what is cached here, so call this again after assigning or replacing Text. It
// also forces the next Update to measure even if nothing seems changed.
void TypesetSizer::Refresh() {
    _forceRefresh = true;
    _isTextNull = !Text;
    _textRectTransform = Text ? engine::RectTransform::Of(Text->transform()) : nullptr;
    _selfRectTransform = engine::RectTransform::Of(transform());
}

// On an axis that is not fitted, the lower and upper limits are both the current size less the
// padding: a width of 200 with padding 20 gives 180 for each. The text is then measured at the
// size the rectangle already has. Without a rectangle the limit is 0.
float TypesetSizer::MinX() const {
    if (Has(Mode::Horizontal)) return MinSize.x;
    return Self() ? Self()->size().x - Padding.x : 0;
}
float TypesetSizer::MaxX() const {
    if (Has(Mode::Horizontal)) return MaxSize.x;
    return Self() ? Self()->size().x - Padding.x : 0;
}
float TypesetSizer::MinY() const {
    if (Has(Mode::Vertical)) return MinSize.y;
    return Self() ? Self()->size().y - Padding.y : 0;
}
float TypesetSizer::MaxY() const {
    if (Has(Mode::Vertical)) return MaxSize.y;
    return Self() ? Self()->size().y - Padding.y : 0;
}

void TypesetSizer::Update() {
    if (_isTextNull) return;
    auto* label = Text.Get();
    auto* self = Self();
    if (!label || !self) return;  // the label went away after the last Refresh
    const engine::Vector2 size = self->size();
    const float dx = size.x - _lastSize.x, dy = size.y - _lastSize.y;
    // Skips the work while text, size and axes match the last pass. The size test compares a
    // squared distance, so no root is needed. Changes to MinSize, MaxSize or Padding are not
    // watched and need a Refresh to take effect.
    if (_lastText && *_lastText == label->text() && dx * dx + dy * dy < 9.9999994e-11f && !_forceRefresh &&
        ControlAxes == _lastControlAxes)
        return;
    // Measured once, before either axis is resized, so the new width cannot alter the limits used
    // for this measurement.
    const engine::Vector2 preferred = label->GetPreferredValues(MaxX(), MaxY());
    auto* textRect = _textRectTransform.Get();
    // The limits apply to the text alone and the padding is added after them: a preferred width of
    // 300 with limits 50 to 200 and padding 10 gives 210.
    if (Has(Mode::Horizontal)) {
        // std::clamp needs lo <= hi; limits authored the wrong way round keep the upper one.
        const float w = std::min(std::max(preferred.x, MinX()), MaxX()) + Padding.x;
        self->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
        // The text rectangle gets the same width as the outer one, padding included.
        if (ResizeTextObject && textRect) textRect->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    }
    if (Has(Mode::Vertical)) {
        const float h = Padding.y + std::min(std::max(preferred.y, MinY()), MaxY());
        self->SetSizeWithCurrentAnchors(Axis::Vertical, h);
        if (ResizeTextObject && textRect) textRect->SetSizeWithCurrentAnchors(Axis::Vertical, h);
    }
    _lastText = label->text();
    // Read back after the resize, so this component's own change is not taken for a new one on the
    // next update.
    _lastSize = self->size();
    _forceRefresh = false;
    _lastControlAxes = ControlAxes;
    // Raised after every pass that measured, even if the size came out the same. The state is
    // saved first, so a Refresh called by a listener keeps its force flag for the next update.
    if (!OnChangeSizeEvent.Empty() && textRect) OnChangeSizeEvent.Invoke(textRect->size());
}

}  // namespace Tarnel
