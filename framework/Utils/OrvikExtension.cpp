// OrvikExtension: the direct children of a scene object or transform.
#include "framework/Utils/OrvikExtension.h"

#include "engine/core/GameObject.h"

namespace Orvik {

// Copies the direct children into a new vector of raw pointers that don't own them; later changes
// to the hierarchy leave the list as it was.
std::vector<engine::GameObject*> OrvikExtension::GetAllChilds(const engine::GameObject* go) {
    std::vector<engine::GameObject*> out;
    if (!go) return out;
    for (auto& c : go->children()) out.push_back(c.get());
    return out;
}

// Reads the children by index; a child count of zero gives an empty list.
std::vector<engine::Transform*> OrvikExtension::GetAllChilds(const engine::Transform* trans) {
    std::vector<engine::Transform*> out;
    if (!trans) return out;
    for (int i = 0; i < trans->childCount(); ++i) out.push_back(trans->GetChild(i));
    return out;
}

}  // namespace Orvik
