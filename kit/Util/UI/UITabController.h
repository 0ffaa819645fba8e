// UITabController<T>: a row of tab buttons and their content panels tied to the members of an
// enumeration numbered 0, 1, 2 ... in the order of the arrays.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"

namespace Tarnel {

template <class T>
class UITabController : public engine::Behaviour {
  public:
    UITabController() = default;
    UITabController(const UITabController&) = default;

    engine::Event<T> OnTabShow;  // raised with the member of the shown tab
    std::vector<engine::Ref<Orvik::UIZunTab>> _tabs;
    std::vector<engine::Ref<Orvik::ZunToggle>> _zunTglTabContents;
    T _curTab{};

    T CurTab() const { return _curTab; }

    // Selects button `tabIndex`, then shows its content.
    void ShowTab(int tabIndex) {
        if (!InRange(tabIndex)) return;
        if (auto* tab = _tabs[tabIndex].Get()) tab->OnBaseClick();
        ShowTabContent(tabIndex);
    }

    // Shows panel `tabIndex` and reports its member; the button row is left as it was.
    void ShowTabContent(int tabIndex) {
        if (!InRange(tabIndex)) return;
        _curTab = static_cast<T>(tabIndex);
        if (auto* panel = _zunTglTabContents[tabIndex].Get()) panel->Show();
        OnTabShow.Invoke(_curTab);
    }

  private:
    // Within both arrays, else an error line.
    bool InRange(int tabIndex) const {
        bool ok = tabIndex >= 0 && tabIndex < static_cast<int>(_zunTglTabContents.size()) &&
                  tabIndex < static_cast<int>(_tabs.size());
        if (!ok)
            engine::Debug::LogError("[UITabController]: tab index out of range " + std::to_string(tabIndex));
        return ok;
    }
};

}  // namespace Tarnel
