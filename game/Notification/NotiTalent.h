// Badge of the talents: shown while a talent can be bought; checked only when the gold balance moved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantor {

class NotiTalent : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _objIcon;  // the mark
    float _timeLoop = 1.f;                     // seconds between checks
    double _oldGold = 0;                       // gold balance at the last evaluation
    float _time = 0.f;                         // seconds since the last check

    void Update() override;

  private:
    void Evaluate();
};

}  // namespace Vantor
