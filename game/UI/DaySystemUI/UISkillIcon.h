// UISkillIcon: a skill buff's icon on the background of its rarity.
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

class IconSkillBuffDatabase;
struct ConfigEventSkillBuffRecord;

// The picture of `rarity` among the three (Common, Legendary, Mythical); null for any other rarity,
// which leaves a background as it was.
std::shared_ptr<engine::Sprite> SkillRarityBackground(EventBuffRarity rarity,
                                                      const std::shared_ptr<engine::Sprite>& common,
                                                      const std::shared_ptr<engine::Sprite>& legendary,
                                                      const std::shared_ptr<engine::Sprite>& mythical);
// Puts `picture` on `image` when both are there; a null picture keeps the image's own.
void ApplySkillRarityBackground(engine::Image* image, const std::shared_ptr<engine::Sprite>& picture);

class UISkillIcon : public engine::Behaviour {
  public:
    UISkillIcon() = default;
    UISkillIcon(const UISkillIcon&) = default;

    std::shared_ptr<const IconSkillBuffDatabase> _iconDatabase;  // shared data asset
    engine::Ref<engine::Image> _iconSkillBuff;
    engine::Ref<engine::Image> _background;  // may be left empty
    std::shared_ptr<engine::Sprite> _bgCommon;
    std::shared_ptr<engine::Sprite> _bgLegendary;
    std::shared_ptr<engine::Sprite> _bgMythical;

    // The icon of `id` (hidden when the database has none) and, with a background, the background
    // of its rarity; the rarity is looked up only when there is a background to set.
    void Setup(EventBuffId id);
    void Setup(const ConfigEventSkillBuffRecord& record);

  private:
    void SetIcon(EventBuffId id);
    void SetBackground(EventBuffRarity rarity);
};

}  // namespace Vantor
