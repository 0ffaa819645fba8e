// The main menu's scene singleton: the tab bar and the currency bars' container.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace Vantor {

class TabBarGlobalManager;

class UIVantorGlobal : public Orvik::ManualSingletonMono<UIVantorGlobal> {
  public:
    UIVantorGlobal() = default;
    UIVantorGlobal(const UIVantorGlobal&) = default;

    engine::Ref<TabBarGlobalManager> _uiMainMenu;
    // Hidden at creation; the main-scene start shows it once the player data is loaded.
    engine::Ref<engine::GameObject> ObjCurrencyContainer;

    void Awake() override;
};

}  // namespace Vantor
