// ContentSizeFitter: sizes its own rect to the minimum or preferred size of its content.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Keeps one fit mode per axis, and the two are independent: the width can follow the content while
// the height stays as set. Both start Unconstrained, so a newly added component resizes nothing
// until one of the setters picks another mode.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Fit(int axis, FitMode mode);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
