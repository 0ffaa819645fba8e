// Draw order of the battlefield: what stands lower on the screen is drawn over what stands higher.
#pragma once

#include <cmath>
#include <cstdint>

namespace Vantor {

// The sorting order of a look whose feet are at world height `y` (about 520 to 1480 on the field).
inline int32_t SortingOrderAtY(float y) {
    if (!std::isfinite(y)) return 1000;
    const float clamped = std::fmax(-400.f, std::fmin(400.f, y));
    return 1000 - static_cast<int32_t>(std::lround(clamped * 40));
}

}  // namespace Vantor
