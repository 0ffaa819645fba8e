// Templates of the equipment screens ("Equipment", "HeroStat", "EquipmentItemInfo") and the shared
// equipment cell and type filter builders.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Vantor {

class UIEquipmentItem;
class UIEquipmentFilterPanel;

// Centre of the first cell of the Equipment popup's list (canvas units, centre origin, y up), with the
// list scrolled to the top.
inline constexpr engine::Vector2 kTutorialFirstItemPos{-375, -175};
// Centre of the equip button of the item-info popup.
inline constexpr engine::Vector2 kTutorialEquipButtonPos{-220, -480};

// An equipment cell of size x size centred at (x, y) of parent: rarity frame, icon, type icon, level
// label, equipped mark and enhance badge. The caller adds a button when the cell is tappable.
UIEquipmentItem* BuildEquipmentItemCell(engine::GameObject* parent, const std::string& name, float x, float y,
                                        float size, bool showEquipped, bool showNoti);
// The type filter (440 x 120 button) centred at (x, y); its bubble opens below the button. Callers
// subscribe to OnFilterChange.
UIEquipmentFilterPanel* BuildEquipmentFilterPanel(engine::GameObject* parent, float x, float y);

// The popups' builders: each builds under parent and returns the popup's root.
engine::GameObject* BuildEquipmentPopup(engine::Transform* parent);
engine::GameObject* BuildHeroStatPopup(engine::Transform* parent);
engine::GameObject* BuildEquipmentItemInfoPopup(engine::Transform* parent);

// Registers "Equipment", "HeroStat" and "EquipmentItemInfo" with the popup database.
void RegisterEquipmentTemplates();

}  // namespace Vantor
