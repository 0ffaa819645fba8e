// The milestone store.
#include "game/PlayerData/Player/PlayerMilestoneReward.h"

#include "engine/platform/Log.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

namespace {

// Tracks two points in the chapter plan, the best one reached and the last one claimed, and
// derives from them the chapter to play, the next milestone and what may be claimed. Update moves
// the first point; Claim tests a milestone against both, moves the second, saves, and only then
// grants the rewards. Behind is the strict order they share: (1, 60) is behind (2, 1), while equal
// points are not behind each other.
bool Behind(int32_t c, int32_t d, int32_t C, int32_t D) {
    return c < C || (c == C && d < D);
}

// The last day of the chapter's plan, or none.
std::optional<int32_t> LastDay(int32_t chapter) {
    const ConfigChapterDay* table = ConfigManager::ChapterDay();
    const auto* rows = table ? table->GetListDays(chapter) : nullptr;
    // Taking the last row's DayMax relies on the table listing a chapter's days in ascending
    // order.
    if (!rows || rows->empty()) return std::nullopt;
    return rows->back()->DayMax;
}

}  // namespace

int32_t PlayerMilestoneReward::GetAdventureChapter() const {
    if (!_model || _model->Chapter == 0) return 1;
    const std::optional<int32_t> last = LastDay(_model->Chapter);
    // The next chapter must have a day plan too, so finishing the final chapter keeps returning
    // that chapter.
    if (last && _model->Day >= *last && LastDay(_model->Chapter + 1)) return _model->Chapter + 1;
    return _model->Chapter;
}

int32_t PlayerMilestoneReward::GetAdventureDayOfChapter(int32_t chapter) const {
    // With (3, 12) recorded, chapter 4 gives 0, chapter 3 gives 12 and chapter 2 gives the last
    // day of its plan.
    if (!_model || _model->Chapter < chapter) return 0;
    if (_model->Chapter == chapter) return _model->Day;
    return LastDay(chapter).value_or(0);
}

const ConfigMilestoneRewardRecord* PlayerMilestoneReward::GetCurMilestoneReward() const {
    const ConfigMilestoneReward* table = ConfigManager::MilestoneReward();
    if (!table || table->Records().empty()) return nullptr;
    if (!_model || _model->ClaimedChapter == 0) return &table->Records().front();
    const ConfigMilestoneRewardRecord* claimed =
        table->GetByChapterAndDay(_model->ClaimedChapter, _model->ClaimedDay);
    if (!claimed) {
        engine::Debug::LogError("GetCurMilestoneReward: no milestone " +
                                std::to_string(_model->ClaimedChapter) + "_" +
                                std::to_string(_model->ClaimedDay));
        return nullptr;
    }
    // Index is the row's place in the table, so the milestones must be listed in the order they
    // are claimed.
    const ConfigMilestoneRewardRecord* next = table->GetByIndex(claimed->Index + 1);
    return next ? next : claimed;
}

void PlayerMilestoneReward::Update(int32_t chapter, int32_t day) {
    // With (2, 10) recorded, (2, 9) is dropped and (3, 1) is stored although its day is lower. An
    // equal point passes and is saved again.
    if (!_model || Behind(chapter, day, _model->Chapter, _model->Day)) return;
    _model->Chapter = chapter;
    _model->Day = day;
    Save();
}

bool PlayerMilestoneReward::IsClaimed(int32_t chapter, int32_t day) const {
    if (!_model) return false;
    // One stored point covers all earlier ones: after a claim of (2, 5), both (1, 30) and (2, 3)
    // count as claimed.
    return chapter < _model->ClaimedChapter ||
           (chapter == _model->ClaimedChapter && day <= _model->ClaimedDay);
}

bool PlayerMilestoneReward::IsCanClaim(int32_t chapter, int32_t day) const {
    if (!_model) return false;
    return !Behind(_model->Chapter, _model->Day, chapter, day) && !IsClaimed(chapter, day);
}

void PlayerMilestoneReward::Claim(int32_t chapter, int32_t day) {
    if (!IsCanClaim(chapter, day)) return;
    const ConfigMilestoneReward* table = ConfigManager::MilestoneReward();
    const ConfigMilestoneRewardRecord* row = table ? table->GetByChapterAndDay(chapter, day) : nullptr;
    // The row and the manager are both checked before anything is recorded; otherwise a claim
    // could be used up without a grant.
    if (!row) return;
    PlayerDataManager* manager = PlayerDataManager::GetReady();
    if (!manager) {
        engine::Debug::LogError("Claim before the player data is set up");
        return;
    }
    // Recorded first: a grant that fails half-way can never be claimed again.
    _model->ClaimedChapter = chapter;
    _model->ClaimedDay = day;
    Save();
    const std::vector<VantorItemInfo> granted =
        manager->AddListItem(row->Rewards, SourceReason::MilestoneReward);
    // Calling an unset std::function throws, hence the test. The popup gets the list AddListItem
    // returned, not the row's own rewards.
    if (ShowRewardPopup) ShowRewardPopup(granted);
}

}  // namespace Vantor
