// ScreenBounding: corners of the area.
#include "kit/Util/Fingers/ScreenBounding.h"

#include "engine/core/Transform.h"

namespace Tarnel {

void ScreenBounding::CalcMinMax() {
    Min = transform()->TransformPoint({-roomSize.x / 2, -roomSize.y / 2, 0});
    Max = transform()->TransformPoint({roomSize.x / 2, roomSize.y / 2, 0});
}

}  // namespace Tarnel
