// UIRandomSkillSurvivorPopup: "RandomSkillSurvivor", a slot-machine roll over a pool of skill buffs or
// survivors that stops on a uniformly drawn entry, grants it and shows it on its rarity background.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Battle/StatsManager.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vantor {

class IconSkillBuffDatabase;
class IconSurvivorDatabase;
class UISkillIcon;
class UISurvivorIcon;

// Opened by the stat sheet and not waited for; the battle goes on under it. Each showing rebuilds the
// icons from its pool and rolls at once; the result is granted on the battle's stat sheet when the roll
// stops. It closes only through OnCloseClick, and not while a roll runs.
class UIRandomSkillSurvivorPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::RandomSkillSurvivor;
    using Param = RandomRewardOffer;
    // The result panel's size once grown.
    static constexpr engine::Vector2 kResultSize{328, 700};

    UIRandomSkillSurvivorPopup() = default;

    // Set in the template.
    engine::Ref<UISkillIcon> _skillIcon;
    engine::Ref<UISurvivorIcon> _survivorIcon;
    engine::Ref<engine::Text> _tmpRewardName;
    engine::Ref<engine::Text> _tmpRewardDesc;
    engine::Ref<engine::RectTransform> _transformBG;  // the result panel: height 0 while rolling
    std::shared_ptr<const IconSkillBuffDatabase> _iconSkillBuffDatabase;
    std::shared_ptr<const IconSurvivorDatabase> _iconSurvivorDatabase;
    engine::Ref<engine::Image> _bgRarity;
    // Skill buffs: Common, Legendary, Mythical; survivors: Common, Rare, Epic.
    std::shared_ptr<engine::Sprite> _bgCommon;
    std::shared_ptr<engine::Sprite> _bgLegendary;
    std::shared_ptr<engine::Sprite> _bgMythical;
    engine::Ref<engine::GameObject> _parentTargetImage;  // active only during a roll
    engine::Ref<engine::Image> _targetIcon;              // the rolling icon
    engine::Vector3 _posStart{0, 0, 0};                  // local position where each rolling icon enters
    engine::Vector3 _posEnd{0, 0, 0};                    // and where it leaves
    float _startSpeed = 30;                              // icon passes per second at the first step
    float _endSpeed = 1;                                 // the speed the roll tends to
    int _numIndexSpin = 25;  // steps of a roll, the stopping one included (2 or more)

    // The pictures of the current pool, in pool order (empty entries for ids without a picture).
    engine::NotCloned<std::vector<std::shared_ptr<engine::Sprite>>> _lstIcon;
    Param _param;
    engine::NotCloned<float> _currentSpeed;

    // Takes the showing's pool and starts its roll.
    void OnShowing() override;
    // A show that arrived while the popup was up is taken here: ignored with a warning during a roll,
    // rolled anew after one. A showing with nothing to roll closes.
    void OnShown() override;
    // Hides the popup unless a roll runs.
    void OnCloseClick() override;

    // Rebuilds the pictures from the pool of `type`.
    void SetupListIconReward(RewardType type);
    // Starts a roll unless one runs or the pool is empty; nobody waits for it.
    void SpinClick();
    bool IsSpinning() const { return _isSpinning; }

    // The roll: `_numIndexSpin` steps from `_posStart` to `_posEnd` over the pool's pictures in order,
    // slowing down, the last one stopping at the holder's origin on the picture of `index`.
    engine::Task<void> AnimateIcons(int index);
    // Grants the entry at `index` and shows it: the icon punches, then the panel grows, then the texts.
    void AnimateShowReward(int index);

  private:
    // Reads the last show's argument (and clears it, so a later show is told apart).
    void TakeShow();
    engine::Task<void> Spin();
    void ShowTexts();

    engine::NotCloned<bool> _isSpinning;
};

}  // namespace Vantor
