// RectTransform: a Transform placed by anchors, pivot, anchored position and size inside its parent's rect.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class CutoutMask;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectMask2D;

// Units are canvas units (screen pixels divided by the canvas scale factor). Local space of a
// rect has its origin at the pivot; y points up.
//
// The anchored position, size delta, anchors and pivot are the stored values. The Transform's
// local position is derived from them and the parent's rect: every setter refreshes it at once
// (and the local positions of the children when the rect's size or pivot changed). The UI layout
// pass (UILayout::Update, run in FrameStep::Render before the UI is drawn and before a raycast
// when anything changed) refreshes the whole tree again, which covers re-parenting and a parent
// whose size changed by a layout group or the canvas scaler. Setting a value it already has does
// nothing.
class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() { isRect_ = true; }

    // The transform as a rect transform; null for a plain transform.
    static RectTransform* Of(Transform* t) {
        return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
    }
    // The parent's rect transform, null when the parent is a plain transform or there is none.
    RectTransform* parentRect() const;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    // Normalised point of the rect the rect is placed by and scaled and rotated around. Changing
    // it keeps the anchored position (the rect moves).
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    // Pivot position relative to the anchor reference point (the anchors' rect, lerped by pivot).
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const {
        return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z};
    }
    void SetAnchoredPosition3D(Vector3 v);
    // Size minus the size of the anchors' rect.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor; upper-right to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rect in local space (origin at the pivot). Computed from the parent chain.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }

    // Size along one axis, keeping the anchors (sets the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both to the given parent edge, then places the rect `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // World corners through the transform chain (rotation and scale included).
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the anchored position so the pivot lands at `p` in the parent's space.
    void SetLocalPosition(Vector3 p) override;
    // Places the local position from the stored values (a copy made under another parent, or an
    // object activated after its parent changed size).
    void OnEnable() override;
    void OnDisable() override;

    // The nearest Canvas on this object or an ancestor (enabled or not); null when none.
    Canvas* GetCanvas() const;

    // Recomputes this local position and those of the whole subtree from the stored values.
    void ForceUpdateRectTransforms();
    // Recomputes the local positions of this rect and its ancestors (before a world-space read).
    void RefreshChain() const;

    // Bumped by every change of any rect's stored values; the layout pass runs again when it moved.
    static uint64_t LayoutVersion() { return layoutVersion_; }
    static void MarkLayoutDirty() { RaiseLayoutVersions(); }
    // Bumped by the changes a layout controller (group or fitter) may read: the controllers run again
    // when it moved.
    static uint64_t ControllerVersion() { return controllerVersion_; }
    // Something of this object the layout reads changed (its rect with `rectChange`, else what its
    // components report or its activation): raises the layout version, and the controllers' version
    // when a controller may read it (ReachesControllers).
    void MarkChanged(bool rectChange);
    // What a UI component reports for layout changed: its object's change (everywhere, off a rect).
    static void MarkChangedOn(const Component* component);
    // A controller on this object says it is enabled (+1) or not (-1).
    static void CountController(Component* controller, int delta);
    // The registry was emptied (an engine reset): no controller on a plain transform is left.
    static void ForgetControllers() { unplacedControllers_ = 0; }

    // Internal, for the layout pass: refresh from a known parent rect (no chain walk); returns the
    // own rect. With `recurse`, `parentRect` is the parent's own rect and the subtree's kept rects are
    // made again from it.
    Rect RefreshFromParentRect(const Rect& parentRect, bool recurse);

    // Enabled UI components on this object (one of each kind), kept by their OnEnable and
    // OnDisable so the UI pass needs no type tests.
    struct UISlots {
        Canvas* canvas = nullptr;          // enabled
        Canvas* disabledCanvas = nullptr;  // awake but disabled: hides the subtree
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        GraphicRaycaster* raycaster = nullptr;
        RectMask2D* rectMask = nullptr;
        Mask* mask = nullptr;
        CutoutMask* cutout = nullptr;
        int controllers = 0;  // enabled layout controllers
    };
    UISlots& uiSlots() { return *slots_; }
    const UISlots& uiSlots() const { return *slots_; }
    // Sets or clears one slot of the object's rect transform (no-op on a plain transform).
    template <class T>
    static void SetSlot(Component* owner, T* RectTransform::UISlots::*slot, T* value, bool enable);

  private:
    // A controller reads this object's change: one on the object itself, or a group on its parent
    // (its children's sizes, places and activation); a rect change of an object with children
    // changes their rects, which controllers below may read.
    bool ReachesControllers(bool rectChange) const;
    // Controllers on objects without a rect transform: with any, every change counts.
    static inline int unplacedControllers_ = 0;

    Rect ParentRectOrZero() const;
    // RefreshChain's walk: the ancestors' rects first; returns the own rect.
    Rect RefreshFromRoot();
    void RefreshLocal(bool children);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};

    // A copy keeps the placement; its UI components register again when they are enabled.
    NotCloned<UISlots> slots_;
    // rect() as of rect epoch rectVersion_ (0: not computed). A change of this rect's values or of a
    // parent's makes it again (RefreshLocal with children); a new parent anywhere raises the epoch.
    mutable NotCloned<uint64_t> rectVersion_;
    mutable Rect rectCache_{};
};

template <class T>
void RectTransform::SetSlot(Component* owner, T* RectTransform::UISlots::*slot, T* value, bool enable) {
    RectTransform* rt = owner ? Of(owner->transform()) : nullptr;
    if (!rt) return;
    T*& s = (*rt->slots_).*slot;
    if (enable && !s) s = value;
    if (!enable && s == value) s = nullptr;
    RaiseLayoutVersions();
}

}  // namespace engine
