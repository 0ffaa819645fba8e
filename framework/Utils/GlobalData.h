// Keeps its scene object across scene loads; the first object of each name wins for the process.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace Orvik {

class GlobalData : public engine::Behaviour {
public:
    void Awake() override;

    // Tests only: forgets the taken names (the game never empties it).
    static void ClearCacheForTests();

private:
    static std::map<std::string, engine::Ref<engine::GameObject>>& Cache();
    bool done_ = false;
};

}  // namespace Orvik
