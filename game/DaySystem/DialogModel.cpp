// Building a dialog line from its table row.
#include "game/DaySystem/DialogModel.h"

#include "engine/platform/Log.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigManager.h"

namespace Vantor {

// Builds one dialog line in a single pass: the dialog table supplies text, type and button labels,
// and the caller supplies day, luck and stat lists. Whatever the table can't give falls back to
// the defaults in the header, so construction still yields a line that can be shown.
DialogModel::DialogModel(std::string dialogId, int32_t day, Vantor::LuckType luckType,
                         std::shared_ptr<EventStatRewardList> lstOption,
                         std::shared_ptr<EventStatRewardList> lstReward,
                         const std::vector<engine::FormatArg>& args)
    : DialogId(std::move(dialogId)), Day(day), LuckType(luckType) {
    const ConfigDialog* table = ConfigManager::Dialog();
    // Searches with the member, because the parameter was moved from in the initializer list.
    const ConfigDialogRecord* row = table == nullptr ? nullptr : table->GetById(DialogId);
    if (row != nullptr) {
        try {
            Content = engine::FormatArgs(row->Content, args);
        } catch (const engine::FormatException& e) {
            engine::Debug::LogError("Dialog " + DialogId + " does not format: " + e.what());
            Content = row->Content;
        }
        // Outside the try, so a row whose text fails to format still sets its type and buttons.
        DialogType = row->Type;
        AcceptText = row->AcceptText;
        DeclineText = row->DeclineText;
    } else {
        Content = "Not found record dialog id: " + DialogId;
    }
    if (lstOption) StatOptionsShow = std::move(lstOption);
    if (lstReward) StatRewardsShow = std::move(lstReward);
}

}  // namespace Vantor
