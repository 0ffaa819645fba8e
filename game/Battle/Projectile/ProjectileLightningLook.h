// ProjectileLightningLook: stretches and turns a 1-unit bolt between the two ends of a beam, each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vantor {

class ProjectileLightningLook : public engine::Behaviour {
  public:
    // Template-set: the beam's ends and the bolt (a horizontal segment 1 unit long, centred).
    engine::Ref<engine::Transform> _objStart;
    engine::Ref<engine::Transform> _objEnd;
    engine::Ref<engine::Transform> _bolt;

    void LateUpdate() override { Refresh(); }
    // The bolt centred between the ends, pointing from start to end, as long as their distance.
    void Refresh();
};

}  // namespace Vantor
