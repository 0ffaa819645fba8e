// TutorialBridge: hook through which a host scene registers itself with the tutorial manager.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace Tarnel {

// A host scene derives its own bridge; the library never calls the two scene hooks.
class TutorialBridge : public engine::Behaviour {
  public:
    TutorialBridge() = default;
    TutorialBridge(const TutorialBridge&) = default;

    // Creation step: becomes the manager's registered bridge (a warning and nothing else when the
    // scene has no manager).
    void Awake() override;
    // Destruction step: unregisters itself when a manager still exists.
    void OnDestroy() override;

    virtual engine::Task<void> ExcuteWhenBeginStartScene() = 0;
    virtual engine::Task<void> ExcuteWhenFinishLoadScene() = 0;
};

}  // namespace Tarnel
