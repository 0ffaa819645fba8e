// UIRewardPopup: the reward grid: rows of granted items in a recycled list.
#include "game/UI/Reward/UIRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RecycledListView.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/UI/Reward/UIRewardRow.h"
#include "game/UI/RowGrid.h"

namespace Vantor {

// Registers the row template and the binder with the list once, then turns the argument's item
// count into a row count at each showing. The list calls back through the binder into
// GetItemByIndex, which links the row to this popup and lets it fetch its own items through
// GetInfoByIndex. Both _param and _rowCount must be set before RowGrid::Show, because binding a
// row reads them.
void UIRewardPopup::OnShowing() {
    auto* scroll = _scroll.Get();
    if (!_isInit && scroll) {
        _isInit = true;
        auto* row = _rowTemplate.Get();
        if (row) row->_uiPopup = this;
        // The binder stays in the list after this call returns, so it holds a Ref and checks it at
        // each bind.
        engine::Ref<UIRewardPopup> self(this);
        RowGrid::Init(*scroll, row ? row->gameObject() : nullptr, [self](int index, engine::GameObject* r) {
            if (auto* p = self.Get()) p->GetItemByIndex(p->_scroll.Get(), index, r);
        });
    }
    UIPopup::OnShowing();
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_reward");
    const auto* p = ParameterAs<Param>();
    // Without an argument the list is emptied, so items of an earlier showing do not come back.
    _param = p ? *p : Param{};
    const int perRow = _rowTemplate ? _rowTemplate->ItemCount() : 0;
    if (perRow <= 0) {
        engine::Debug::LogError("UIRewardPopup: the row template has no item cells");
        _rowCount = 0;
    } else {
        const int total = TotalInfoCount();
        // 7 items in rows of 3 give 2 full rows and 1 partial row, so 3.
        _rowCount = RowGrid::RowCount(total, perRow);
    }
    if (scroll) RowGrid::Show(*scroll, _rowCount);
}

std::optional<VantorItemInfo> UIRewardPopup::GetInfoByIndex(int index) const {
    if (index < 0 || index >= TotalInfoCount()) return std::nullopt;
    return _param.LstInfos[static_cast<size_t>(index)];
}

UIRewardRow* UIRewardPopup::GetItemByIndex(engine::RecycledListView*, int rowIndex, engine::GameObject* row) {
    if (rowIndex < 0 || rowIndex >= _rowCount || !row) return nullptr;
    auto* r = row->GetComponent<UIRewardRow>();
    if (!r) return nullptr;
    // Must come before Setup, which reads its items through this link.
    r->_uiPopup = this;
    r->Setup(rowIndex);
    return r;
}

}  // namespace Vantor
