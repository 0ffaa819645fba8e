// UIRewardPopup: "Reward": a recycled list of rows of granted items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/VantorItemInfo.h"

namespace engine {
class GameObject;
class RecycledListView;
}  // namespace engine

namespace Vantor {

class UIRewardRow;

class UIRewardPopup : public Orvik::UIPopup {
  public:
    // The argument; only LstInfos is read.
    struct Param {
        std::string Title;
        std::string Des;
        std::vector<VantorItemInfo> LstInfos;
    };

    UIRewardPopup() = default;
    UIRewardPopup(const UIRewardPopup& o)
        : UIPopup(o),
          _scroll(o._scroll),
          _rowTemplate(o._rowTemplate),
          _param(o._param),
          _rowCount(o._rowCount) {}

    engine::Ref<engine::RecycledListView> _scroll;
    engine::Ref<UIRewardRow> _rowTemplate;  // registered with _scroll under its object's name
    bool _isInit = false;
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
