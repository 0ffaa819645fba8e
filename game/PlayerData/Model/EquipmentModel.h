// The saved equipment slots: one per slot type, each naming the uid of the worn item.
#pragma once

#include <string>
#include <vector>

#include "engine/save/Json.h"
#include "game/Enums/VantorEnums.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

struct EquipmentSlot {
    EquipmentType Type = EquipmentType::Helmet;
    std::string EquipUid;  // empty: nothing worn

    VANTOR_JSON_FIELDS(Type, EquipUid)
};

// After a load the store repairs Slots to exactly Define::EquipmentSlotTypes, in that order.
class EquipmentModel : public Tarnel::LocalBaseModel {
  public:
    std::vector<EquipmentSlot> Slots;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Slots)
};

}  // namespace Vantor
