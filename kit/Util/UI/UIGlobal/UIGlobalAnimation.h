// The HUD side of the visibility stack: applies a setting to every block and blocks input while they move.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/GraphicRaycaster.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationItem.h"

namespace Tarnel {

// One line of a setting: whether (and where) the block of that name is shown.
class UIGlobalAnimation_SettingItemInfo {
  public:
    std::string Name;
    bool Enable = false;
    bool UseCustom = false;
    int Anchor = 0;  // text-anchor code of the canvas corner AnchorPos is measured from
    engine::Vector2 AnchorPos{0, 0};
};

// One visibility setting. Settings are shared objects compared by identity, never by contents.
class UIGlobalAnimation_SettingInfo {
  public:
    std::string Name;  // the owner's scene-object name; only the stack log reads it
    std::vector<UIGlobalAnimation_SettingItemInfo> LstItems;
};

class UIGlobalAnimation : public engine::Behaviour {
  public:
    using SettingItemInfo = UIGlobalAnimation_SettingItemInfo;
    using SettingInfo = UIGlobalAnimation_SettingInfo;
    using SettingPtr = std::shared_ptr<SettingInfo>;

    std::vector<engine::Ref<UIGlobalAnimationItem>> _lstItems;  // processed in this order
    engine::Ref<engine::GraphicRaycaster> _raycaster;           // off while blocks move
    // Raised once per application that started, with CurrentInfo at the moment it finishes.
    engine::Event<SettingPtr> OnSetup;
    bool Lock = false;  // settings are recorded but not applied while set

    const std::vector<engine::Ref<UIGlobalAnimationItem>>& LstItems() const { return _lstItems; }
    const std::vector<SettingPtr>& LstVisibleSetting() const { return _lstVisibleSetting; }
    const SettingPtr& CurrentInfo() const { return _currentInfo; }

    // Called by the settings manager only.
    void AddSetting(const SettingPtr& info);
    void RemoveSetting(const SettingPtr& info);
    // Applies without touching the visible list; nothing for none.
    void ForceShowSetting(const SettingPtr& info);
    // Fire-and-forget application; returns at once.
    void Setup(const SettingPtr& setting);
    static engine::Task<void> PlayItem(UIGlobalAnimationItem* item, SettingItemInfo setting);

  private:
    engine::Task<void> SetupAsync(SettingPtr setting);
    std::vector<SettingPtr> _lstVisibleSetting;  // bottom first; the last is shown
    SettingPtr _currentInfo;
};

}  // namespace Tarnel
