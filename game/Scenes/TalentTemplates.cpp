// Template of the "Talent" tab popup.
#include "game/Scenes/TalentTemplates.h"

#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"

namespace Vantor {

engine::GameObject* BuildTalentPopup(engine::Transform*) {
    return nullptr;
}

void RegisterTalentTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("Talent", BuildTalentPopup);
}

}  // namespace Vantor
