// The equipment type filter: a button showing the current choice and a bubble with one button per type.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/Base/CallbackList.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
}
namespace Orvik {
class ZunToggle;
}
namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

class UIEquipmentFilterPanel : public engine::Behaviour {
  public:
    UIEquipmentFilterPanel() = default;
    UIEquipmentFilterPanel(const UIEquipmentFilterPanel&) = default;

    engine::Ref<Orvik::ZunToggle> _ztgCurAll;   // the all-types look
    engine::Ref<Orvik::ZunToggle> _ztgCurIcon;  // the single-type look (same group)
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<Tarnel::ListItemGenerator> _uiLst;
    engine::Ref<engine::GameObject> _transBubble;
    Orvik::CallbackList OnFilterChange;  // raised after every choice
    EquipmentType _curType = EquipmentType::None;

    // Makes the six type rows (Helmet .. Shoes), then Select(None).
    void Awake() override;

    // None means all types. Raises OnFilterChange and closes the bubble.
    void Select(EquipmentType t);
    void Show();
    void Hide();
    void OnBtnAllClick();
    EquipmentType CurType() const { return _curType; }
};

}  // namespace Vantor
