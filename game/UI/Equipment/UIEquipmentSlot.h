// One of the six equipment slots around the hero: the worn item's cell, or nothing.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/EquipItemInfo.h"

namespace Vantor {

class UIEquipmentPopup;
class UIEquipmentItem;

class UIEquipmentSlot : public engine::Behaviour {
  public:
    UIEquipmentSlot() = default;
    UIEquipmentSlot(const UIEquipmentSlot&) = default;

    engine::Ref<UIEquipmentPopup> _uiPopup;
    engine::Ref<UIEquipmentItem> _uiItem;

    // None hides the cell and empties the slot.
    void Setup(const std::optional<EquipItemInfo>& info);
    // Opens the item info of the worn item; an empty slot does nothing.
    void OnBtnClick();

    bool HasItem() const { return _hasItem; }

  private:
    bool _hasItem = false;
};

}  // namespace Vantor
