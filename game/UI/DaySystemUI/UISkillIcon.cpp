// UISkillIcon: a skill buff's icon on the background of its rarity.
#include "game/UI/DaySystemUI/UISkillIcon.h"

#include "engine/ui/Image.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigManager.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"

namespace Vantor {

// Draws a skill buff as an icon over a background picked by rarity. Both Setup overloads set the
// icon first and the background second; they differ only in whether the rarity comes from the
// config table or from a record the caller already holds. The two free functions split choosing a
// picture from applying it, and a null from the first makes the second do nothing, so an unhandled
// rarity keeps the present background.
std::shared_ptr<engine::Sprite> SkillRarityBackground(EventBuffRarity rarity,
                                                      const std::shared_ptr<engine::Sprite>& common,
                                                      const std::shared_ptr<engine::Sprite>& legendary,
                                                      const std::shared_ptr<engine::Sprite>& mythical) {
    switch (rarity) {
        case EventBuffRarity::Common:
            return common;
        case EventBuffRarity::Legendary:
            return legendary;
        case EventBuffRarity::Mythical:
            return mythical;
        default:
            return nullptr;
    }
}

void ApplySkillRarityBackground(engine::Image* image, const std::shared_ptr<engine::Sprite>& picture) {
    if (image && picture) image->SetSprite(picture);
}

void UISkillIcon::Setup(EventBuffId id) {
    SetIcon(id);
    if (!_background) return;
    const ConfigEventSkillBuff* table = ConfigManager::EventSkillBuff();
    // Without a table or a row the icon is already set and the background keeps its present
    // sprite.
    if (const ConfigEventSkillBuffRecord* record = table ? table->GetById(id) : nullptr)
        SetBackground(record->Rarity);
}

void UISkillIcon::Setup(const ConfigEventSkillBuffRecord& record) {
    SetIcon(record.Id);
    if (_background) SetBackground(record.Rarity);
}

void UISkillIcon::SetIcon(EventBuffId id) {
    engine::Image* icon = _iconSkillBuff.Get();
    if (!icon) return;
    std::shared_ptr<engine::Sprite> picture = _iconDatabase ? _iconDatabase->GetIcon(id) : nullptr;
    // Without a picture only the background shows.
    icon->SetEnabled(picture != nullptr);
    // The move comes last because the enabled test above still reads the pointer.
    icon->SetSprite(std::move(picture));
}

void UISkillIcon::SetBackground(EventBuffRarity rarity) {
    ApplySkillRarityBackground(_background.Get(),
                               SkillRarityBackground(rarity, _bgCommon, _bgLegendary, _bgMythical));
}

}  // namespace Vantor
