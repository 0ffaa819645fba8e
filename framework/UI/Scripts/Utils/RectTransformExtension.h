// RectTransformExtensions: size, anchor, pivot and position operations on UI rectangle transforms.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Orvik {

// Positions are 2D points in the parent's space. Null transforms are ignored (reads give zero).
class RectTransformExtensions {
  public:
    static engine::Vector2 GetSize(const engine::RectTransform* trans);
    static float GetWidth(const engine::RectTransform* trans);
    static float GetHeight(const engine::RectTransform* trans);
    static engine::RectTransform* AsRectTransform(engine::Transform* trans);
    static engine::RectTransform* AsRectTransform(const engine::GameObject* go);
    // Resizes keeping the pivot point in place.
    static void SetSize(engine::RectTransform* trans, engine::Vector2 newSize);
    static void SetWidth(engine::RectTransform* trans, float newSize);
    static void SetHeight(engine::RectTransform* trans, float newSize);
    static void SetDefaultScale(engine::Transform* trans);
    static void ResetLocalScaleToOne(engine::Transform* target);
    static void SetPivotAndAnchors(engine::RectTransform* trans, engine::Vector2 aVec);
    static void SetPositionOfPivot(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetLeftBottomPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetLeftTopPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetRightBottomPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetRightTopPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void Copy(engine::RectTransform* target, const engine::RectTransform* from);
    static void AnchorMinToZero(engine::RectTransform* target);
    static void AnchorMaxToOne(engine::RectTransform* target);
    static void AnchorMinToCenter(engine::RectTransform* target);
    static void AnchorMaxToCenter(engine::RectTransform* target);
    static void CenterPivot(engine::RectTransform* target);
    static void SizeDeltaToZero(engine::RectTransform* target);
    static void ResetAnchoredPosition3D(engine::RectTransform* target);
    static void ResetLocalPosition(engine::RectTransform* target);
    // Fills the parent.
    static void FullScreen(engine::RectTransform* target, bool resetScaleToOne);
    // A zero-size box at the parent's centre.
    static void Center(engine::RectTransform* target, bool resetScaleToOne);
};

}  // namespace Orvik
