// UISurvivorIcon: a survivor's icon on the background of its rarity.
#include "game/UI/DaySystemUI/UISurvivorIcon.h"

#include "engine/ui/Image.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/DataAssets/IconSurvivorDatabase.h"
#include "game/UI/DaySystemUI/UISkillIcon.h"

namespace Vantor {

// Draws a survivor as an icon over a background picked by rarity. Setup handles the two images
// independently, so a missing icon image does not stop the background. The rarity comes from the
// survivor table and is turned into a sprite here, then applied with the helper shared with the
// skill icon, which ignores a null picture.
std::shared_ptr<engine::Sprite> SurvivorRarityBackground(SurvivorRarity rarity,
                                                         const std::shared_ptr<engine::Sprite>& common,
                                                         const std::shared_ptr<engine::Sprite>& rare,
                                                         const std::shared_ptr<engine::Sprite>& epic) {
    switch (rarity) {
        case SurvivorRarity::Common:
            return common;
        case SurvivorRarity::Rare:
            return rare;
        case SurvivorRarity::Epic:
            return epic;
        default:
            return nullptr;
    }
}

void UISurvivorIcon::Setup(SurvivorId id) {
    if (engine::Image* icon = _iconSurvivor.Get()) {
        std::shared_ptr<engine::Sprite> picture = _iconDatabase ? _iconDatabase->GetIcon(id) : nullptr;
        // Without a picture only the background shows.
        icon->SetEnabled(picture != nullptr);
        icon->SetSprite(std::move(picture));
    }
    if (!_background) return;
    const ConfigSurvivor* table = ConfigManager::Survivor();
    // The sprite fields carry the skill rarities' names but are passed by position: a Rare
    // survivor gets _bgLegendary and an Epic one _bgMythical.
    if (const ConfigSurvivorRecord* record = table ? table->GetById(id) : nullptr)
        ApplySkillRarityBackground(_background.Get(), SurvivorRarityBackground(record->Rarity, _bgCommon,
                                                                               _bgLegendary, _bgMythical));
}

}  // namespace Vantor
