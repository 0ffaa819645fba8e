// UIDayProgress: the day strip at the top of the battle screen: the chapter's shown days as checkpoints
// with their event icons, the current stretch, and the next milestone (nail) day.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/DaySystem/DaySystemManager.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine
namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

struct DayEventModel;
class UICheckPointProgress;
class UINailDayInfo;

// Only reads the run's plan. The strip shows four checkpoints at a time and scrolls one stretch on at
// a time; with fewer shown days, or no nail day, it clamps its indexes and hides what it cannot show.
class UIDayProgress : public engine::Behaviour {
  public:
    UIDayProgress() = default;
    UIDayProgress(const UIDayProgress&) = default;

    static constexpr float kScrollSeconds = 1;
    static constexpr float kContentStartX = -222;  // local x of the content at set-up

    // Scene-set.
    engine::Ref<DaySystemManager> _daySystem;
    engine::Ref<UINailDayInfo> _uiNailDay;
    engine::Ref<Tarnel::ListItemGenerator> _lstGen;  // rows carry a UICheckPointProgress
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::RectTransform> _tranformItem;  // one checkpoint item; its width is the step
    engine::Ref<engine::RectTransform> _content;

    // Builds the strip for the plan and the current day (a resumed run is brought up to date).
    void Setup();
    // Advances the strip after the day number rose.
    void OnNextDay();

    void SetupListDayShow();
    // The first nail day after the current day, else the last nail day; null without nail days.
    std::shared_ptr<DayEventModel> GetNextNailDay() const;
    void SetupListUIItem();
    void UpdateProgressBar();
    void MoveToNextRange();
    void MoveToCheckPointIndex(int32_t nextIndex);

    const std::vector<std::shared_ptr<DayEventModel>>& LstDayShow() const { return _lstDayShow; }
    const std::vector<engine::Ref<UICheckPointProgress>>& LstUICheckPoint() const { return _lstUICheckPoint; }
    const std::vector<int32_t>& LstEventNail() const { return _lstEventNail; }
    const std::shared_ptr<DayEventModel>& NailDay() const { return _nailDay; }
    int32_t CurrentIndex() const { return _currentIndex; }
    int32_t NextIndexMove() const { return _nextIndexMove; }

  protected:
    // The run's plan and current day, read from `_daySystem`.
    virtual const DaySystemManager::DayPlan* Plan() const;
    virtual int32_t CurrentDay() const;

  private:
    std::shared_ptr<DayEventModel> DayEventInfo(int32_t day) const;
    UICheckPointProgress* CheckPoint(int32_t index) const;
    void RefreshNailDay();

    std::vector<std::shared_ptr<DayEventModel>> _lstDayShow;
    std::vector<engine::Ref<UICheckPointProgress>> _lstUICheckPoint;
    std::vector<int32_t> _lstEventNail;
    std::shared_ptr<DayEventModel> _nailDay;
    int32_t _currentIndex = 0;
    int32_t _nextIndexMove = 0;
};

}  // namespace Vantor
