// Template of the lucky wheel popup.
#pragma once

namespace Vantor {

// Registers "LuckyWheel" with the popup database.
void RegisterLuckyWheelTemplates();

}  // namespace Vantor
