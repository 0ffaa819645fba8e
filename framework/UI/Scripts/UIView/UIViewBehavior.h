// UIViewBehavior: a view transition record (animation and start and finish actions); no view holds one.
#pragma once

#include "framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace Orvik {

using UIViewBehavior = UI::Animation::UIAnimationBehavior;

}  // namespace Orvik
