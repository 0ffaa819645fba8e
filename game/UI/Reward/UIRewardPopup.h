// UIRewardPopup: "Reward": a recycled list of rows of granted items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/VantorItemInfo.h"

namespace engine {
class GameObject;
class RecycledListView;
}  // namespace engine

namespace Vantor {

class UIRewardRow;

class UIRewardPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::Reward;

    // The argument; only LstInfos is read.
    struct Param {
        std::string Title;
        std::string Des;
        std::vector<VantorItemInfo> LstInfos;
    };

    UIRewardPopup() = default;

    engine::Ref<engine::RecycledListView> _scroll;
    engine::Ref<UIRewardRow> _rowTemplate;  // registered with _scroll under its object's name
    engine::NotCloned<bool> _isInit;        // the row template is registered with this popup's own list
    Param _param;
    int _rowCount = 0;

    void OnShowing() override;
    int TotalInfoCount() const { return static_cast<int>(_param.LstInfos.size()); }
    std::optional<VantorItemInfo> GetInfoByIndex(int index) const;
    // Row provider of the list: fills `row` (taken from the list by the template's name) for
    // rowIndex; null outside 0 .. _rowCount - 1 or for a row without UIRewardRow.
    UIRewardRow* GetItemByIndex(engine::RecycledListView* scroll, int rowIndex, engine::GameObject* row);
};

}  // namespace Vantor
