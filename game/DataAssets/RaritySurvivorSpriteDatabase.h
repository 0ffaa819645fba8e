// Survivor rarity frames by rarity (a data asset).
#pragma once

#include "game/DataAssets/IconDatabase.h"
#include "game/Enums/BattleEnums.h"

namespace Vantor {

class RaritySurvivorSpriteModel {
  public:
    using Key = SurvivorRarity;
    static constexpr const char* KeyField = "Rarity";
    static constexpr const char* PictureField = "Sprite";
    std::shared_ptr<engine::Sprite> Sprite;
    SurvivorRarity Rarity{};

    Key GetKey() const { return Rarity; }
    Key& KeyOf() { return Rarity; }
    std::shared_ptr<engine::Sprite>& PictureOf() { return Sprite; }
};

class RaritySurvivorSpriteDatabase : public IconDatabase<RaritySurvivorSpriteModel> {
  public:
    // The picture of the first entry of `key`, or null.
    std::shared_ptr<engine::Sprite> GetSprite(SurvivorRarity key) const {
        const auto* e = FindEntry(key);
        return e ? e->Sprite : nullptr;
    }
};

}  // namespace Vantor
