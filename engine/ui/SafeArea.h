// SafeArea: the part of the screen not covered by notches and system bars, in screen pixels.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// The whole screen (Platform::ScreenWidth × ScreenHeight) unless insets were set. Origin bottom-left.
class SafeArea {
  public:
    static Rect Get();
    // Insets in pixels from each screen edge (tests and device ports); negative values count as 0.
    static void SetInsets(float left, float right, float top, float bottom);
    static void ClearInsets();
};

}  // namespace engine
