// RectMask2D: clips the drawing and the hits of its subtree to its own rect.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// The clip is the screen bounds of the rect (axis-aligned); masks nest by intersection.
class RectMask2D : public Behaviour {
  public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
