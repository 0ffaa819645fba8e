// The battlefield's status effects: their manager with its container, and one template per effect id.
#pragma once

#include <string>

#include "game/Enums/VantorEnums.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Vantor {

// The skeleton of an effect id's look.
std::string VisualEffectSkeletonName(VisualEffectId id);

// Makes the effect templates once (under the battlefield's template root) and lists them with the
// resource manager; under `field` (when given) the effect manager over a root container of its own.
void BuildVisualEffectField(engine::GameObject* field);

}  // namespace Vantor
