// An empty marker component on badge icons.
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

class UINotiIcon : public engine::Behaviour {
  public:
    UINotiIcon() = default;
    UINotiIcon(const UINotiIcon&) = default;

    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace Vantor
