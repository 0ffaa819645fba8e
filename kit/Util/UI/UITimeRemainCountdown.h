// UITimeRemainCountdown: a label that counts a remaining time down once a second and calls back once at 0.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/ui/Text.h"

namespace Tarnel {

// Counts in whole steps of 1 s of scaled game time while enabled (time spent disabled is not
// subtracted); enabling again goes on from the remaining time.
class UITimeRemainCountdown : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> _txtTime;
    // At 0, show _customTimeoutText even when it is empty.
    bool _canTextTimeOutEmpty = false;
    // Above one day, show only the days.
    bool _onlyShowDayForMoreThan1Day = false;
    std::function<void()> OnTimeOutCallback;
    double _second = 0;
    std::string _customTimeoutText;
    bool _hasCalledCallback = false;

    // Stores the three values, clears _hasCalledCallback and shows the time at once.
    void Setup(double second, std::string customTimeoutText, std::function<void()> cb);
    // The time span while above 0; at 0 or below the custom text (or "00:00:00"), then the callback
    // once per Setup.
    void SetText();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Loop();
    engine::RoutineHandle _loop;
};

}  // namespace Tarnel
