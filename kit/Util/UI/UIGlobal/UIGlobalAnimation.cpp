// Applying visibility settings to the HUD blocks and keeping the HUD's list of visible settings.
#include "kit/Util/UI/UIGlobal/UIGlobalAnimation.h"

#include <algorithm>

#include "engine/task/Waits.h"

namespace Tarnel {

// Keeps a stack of settings whose last entry decides which HUD blocks are visible. Adding or
// removing goes through Setup, which starts SetupAsync without waiting; that slides all blocks
// together and raises OnSetup when they finish. Lock stops only Setup, so the stack still changes.
void UIGlobalAnimation::AddSetting(const SettingPtr& info) {
    if (!info) return;
    // Adding a setting again moves it to the top instead of listing it twice.
    std::erase(_lstVisibleSetting, info);
    _lstVisibleSetting.push_back(info);
    Setup(info);
}

void UIGlobalAnimation::RemoveSetting(const SettingPtr& info) {
    if (!info) return;
    auto it = std::find(_lstVisibleSetting.begin(), _lstVisibleSetting.end(), info);
    if (it == _lstVisibleSetting.end()) return;
    // Only removing the top changes the HUD: with A, B, removing B applies A, while removing A
    // applies nothing. Removing the sole entry applies an empty setting, which hides every block.
    if (it + 1 == _lstVisibleSetting.end())
        Setup(it == _lstVisibleSetting.begin() ? std::make_shared<SettingInfo>() : *(it - 1));
    _lstVisibleSetting.erase(it);
}

void UIGlobalAnimation::ForceShowSetting(const SettingPtr& info) {
    if (info) Setup(info);
}

void UIGlobalAnimation::Setup(const SettingPtr& setting) {
    if (Lock || !setting) return;
    SetupAsync(setting).Forget();
}

engine::Task<void> UIGlobalAnimation::PlayItem(UIGlobalAnimationItem* item, SettingItemInfo setting) {
    if (!item) co_return;
    if (setting.Enable)
        co_await item->Show(&setting);
    else
        co_await item->Hide(false);
}

engine::Task<void> UIGlobalAnimation::SetupAsync(SettingPtr setting) {
    _currentInfo = setting;
    if (auto* r = _raycaster.Get()) r->SetEnabled(false);
    std::vector<engine::Task<void>> slides;
    for (auto& ref : _lstItems) {
        auto* item = ref.Get();
        if (!item) continue;
        auto line = std::find_if(setting->LstItems.begin(), setting->LstItems.end(),
                                 [&](const SettingItemInfo& l) { return l.Name == item->Name(); });
        // A block without a line in the setting keeps Enable false and is hidden.
        SettingItemInfo info;
        if (line != setting->LstItems.end())
            info = *line;
        else
            info.Name = item->Name();
        slides.push_back(PlayItem(item, info));
    }
    engine::Ref<UIGlobalAnimation> self(this);
    co_await engine::WhenAll(std::move(slides));
    if (!self) co_return;  // the HUD went with its scene
    if (auto* r = _raycaster.Get()) r->SetEnabled(true);
    OnSetup.Invoke(_currentInfo);
}

}  // namespace Tarnel
