// LayoutElement: overrides the sizes a layout group reads for its object, or keeps it out of layout.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

// Values below 0 are "not set" and leave the object's other elements (its image or text) in charge.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int p);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(float& field, float v);
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

// Reads the layout sizes of an object: for each value the active elements with the highest priority
// that set it (>= 0) win, the largest among them.
class LayoutUtility {
  public:
    // axis 0: width, 1: height.
    static float GetMinSize(const RectTransform* rt, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    // The three at once (one pass over the components): the values the calls above return.
    static void GetSizes(const RectTransform* rt, int axis, float& min, float& preferred, float& flexible);
    static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
    static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
    static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
    static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
    static float GetFlexibleWidth(const RectTransform* rt) { return GetFlexibleSize(rt, 0); }
    static float GetFlexibleHeight(const RectTransform* rt) { return GetFlexibleSize(rt, 1); }
    // True when an active LayoutElement (or other ignorer) on the object says so.
    static bool IgnoresLayout(const RectTransform* rt);
};

}  // namespace engine
