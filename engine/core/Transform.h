// Transform: position, rotation (Euler degrees) and scale relative to the parent, and the hierarchy.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"

namespace engine {

// World placement is a 2D affine map per level (rotation about z, scale in x and y) with z added.
class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform&) = default;

    Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkWorldStale();
    }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) {
        localEuler_ = e;
        MarkWorldStale();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        MarkWorldStale();
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // World rotation about z in degrees (sum of the chain).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    // Product of the chain's scales.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // The same for four points, reading the parent chain once.
    void TransformPoints(std::array<Vector3, 4>& points) const;
    void InverseTransformPoints(std::array<Vector3, 4>& points) const;
    // Local points into the parent's space (this transform's own map only).
    void TransformPointsToParent(std::array<Vector3, 4>& points) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 right() const;
    Vector3 up() const;

    // Hierarchy (owned by the game objects; these are views).
    Transform* parent() const;
    // Moves this object under `parent` (null: root of its scene). With `worldPositionStays` the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Child by name; "a/b" walks a path.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root() const;
    // A RectTransform (set by its constructor; RectTransform::Of reads it without a cast search).
    bool IsRect() const { return isRect_; }

  protected:
    // Raised by every change the UI layout reads: rect values (RectTransform), sibling order and
    // parents. RectTransform::LayoutVersion reads it.
    static inline uint64_t layoutVersion_ = 1;
    // Raised with it by every change a layout controller may read (RectTransform::ControllerVersion);
    // a change no controller reads raises only the first.
    static inline uint64_t controllerVersion_ = 1;
    static void RaiseLayoutVersions() {
        ++layoutVersion_;
        ++controllerVersion_;
    }
    // Raised when a parent changes: every kept rect (RectTransform::rect) is computed again. A rect's
    // own changes refresh it and its subtree in place.
    static inline uint64_t rectEpoch_ = 1;

    // Every write of the three local values below is followed by this: the world map of this
    // transform and of everything under it is made again when next read.
    void MarkWorldStale() {
        if (!*worldStale_) MarkSubtreeStale();
    }

    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    bool isRect_ = false;

  private:
    friend struct WorldMaps;
    // A stale transform's descendants are all stale (a map is made after its parent's), so the walk
    // stops at one.
    void MarkSubtreeStale();
    // The world map as the chain last composed it (x' = a x + c y + tx, y' = b x + d y + ty, z + tz).
    struct WorldMap {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    };
    mutable WorldMap world_;
    mutable NotCloned<bool, true> worldStale_;  // a copy (its parent may differ) composes its own
};

}  // namespace engine
