// ButtonSparkRenderer: the spark burst played around a dialog button for the luck of a new day.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"

namespace engine {
class Bone;
class SkeletonGraphic;
}  // namespace engine

namespace Vantor {

class ButtonSparkRenderer : public engine::Behaviour {
  public:
    ButtonSparkRenderer() = default;
    ButtonSparkRenderer(const ButtonSparkRenderer&) = default;

    engine::Ref<engine::SkeletonGraphic> _skeleton;  // the spark skeleton, set in the scene
    std::string _nameMinorBone;                      // may be empty
    engine::Vector2 _finishPosition;                 // local position given to that bone
    static constexpr const char* _animName = "animation";

    // Finds the bone `_nameMinorBone` and moves it to `_finishPosition`.
    void Awake() override;
    // `_animName` on track 0, once.
    void Play();

    // The bone found at creation, or null.
    engine::Bone* MinorText() const { return _minorText; }

  private:
    engine::NotCloned<engine::Bone*> _minorText;  // points into this component's own skeleton
};

}  // namespace Vantor
