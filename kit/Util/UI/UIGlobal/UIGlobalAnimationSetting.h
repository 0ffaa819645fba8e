// Owns one HUD visibility setting and pushes or pops it on request or by its lifecycle flags.
#pragma once

#include "engine/core/Component.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimation.h"

namespace Tarnel {

class UIGlobalAnimationSetting : public engine::Behaviour {
  public:
    UIGlobalAnimation::SettingPtr _info;  // none until authored or first shown
    bool _showOnAwake = false;
    bool _hideOnDestroy = false;
    bool _showOnEnable = false;
    bool _hideOnDisable = false;

    const UIGlobalAnimation::SettingPtr& Info() const { return _info; }

    // Names the setting after this scene object (making an empty one when there is none) and pushes it.
    void Show();
    // Names the setting after this scene object and pops it; nothing without a setting.
    void Hide();

    // The flag-driven pushes and pops keep the setting's name.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Tarnel
