// Push and pop of the HUD visibility stack, mirrored to the scene's HUD when there is one.
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationSettingManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "kit/Util/UI/UIGlobal/UIGlobal.h"

namespace Tarnel {

// Keeps an ordered list of shared settings whose last element is the one in force, and forwards
// changes to the HUD's animation component when it is found. Add is the only way in and erases an
// earlier entry first, so a setting is never listed twice. Remove compares the top before and
// after to decide whether the HUD needs another setting.
UIGlobalAnimationSettingManager::UIGlobalAnimationSettingManager() {
    // The stack lives for the run; a test's engine reset starts a new run.
    engine::Engine::AddResetHook([this] { _lstSettings.clear(); });
}

void UIGlobalAnimationSettingManager::Add(const SettingPtr& settingInfo) {
    if (!settingInfo) return;
    std::erase(_lstSettings, settingInfo);
    _lstSettings.push_back(settingInfo);
    if (UIGlobal::IsInstanceValid())
        if (auto* anim = UIGlobal::Instance()->AnimComp()) anim->AddSetting(settingInfo);
}

void UIGlobalAnimationSettingManager::Remove(const SettingPtr& settingInfo) {
    if (!settingInfo) return;
    // Copied before the erase, because the comparison below needs the old top.
    const SettingPtr top = _lstSettings.empty() ? nullptr : _lstSettings.back();
    auto it = std::find(_lstSettings.begin(), _lstSettings.end(), settingInfo);
    // A setting that is not in the stack leaves both the stack and the HUD untouched.
    if (it == _lstSettings.end()) return;
    _lstSettings.erase(it);
    // From [A, B], removing B exposes A, which goes to the HUD; removing A leaves B on top, so
    // nothing is shown anew. From [A], removing A leads to a default being pushed.
    if (_lstSettings.empty()) {
        Add(CreateDefaultSetting());
    } else if (_lstSettings.back() != top) {
        if (auto* g = UIGlobal::Instance())
            if (auto* anim = g->AnimComp()) anim->AddSetting(_lstSettings.back());
    }
    // Comes last, so the HUD has received its new top before the old setting is withdrawn.
    if (auto* g = UIGlobal::Instance())
        if (auto* anim = g->AnimComp()) anim->RemoveSetting(settingInfo);
}

UIGlobalAnimationSettingManager::SettingPtr UIGlobalAnimationSettingManager::CreateDefaultSetting() {
    return std::make_shared<UIGlobalAnimation::SettingInfo>();
}

void UIGlobalAnimationSettingManager::Log() const {
    std::string line;
    for (const auto& s : _lstSettings) line += s->Name + "->";
    engine::Debug::LogError(line);
}

}  // namespace Tarnel
