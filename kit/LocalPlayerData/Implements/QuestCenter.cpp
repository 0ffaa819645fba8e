// The quest center: registration and the one pass shared by the five reports.
#include "kit/LocalPlayerData/Implements/QuestCenter.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "framework/Utils/DateUtils.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace Tarnel {

// Matches a reported action against the quest items of the registered models and applies one of
// five counting rules. The public report methods differ in the rule they pass to Report, which
// first changes items and gathers the affected models, then saves and calls back. Models and
// callbacks sit in separate static maps under the same keys, so a callback can be added before its
// model and outlives the model's removal.
tsl::ordered_map<std::string, std::shared_ptr<QuestModel>> QuestCenter::_dctModels;
tsl::ordered_map<std::string, std::vector<OnQuestPointChange>> QuestCenter::_dctCallbacks;

void QuestCenter::AddModel(const std::string& modelKey, std::shared_ptr<QuestModel> model) {
    if (!model) return;
    if (_dctModels.contains(modelKey)) engine::Debug::LogError(engine::Format("Model {0} exist", modelKey));
    _dctModels.insert_or_assign(modelKey, std::move(model));
}

void QuestCenter::RemoveModel(const std::string& modelKey) {
    _dctModels.erase(modelKey);
}

void QuestCenter::ClearAll() {
    _dctModels.clear();
}

bool QuestCenter::IsContainModel(const std::string& modelKey) {
    return _dctModels.contains(modelKey);
}

std::shared_ptr<QuestModel> QuestCenter::GetModel(const std::string& modelKey) {
    auto it = _dctModels.find(modelKey);
    return it == _dctModels.end() ? nullptr : it->second;
}

void QuestCenter::AddCallBack(const std::string& modelKey, OnQuestPointChange cb) {
    if (!cb) return;
    _dctCallbacks[modelKey].push_back(std::move(cb));
}

void QuestCenter::RemoveCallBack(const std::string& modelKey, const OnQuestPointChange& cb) {
    auto it = _dctCallbacks.find(modelKey);
    if (it == _dctCallbacks.end()) return;
    auto& chain = it.value();
    auto last = std::find(chain.rbegin(), chain.rend(), cb);
    // base() of a reverse iterator points one past its element, hence the std::next: taking A out
    // of A, B, A erases the last A and leaves A, B.
    if (last != chain.rend()) chain.erase(std::next(last).base());
}

void QuestCenter::AddQuestPoint(const std::string& action, int32_t point) {
    Report(Rule::Add, action, point);
}
void QuestCenter::SetQuestPoint(const std::string& action, int32_t point) {
    Report(Rule::Set, action, point);
}
void QuestCenter::AddQuestBestRecord(const std::string& action, int32_t point) {
    Report(Rule::BestRecord, action, point);
}
void QuestCenter::AddQuestStreakPoint(const std::string& action, int32_t point) {
    Report(Rule::Streak, action, point);
}
void QuestCenter::AddQuestPointHasCheckPointInput(const std::string& action, int32_t point) {
    Report(Rule::AddChecked, action, point);
}

void QuestCenter::Report(Rule rule, const std::string& action, int32_t point) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    const int64_t now = Orvik::DateUtils::UtcSecondNow();
    struct Changed {
        std::string key;
        std::shared_ptr<QuestModel> model;
        int32_t number;
    };
    std::vector<Changed> changed;
    for (auto& [key, model] : _dctModels) {
        Changed* entry = nullptr;
        for (auto it = model->DctItems.begin(); it != model->DctItems.end(); ++it) {
            QuestItem& item = it.value();
            if (item.Action != action || !item.IsOpen(now)) continue;
            int32_t number = point;
            bool change = false;
            switch (rule) {
                case Rule::Add:
                    // The wrap is the rule: written in unsigned arithmetic.
                    item.Point = static_cast<int32_t>(static_cast<uint32_t>(item.Point) +
                                                      static_cast<uint32_t>(point));
                    change = true;
                    break;
                case Rule::Set:
                    if (item.Point < point) {
                        // Point 3 with a report of 10 gives the number 7. The difference is taken
                        // in 64 bits and clamped because going from -2000000000 to 2000000000 is a
                        // raise of 4000000000, beyond int32_t.
                        number = static_cast<int32_t>(std::clamp(int64_t{point} - item.Point, kMin, kMax));
                        item.Point = point;
                        change = true;
                    }
                    break;
                case Rule::BestRecord:
                    if (item.Point < point) {
                        item.Point = point;
                        change = true;
                    }
                    break;
                case Rule::Streak:
                    // The limit decides whether to write and does not cap the value: with a limit
                    // of 5 and Point 4, a report of 9 stores 9 and later reports are ignored,
                    // while a report of 1 stores 1.
                    if (item.MaxStreakPoint <= 0 || item.Point < item.MaxStreakPoint) {
                        item.Point = point;
                        change = true;
                    }
                    break;
                case Rule::AddChecked: {
                    if (item.Point == kMax) return;
                    // Summed in 64 bits so that an overflow can be seen: 2147483640 + 10 is stored
                    // as 2147483647, and the next such report that meets this item while it is
                    // open takes the early return.
                    const int64_t sum = int64_t{item.Point} + point;
                    item.Point =
                        sum > kMax || sum < kMin ? static_cast<int32_t>(kMax) : static_cast<int32_t>(sum);
                    change = true;
                    break;
                }
            }
            if (!change) continue;
            item.UpdateTime = now;
            if (!entry) {
                changed.push_back({key, model, number});
                // The pointer stays valid while it is used: a model is appended at most once, and
                // entry starts at null again for the next model.
                entry = &changed.back();
            }
            // The last changed item wins: a Set report of 10 on items at 3 and 8 leaves 2, neither
            // 7 nor the sum 9.
            entry->number = number;
        }
    }
    for (const Changed& c : changed) {
        if (c.model->CanSaveAsModel) LocalPlayerData::UpdatePlayerData(c.key, *c.model, nullptr);
        auto it = _dctCallbacks.find(c.key);
        if (it == _dctCallbacks.end()) continue;
        // Copied because a callback may add or remove callbacks for this key; one added now waits
        // for a later report, and one removed now is still called in this round.
        const std::vector<OnQuestPointChange> chain = it->second;
        for (const OnQuestPointChange& cb : chain) cb(action, c.number);
    }
}

void QuestCenter::ResetForTests() {
    _dctModels.clear();
    _dctCallbacks.clear();
}

}  // namespace Tarnel
