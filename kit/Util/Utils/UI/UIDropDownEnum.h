// A drop-down filled with the member names of an enumeration, read and written as a member.
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Enum.h"
#include "engine/ui/Dropdown.h"

namespace Tarnel {

// T needs a name table (engine/platform/Enum.h). Options are the members ascending by value taken
// as unsigned, each captioned with its name; they are built once, on first use.
template <engine::NamedEnum T>
class UIDropDownEnum : public engine::Behaviour {
  public:
    UIDropDownEnum() = default;
    UIDropDownEnum(const UIDropDownEnum&) = default;

    engine::Ref<engine::Dropdown> _dropDown;
    T _defaultValue{};
    std::vector<T> _lstValues;
    bool _isInit = false;

    void Init() {
        if (_isInit) return;
        auto* dd = _dropDown.Get();
        if (!dd) return;
        dd->ClearOptions();
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        auto entries = engine::EnumEntries<T>();
        std::vector<engine::EnumEntry<T>> sorted(entries.begin(), entries.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return static_cast<U>(a.value) < static_cast<U>(b.value);
        });
        std::vector<std::string> texts;
        for (const auto& e : sorted) {
            _lstValues.push_back(e.value);
            texts.emplace_back(e.name);
        }
        dd->AddOptions(texts);
        _isInit = true;
    }

    // _defaultValue while nothing valid is selected (no drop-down, or an index outside the members).
    T Value() {
        Init();
        auto* dd = _dropDown.Get();
        if (!dd) return _defaultValue;
        const int i = dd->value();
        if (i < 0 || i >= static_cast<int>(_lstValues.size())) return _defaultValue;
        return _lstValues[static_cast<size_t>(i)];
    }
    // Selects the member's option and refreshes the caption; a value without a member changes nothing.
    void SetValue(T value) {
        Init();
        auto* dd = _dropDown.Get();
        if (!dd) return;
        for (size_t i = 0; i < _lstValues.size(); ++i)
            if (_lstValues[i] == value) {
                dd->SetValue(static_cast<int>(i));
                dd->RefreshShownValue();
            }
    }
};

}  // namespace Tarnel
