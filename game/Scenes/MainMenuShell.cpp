// Templates of the main menu's shell.
#include "game/Scenes/MainMenuShell.h"

namespace Vantor {

MainMenuShell BuildMainMenuShell(engine::GameObject*, engine::GameObject*) {
    return {};
}

UIVantorItem* BuildVantorItemCell(engine::GameObject*, const std::string&, float, float, float) {
    return nullptr;
}

UITextCost* BuildTextCost(engine::GameObject*, const std::string&, float, float, float, float, int) {
    return nullptr;
}

}  // namespace Vantor
