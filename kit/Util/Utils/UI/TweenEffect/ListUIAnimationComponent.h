// ListUIAnimationComponent: an empty placeholder on list rows; it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace Tarnel {

class ListUIAnimationComponent : public engine::Behaviour {
  public:
    ListUIAnimationComponent() = default;
    ListUIAnimationComponent(const ListUIAnimationComponent&) = default;
};

}  // namespace Tarnel
