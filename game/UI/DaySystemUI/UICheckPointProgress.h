// UICheckPointProgress: one checkpoint of the day strip: its day box, the slider of its stretch up to
// the next checkpoint, and the two looks of the link to it (a slider or three dots).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine
namespace Orvik {
class UIZunToggle;
}

namespace Vantor {

struct DayEventModel;
class UINailDayInfo;

class UICheckPointProgress : public engine::Behaviour {
  public:
    UICheckPointProgress() = default;
    UICheckPointProgress(const UICheckPointProgress&) = default;

    static constexpr float kSlideSeconds = 0.3f;  // scaled time of one slider slide

    // Scene-set.
    engine::Ref<engine::Slider> _sldDayProgress;  // from this checkpoint's day to the next one's
    engine::Ref<UINailDayInfo> _uiDayInfo;
    engine::Ref<Orvik::UIZunToggle> _tglSlider;
    engine::Ref<Orvik::UIZunToggle> _tglThreeDot;
    engine::Ref<engine::GameObject> _indicatorObject;  // active while the current day is inside the stretch

    void Setup(const DayEventModel& day, int32_t currentDay, int32_t nextCheckPoint);
    // Starts a slide to currentDay (not awaited) and sets the indicator.
    void UpdateSlider(int32_t currentDay);
    // Slides the value to currentDay over kSlideSeconds; a newer slide takes over from an older one.
    engine::Task<void> MoveSlider(int32_t currentDay);
    void ShowSlider(bool isShow);
    void MarkCurrentDay(bool isCurrentDay);

  private:
    engine::NotCloned<uint64_t> _slide;  // number of the newest slide
};

}  // namespace Vantor
