// UIHumanRenderer: a survivor's animated portrait in the UI, one skeleton with a skin per survivor.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class UIHumanRenderer : public engine::Behaviour {
  public:
    UIHumanRenderer() = default;
    UIHumanRenderer(const UIHumanRenderer&) = default;

    // Template-set.
    engine::Ref<engine::SkeletonGraphic> _skeleton;

    // Takes the named skin, puts the slots back to their setup pose and applies the running animation
    // at once, so the new skin shows in this frame. An unknown skin keeps the current one (logged).
    void SetSkin(const std::string& skinName);
};

}  // namespace Vantor
