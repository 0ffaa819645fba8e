// The process-wide stack of HUD visibility settings; the top one is shown.
#pragma once

#include <vector>

#include "framework/Utils/Singleton.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimation.h"

namespace Tarnel {

class UIGlobalAnimationSettingManager : public Orvik::Singleton<UIGlobalAnimationSettingManager> {
  public:
    using SettingPtr = UIGlobalAnimation::SettingPtr;

    // Pushes the setting, or moves it to the top; the HUD shows it when one is registered.
    void Add(const SettingPtr& settingInfo);
    // Takes the setting out wherever it is; the HUD then shows the new top. An emptied stack gets a
    // default empty setting (every block hides), which stays at the bottom.
    void Remove(const SettingPtr& settingInfo);
    static SettingPtr CreateDefaultSetting();
    // One error-level line: each setting's Name followed by "->", bottom first.
    void Log() const;

    const std::vector<SettingPtr>& LstSettings() const { return _lstSettings; }

  private:
    friend class Orvik::Singleton<UIGlobalAnimationSettingManager>;
    UIGlobalAnimationSettingManager();
    std::vector<SettingPtr> _lstSettings;
};

}  // namespace Tarnel
