// The equipment cell shared by every equipment screen: frame, icon, type, level, equipped mark, badge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/EquipItemInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

class UIEquipmentRarity;
class UIEquipmentType;
class NotiEquipment;

class UIEquipmentItem : public engine::Behaviour {
  public:
    UIEquipmentItem() = default;
    UIEquipmentItem(const UIEquipmentItem&) = default;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<UIEquipmentRarity> _uiRarity;
    engine::Ref<UIEquipmentType> _uiType;
    engine::Ref<engine::GameObject> _objEquipped;
    engine::Ref<NotiEquipment> _noti;
    bool _showEquipped = true;
    bool _showNoti = false;
    EquipItemInfo _info;

    // Fills the cell from info (a copy is kept). An Id without an equipment row leaves the type icon
    // empty (an error line).
    void Setup(const EquipItemInfo& info);
    const EquipItemInfo& Info() const { return _info; }
};

}  // namespace Vantor
