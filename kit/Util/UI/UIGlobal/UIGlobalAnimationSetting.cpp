// Pushing and popping of a screen's HUD setting.
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationSetting.h"

#include "engine/core/GameObject.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationSettingManager.h"

namespace Tarnel {

// Hands one shared setting to the manager, either on an explicit call or from lifecycle callbacks
// gated by flags. The manager finds entries by pointer, not by name, so the object pushed must be
// the one popped later; Show therefore stores the default it creates in _info. The flag-driven
// paths create nothing, and the manager ignores a null setting.
void UIGlobalAnimationSetting::Show() {
    if (!_info) _info = UIGlobalAnimationSettingManager::CreateDefaultSetting();
    _info->Name = gameObject()->name();
    UIGlobalAnimationSettingManager::Instance().Add(_info);
}

void UIGlobalAnimationSetting::Hide() {
    if (!_info) return;
    _info->Name = gameObject()->name();
    UIGlobalAnimationSettingManager::Instance().Remove(_info);
}

void UIGlobalAnimationSetting::Awake() {
    if (_showOnAwake) UIGlobalAnimationSettingManager::Instance().Add(_info);
}
void UIGlobalAnimationSetting::OnEnable() {
    if (_showOnEnable) UIGlobalAnimationSettingManager::Instance().Add(_info);
}
void UIGlobalAnimationSetting::OnDisable() {
    if (_hideOnDisable) UIGlobalAnimationSettingManager::Instance().Remove(_info);
}
void UIGlobalAnimationSetting::OnDestroy() {
    if (_hideOnDestroy) UIGlobalAnimationSettingManager::Instance().Remove(_info);
}

}  // namespace Tarnel
