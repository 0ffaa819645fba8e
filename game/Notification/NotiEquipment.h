// Badge of one equipment item: shown while the item can be enhanced.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantor {

class NotiEquipment : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _objIcon;  // the mark
    float _timeLoop = 1.f;                     // seconds between checks
    float _time = 0.f;                         // seconds since the last check
    std::string _uid;                          // the item watched; empty hides the mark

    void Setup(const std::string& uid);
    void Update() override;

  private:
    void Evaluate();
};

}  // namespace Vantor
