// Templates of the run's result popups.
#include "game/Scenes/ResultTemplates.h"

namespace Vantor {

engine::GameObject* BuildBattleDefeatPopup(engine::Transform*) {
    return nullptr;
}
engine::GameObject* BuildBattleWinPopup(engine::Transform*) {
    return nullptr;
}
void RegisterResultTemplates() {}

}  // namespace Vantor
