// Templates of the main menu's shell: the currency row, the tab bar, the menu singleton, the hero
// figure, and the shared reward-item cell and cost label.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantor {

class HeroInMain;
class TabBarGlobalManager;
class UITextCost;
class UIVantorItem;

// What the scene needs of the shell.
struct MainMenuShell {
    engine::Ref<TabBarGlobalManager> TabBar;
    engine::Ref<engine::GameObject> CurrencyContainer;  // hidden until the player data is loaded
    engine::Ref<HeroInMain> Hero;
};

// Builds the shell's HUD on `canvas` (a 1080 x 1920 canvas, y up, origin at the centre): the currency
// row at the top (Gold, Gem, EnhanceMat and energy), the tab bar at the bottom (Adventure, Equip,
// Talents, Shop) and the UIVantorGlobal singleton; and in `worldRoot` (world space) the hero figure.
MainMenuShell BuildMainMenuShell(engine::GameObject* canvas, engine::GameObject* worldRoot);

// A reward-item cell of `size` x `size` centred at (x, y) of `parent`: the plain look (icon and
// quantity) and the equipment look (an equipment cell whose button opens the item info).
UIVantorItem* BuildVantorItemCell(engine::GameObject* parent, const std::string& name, float x, float y,
                                  float size);

// A "balance/cost" label of w x h centred at (x, y), text size `size`, coloured green when
// affordable and red when not.
UITextCost* BuildTextCost(engine::GameObject* parent, const std::string& name, float x, float y, float w,
                          float h, int size);

}  // namespace Vantor
