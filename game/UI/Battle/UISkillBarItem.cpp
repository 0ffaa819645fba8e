// UISkillBarItem: filling one skill cell.
#include "game/UI/Battle/UISkillBarItem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/platform/Number.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/HeroSkill.h"
#include "game/ResourceManager.h"

namespace Vantor {

namespace {

// Shows `toggle` through its group unless it is already the look shown (a show of the shown look
// would hide and show it again every frame).
void ShowLook(Orvik::ZunToggle* toggle) {
    if (toggle && !toggle->Visible()) toggle->Show();
}

void SetText(engine::Text* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

// The formatter's text of a value at a rounding edge, kept by the value's bits: a cooldown counts down
// through the same values each time it runs.
const std::string& EdgeText(float value) {
    static std::unordered_map<uint32_t, std::string> texts;
    if (texts.size() >= 4096) texts.clear();
    auto [it, fresh] = texts.try_emplace(std::bit_cast<uint32_t>(value));
    if (fresh) it->second = engine::FormatNumber(value, "0.0");
    return it->second;
}

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

void UISkillBarItem::Setup(const HeroSkill* skill) {
    _skill = skill;
    if (auto* icon = _imgIcon.Get()) {
        const HeroSkillId id = skill ? skill->Id : HeroSkillId::None;
        if (!_hasIcon || id != _iconId) {
            auto sprite = skill && ResourceManager::IsInstanceValid()
                              ? ResourceManager::Instance()->GetHeroSkillIcon(id)
                              : nullptr;
            icon->SetEnabled(sprite != nullptr);  // no blank square for a skill without a picture
            icon->SetSprite(std::move(sprite));
            _iconId = id;
            _hasIcon = true;
        }
    }
    if (!skill) return;
    if (skill->BulletCount() <= 0) {
        ShowLook(_stgCoolDown.Get());
        if (auto* slider = _sliderCoolDown.Get())
            slider->SetValueWithoutNotify(std::clamp(Finite(skill->GetCooldownRatio(), 1.f), 0.f, 1.f));
        const float left = std::max(Finite(skill->GetRemainingCooldown(), 0.f), 0.f);
        // The text changes only with the tenth it rounds to. A value well inside a tenth (not at a
        // rounding edge) is written from that tenth; only one at an edge goes through the formatter.
        const double tenths = static_cast<double>(left) * 10;
        const double nearest = std::round(tenths);
        const bool clear = left < 1e6f && std::fabs(tenths - nearest) < 0.49;
        const int64_t key = clear ? static_cast<int64_t>(nearest) : -1;
        if (key < 0) {
            SetText(_txtCoolDown.Get(), EdgeText(left));
        } else if (key != _shownTenths) {
            SetText(_txtCoolDown.Get(), std::to_string(key / 10) + '.' + static_cast<char>('0' + key % 10));
        }
        _shownTenths = key;
    } else {
        ShowLook(_stgBulletCount.Get());
        SetText(_txtBulletCount.Get(), std::to_string(skill->BulletCount()));
    }
}

}  // namespace Vantor
