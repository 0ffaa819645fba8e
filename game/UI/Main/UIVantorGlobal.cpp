// The main menu's scene singleton.
#include "game/UI/Main/UIVantorGlobal.h"

namespace Vantor {

void UIVantorGlobal::Awake() {
    ManualSingletonMono<UIVantorGlobal>::Awake();
    if (auto* c = ObjCurrencyContainer.Get()) c->SetActive(false);
}

}  // namespace Vantor
