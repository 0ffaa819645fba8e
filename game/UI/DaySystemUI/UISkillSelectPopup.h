// UISkillSelectPopup: "SkillSelect", the level-up choice of one skill buff among up to three cards;
// UISkillSelectItem: one card.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Battle/StatsManager.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

class UISkillIcon;
class UISkillSelectPopup;

// A card: the buff's icon, name and description on the background of its rarity. The card's object
// carries a canvas group (faded when another card is chosen) and its button runs OnSelectClick.
class UISkillSelectItem : public engine::Behaviour {
  public:
    UISkillSelectItem() = default;
    UISkillSelectItem(const UISkillSelectItem&) = default;

    engine::Ref<UISkillSelectPopup> _popup;
    engine::Ref<UISkillIcon> _skillIcon;
    engine::Ref<engine::Text> _tmpSkillName;
    engine::Ref<engine::Text> _tmpSkillDesc;
    engine::Ref<engine::Image> _bgRarity;
    std::shared_ptr<engine::Sprite> _bgCommon;
    std::shared_ptr<engine::Sprite> _bgLegendary;
    std::shared_ptr<engine::Sprite> _bgMythical;
    EventBuffId _skillId{};

    // Fills the card from the buff's row; an id without a row logs an error and shows its name only.
    void Setup(EventBuffId id);
    // Grants the card's buff on the battle's stat sheet, then starts the choice animation. Ignored
    // once the showing's choice is taken or the popup is not on screen.
    void OnSelectClick();
};

class UISkillSelectPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::SkillSelect;
    // The offered buffs in card order (filled by the stat sheet).
    using Param = SkillSelectOffer;

    UISkillSelectPopup() = default;

    std::vector<engine::Ref<UISkillSelectItem>> _lstUISkill;
    Param _param;

    void OnShowing() override;
    // An empty offer has nothing to choose: the popup closes once shown.
    void OnShown() override;
    // Fills every card by position and pops them in; a card without an offer is hidden, offers past
    // the last card log an error.
    void Setup();
    // The chosen card grows and then closes the popup; the others fade out. One choice per showing.
    void SelectSkill(EventBuffId id);
    // Whether this showing still takes a choice.
    bool TakesChoice() const;

  private:
    engine::NotCloned<bool> _choiceTaken;
};

}  // namespace Vantor
