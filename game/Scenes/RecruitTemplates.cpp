// Template of the recruit popup.
#include "game/Scenes/RecruitTemplates.h"

namespace Vantor {

void RegisterRecruitTemplates() {}

}  // namespace Vantor
