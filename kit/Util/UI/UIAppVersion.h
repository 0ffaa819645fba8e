// UIAppVersion: a label showing the build's environment word and version ("prod_1.0.3").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Tarnel {

class UIAppVersion : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> _txt;

    // "{0}_{1}" with "prod" and the application's version string.
    void Start() override;
};

}  // namespace Tarnel
