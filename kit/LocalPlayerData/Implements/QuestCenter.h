// QuestCenter: counts reported player actions towards the quest items of every registered model.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/LocalPlayerData/Models/QuestModel.h"

namespace Tarnel {

// A callback (action, point change). Copies share the function, and a copy compares equal to its
// original, so the object given to AddCallBack is the one that removes it.
class OnQuestPointChange {
  public:
    using Fn = std::function<void(const std::string&, int32_t)>;
    OnQuestPointChange() = default;
    OnQuestPointChange(Fn fn) : fn_(fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr) {}

    void operator()(const std::string& action, int32_t pointChange) const {
        if (fn_) (*fn_)(action, pointChange);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const OnQuestPointChange& o) const { return fn_ == o.fn_; }

  private:
    std::shared_ptr<const Fn> fn_;
};

// Static members only; main thread only. The center keeps the model objects the owners register (the
// owners see every change at once); it never loads models and never touches claimed milestones.
// A changed model whose CanSaveAsModel is set is saved under its key (Version + 1), then the key's
// callbacks are called once with the report's number. Callbacks run after the pass over the models,
// so they may register or remove models and callbacks.
class QuestCenter {
  public:
    // A key registered before logs "Model {0} exist"; the new model wins. A null model is ignored.
    static void AddModel(const std::string& modelKey, std::shared_ptr<QuestModel> model);
    static void RemoveModel(const std::string& modelKey);
    // Removes every model; callbacks stay.
    static void ClearAll();
    static bool IsContainModel(const std::string& modelKey);
    static std::shared_ptr<QuestModel> GetModel(const std::string& modelKey);

    // Chained after the key's earlier callbacks.
    static void AddCallBack(const std::string& modelKey, OnQuestPointChange cb);
    // Takes the last chained copy of `cb` out of the key's chain; nothing when the key has none.
    static void RemoveCallBack(const std::string& modelKey, const OnQuestPointChange& cb);

    // Point + point, wrapping at 32 bits. Callback number: point.
    static void AddQuestPoint(const std::string& action, int32_t point);
    // Raises Point to point when it is lower. Callback number: the raise of the model's last raised item.
    static void SetQuestPoint(const std::string& action, int32_t point);
    // Raises Point to point when it is lower. Callback number: point.
    static void AddQuestBestRecord(const std::string& action, int32_t point);
    // Point becomes point while MaxStreakPoint <= 0 or Point < MaxStreakPoint. Callback number: point.
    static void AddQuestStreakPoint(const std::string& action, int32_t point);
    // Point + point, a sum outside the 32-bit range giving 2147483647. An item already at 2147483647
    // stops the whole report at once: nothing is saved or called back (earlier changes of the report
    // stay in memory).
    static void AddQuestPointHasCheckPointInput(const std::string& action, int32_t point);

    // Tests: drops every model and callback.
    static void ResetForTests();

  private:
    enum class Rule { Add, Set, BestRecord, Streak, AddChecked };
    static void Report(Rule rule, const std::string& action, int32_t point);

    static tsl::ordered_map<std::string, std::shared_ptr<QuestModel>> _dctModels;
    static tsl::ordered_map<std::string, std::vector<OnQuestPointChange>> _dctCallbacks;
};

}  // namespace Tarnel
