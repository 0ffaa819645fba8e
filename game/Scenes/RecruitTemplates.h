// Template of the recruit popup.
#pragma once

namespace Vantor {

// Registers "Recruit" with the popup database.
void RegisterRecruitTemplates();

}  // namespace Vantor
