// Template of the Adventure tab popup.
#include "game/Scenes/AdventureTemplates.h"

namespace Vantor {

engine::GameObject* BuildAdventurePopup(engine::Transform*) {
    return nullptr;
}
void RegisterAdventureTemplates() {}

}  // namespace Vantor
