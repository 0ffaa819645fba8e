// OrvikExtension: the direct children of a scene object or transform, in sibling order.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Orvik {

class OrvikExtension {
  public:
    // Direct children only; empty for null.
    static std::vector<engine::GameObject*> GetAllChilds(const engine::GameObject* go);
    static std::vector<engine::Transform*> GetAllChilds(const engine::Transform* trans);
};

}  // namespace Orvik
