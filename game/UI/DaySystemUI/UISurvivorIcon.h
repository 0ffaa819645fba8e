// UISurvivorIcon: a survivor's icon on the background of its rarity.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
}

namespace Vantor {

class IconSurvivorDatabase;

// The picture of `rarity` among the three (Common, Rare, Epic); null for any other rarity, which leaves a
// background as it was.
std::shared_ptr<engine::Sprite> SurvivorRarityBackground(SurvivorRarity rarity,
                                                         const std::shared_ptr<engine::Sprite>& common,
                                                         const std::shared_ptr<engine::Sprite>& rare,
                                                         const std::shared_ptr<engine::Sprite>& epic);

class UISurvivorIcon : public engine::Behaviour {
  public:
    UISurvivorIcon() = default;
    UISurvivorIcon(const UISurvivorIcon&) = default;

    std::shared_ptr<const IconSurvivorDatabase> _iconDatabase;  // shared data asset
    engine::Ref<engine::Image> _iconSurvivor;
    engine::Ref<engine::Image> _background;        // may be left empty
    std::shared_ptr<engine::Sprite> _bgCommon;     // Common
    std::shared_ptr<engine::Sprite> _bgLegendary;  // Rare
    std::shared_ptr<engine::Sprite> _bgMythical;   // Epic

    // The icon of `id` (hidden when the database has none) and, with a background, the background of
    // the survivor's rarity; an id without a ConfigSurvivor row keeps the background.
    void Setup(SurvivorId id);
};

}  // namespace Vantor
