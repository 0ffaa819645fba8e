// Template of the "EquipmentMerge" popup.
#include "game/Scenes/MergeTemplates.h"

#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"

namespace Vantor {

engine::GameObject* BuildEquipmentMergePopup(engine::Transform*) {
    return nullptr;
}

void RegisterMergeTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("EquipmentMerge", BuildEquipmentMergePopup);
}

}  // namespace Vantor
