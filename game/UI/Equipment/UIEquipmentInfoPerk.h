// One perk row of the item-info popup: the stat a rarity adds, locked until the item reaches it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

struct ConfigEquipmentRecord;

class UIEquipmentInfoPerk : public engine::Behaviour {
  public:
    UIEquipmentInfoPerk() = default;
    UIEquipmentInfoPerk(const UIEquipmentInfoPerk&) = default;

    engine::Ref<engine::GameObject> _objLock;
    engine::Ref<engine::Image> _imgLock;
    engine::Ref<engine::Text> _txtStat;
    engine::Ref<engine::Text> _txtBonus;
    engine::Ref<engine::Image> _imgBg;
    std::vector<engine::Color> _lstBgColors;  // [0] odd rarities, [1] even ones

    void Setup(const ConfigEquipmentRecord& record, EquipmentRarity rarity, bool isUnlock);
};

}  // namespace Vantor
