// TextWarningRenderer: the banner that announces a battle day ("enemy", "elite" or "boss").
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
}

namespace Vantor {

class TextWarningRenderer : public engine::Behaviour {
  public:
    TextWarningRenderer() = default;
    TextWarningRenderer(const TextWarningRenderer&) = default;

    engine::Ref<engine::SkeletonGraphic> _skeleton;  // the banner skeleton, set in the scene

    // The named animation replaces what plays on track 0, once. A banner without skeleton data shows
    // nothing (its asset loader has named the missing file).
    void Play(const std::string& animName);
};

}  // namespace Vantor
