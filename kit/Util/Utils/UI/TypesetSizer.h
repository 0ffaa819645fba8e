// Resizes a rectangle to its rich-text label's preferred size within limits, and reports the new size.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarnel {

class TypesetSizer : public engine::Behaviour {
  public:
    enum class Mode : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    using ChangeSizeEvent = engine::Event<engine::Vector2>;

    engine::Ref<engine::Text> Text;
    bool ResizeTextObject = true;  // also resize the label's own rectangle
    engine::Vector2 Padding{0, 0};
    engine::Vector2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    engine::Vector2 MinSize{0, 0};
    Mode ControlAxes = Mode::Both;
    // Raised after each resize with the label rectangle's size.
    ChangeSizeEvent OnChangeSizeEvent;

    // Limits of the text size; on an axis that is not controlled, both are the own size minus padding.
    virtual float MinX() const;
    virtual float MinY() const;
    virtual float MaxX() const;
    virtual float MaxY() const;
    // Re-reads the label and rectangles and forces a resize on the next frame.
    virtual void Refresh();

    void Awake() override;
    // At most one measure a frame, and only after the text, own size, axes or force flag changed.
    void Update() override;

  private:
    bool Has(Mode m) const { return (static_cast<int>(ControlAxes) & static_cast<int>(m)) != 0; }
    engine::RectTransform* Self() const { return _selfRectTransform.Get(); }

    std::optional<std::string> _lastText;
    Mode _lastControlAxes = Mode::None;
    engine::Vector2 _lastSize{0, 0};
    bool _forceRefresh = false;
    bool _isTextNull = true;
    engine::Ref<engine::RectTransform> _textRectTransform;
    engine::Ref<engine::RectTransform> _selfRectTransform;
};

}  // namespace Tarnel
