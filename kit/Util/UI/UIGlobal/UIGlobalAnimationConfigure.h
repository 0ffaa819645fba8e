// Authoring list of the HUD block names (a data asset); nothing reads it at run time.
#pragma once

#include <string>
#include <vector>

namespace Tarnel {

struct UIGlobalAnimationConfigure {
    std::vector<std::string> LstNames;
};

}  // namespace Tarnel
