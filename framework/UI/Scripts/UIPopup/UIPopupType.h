// What a popup class tells the popup manager about itself: its popup name and the argument it reads.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/Enum.h"

namespace Orvik {

class UIPopup;

// A popup class names its popup once, in a static constexpr PopupName: a text, or a member of a named
// enumeration whose name is the popup name. A class whose show takes an argument declares it as its
// nested Param (the type it reads with ParameterAs<Param>).
//
//   class UIRewardPopup : public UIPopup {
//     public:
//       static constexpr VantorPopupName PopupName = VantorPopupName::Reward;
//       struct Param { ... };
//   };
//   UIManager::ShowPopup<UIRewardPopup>(UIRewardPopup::Param{...});
template <class P>
concept NamedPopup = std::derived_from<P, UIPopup> && requires {
    P::PopupName;
};

// A named popup whose show takes a P::Param.
template <class P>
concept PopupWithParam = NamedPopup<P> && requires {
    typename P::Param;
};

// The popup name of P.
template <NamedPopup P>
std::string PopupNameOf() {
    using Name = std::remove_cvref_t<decltype(P::PopupName)>;
    if constexpr (engine::NamedEnum<Name>)
        return engine::EnumName(P::PopupName);
    else
        return std::string(std::string_view(P::PopupName));
}

}  // namespace Orvik
