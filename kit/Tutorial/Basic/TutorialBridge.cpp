// TutorialBridge: registration with the scene's tutorial manager for the bridge's lifetime.
#include "kit/Tutorial/Basic/TutorialBridge.h"

#include "kit/Tutorial/Basic/TutorialManager.h"

namespace Tarnel {

void TutorialBridge::Awake() {
    if (auto* manager = TutorialManager::Instance()) manager->RegisterTutorialInScene(this);
}

void TutorialBridge::OnDestroy() {
    if (!TutorialManager::IsInstanceValid()) return;
    if (auto* manager = TutorialManager::Instance()) manager->UnRegisterTutorialInScene(this);
}

}  // namespace Tarnel
