// Enumerations whose member names are text keys: popups, scenes, sounds, save keys, currencies, steps.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Popup names passed to UIManager; None names no popup.
#define VANTOR_MEMBERS_VantorPopupName(X) \
    X(None, 0)                            \
    X(Adventure, 1)                       \
    X(Battle, 2)                          \
    X(BattleDefeat, 3)                    \
    X(Equipment, 4)                       \
    X(EquipmentItemInfo, 5)               \
    X(EquipmentMerge, 6)                  \
    X(MessageBox, 7)                      \
    X(Talent, 8)                          \
    X(LuckyWheel, 9)                      \
    X(SkillSelect, 10)                    \
    X(Recruit, 11)                        \
    X(BattleWin, 12)                      \
    X(Reward, 13)                         \
    X(RandomSkillSurvivor, 14)            \
    X(MilestoneReward, 15)                \
    X(RecruitCPI, 16)                     \
    X(SkillSelectCPI, 17)                 \
    X(SelectTowerCPI, 18)                 \
    X(BattleSetting, 19)                  \
    X(HeroStat, 20)
// These lists tie a spelled name to a fixed number, and the spelling matters as much as the number
// because the names serve as text keys. That is why members such as scene_main or Equip_TapMenu
// keep the exact case of their key, and why renaming one changes the text looked up. In the popup,
// scene, sound and save-key lists zero is None, but a zero VantorCurrencyName is Gold and a zero
// TutorialStepKey is Equip_TapMenu, so zero cannot mean "unset" there. Numbers are explicit and
// may have gaps: character_run1 is 48 and character_run2 is 50, so a loop over SFXName values must
// allow for holes.
VANTOR_ENUM(VantorPopupName, int32_t, VANTOR_MEMBERS_VantorPopupName)

// Scene names that are loaded.
#define VANTOR_MEMBERS_VantorSceneName(X) \
    X(None, 0)                            \
    X(scene_main, 1)                      \
    X(scene_battle, 2)
VANTOR_ENUM(VantorSceneName, int32_t, VANTOR_MEMBERS_VantorSceneName)

// Sound and music entries of the audio database; 49 is not used.
#define VANTOR_MEMBERS_SFXName(X)  \
    X(None, 0)                     \
    X(sfx_mortar_hit, 1)           \
    X(sfx_lightningtower_shoot, 2) \
    X(sfx_firetower_shoot, 3)      \
    X(enemy_growl, 4)              \
    X(enemy_die, 5)                \
    X(explode, 6)                  \
    X(sfx_tap_general, 7)          \
    X(Win, 8)                      \
    X(open_chest_x1, 9)            \
    X(Lose, 10)                    \
    X(sfx_gun_reload, 11)          \
    X(sfx_mortartower_shoot, 12)   \
    X(sfx_icetower_shoot, 13)      \
    X(sfx_iceball_hit, 14)         \
    X(sfx_tower_upgrade, 15)       \
    X(sfx_gun_shoot, 16)           \
    X(sfx_bullet_hit, 17)          \
    X(button, 18)                  \
    X(sfx_tap_tab, 19)             \
    X(sfx_reward, 20)              \
    X(sfx_victory, 21)             \
    X(sfx_lose, 22)                \
    X(sfx_fortune, 23)             \
    X(sfx_badluck, 24)             \
    X(sfx_bigfortune_roll, 25)     \
    X(sfx_battle_start, 26)        \
    X(sfx_battle_end, 27)          \
    X(sfx_gold_gain, 28)           \
    X(sfx_choice_appear, 29)       \
    X(sfx_spin_appear, 30)         \
    X(sfx_spin_start, 31)          \
    X(sfx_spin_loop, 32)           \
    X(sfx_spin_end, 33)            \
    X(sfx_wheel_appear, 34)        \
    X(sfx_wheel_start, 35)         \
    X(sfx_wheel_loop, 36)          \
    X(sfx_wheel_end, 37)           \
    X(sfx_enhance, 38)             \
    X(sfx_shelter_upgrade, 39)     \
    X(sfx_bunker_upgrade, 40)      \
    X(bg_menu, 41)                 \
    X(bg_idle_chapter1, 42)        \
    X(bg_battle_chapter1, 43)      \
    X(bg_idle_chapter2, 44)        \
    X(bg_battle_chapter2, 45)      \
    X(bg_idle_chapter3, 46)        \
    X(bg_battle_chapter3, 47)      \
    X(character_run1, 48)          \
    X(character_run2, 50)          \
    X(character_walk1, 51)         \
    X(character_walk2, 52)         \
    X(sfx_spin, 53)                \
    X(sfx_pistol_shoot, 54)        \
    X(sfx_small_explode, 55)       \
    X(sfx_flame_roar, 56)          \
    X(sfx_cyclone_whoosh, 57)
VANTOR_ENUM(SFXName, int32_t, VANTOR_MEMBERS_SFXName)

// Save keys of the player stores; None is no key.
#define VANTOR_MEMBERS_ModelKey(X) \
    X(None, 0)                     \
    X(EquipInven, 1)               \
    X(Equipment, 2)                \
    X(Talent, 3)                   \
    X(Energy, 4)                   \
    X(MilestoneReward, 5)          \
    X(Profile, 6)                  \
    X(SaveData, 7)                 \
    X(Tutorial, 8)
VANTOR_ENUM(ModelKey, int32_t, VANTOR_MEMBERS_ModelKey)

// Currency names in the currency store and their icon names.
#define VANTOR_MEMBERS_VantorCurrencyName(X) \
    X(Gold, 0)                               \
    X(Gem, 1)                                \
    X(EnhanceMat, 2)
VANTOR_ENUM(VantorCurrencyName, int32_t, VANTOR_MEMBERS_VantorCurrencyName)

// Ids of the tutorial step chains.
#define VANTOR_MEMBERS_TutorialStepKey(X) \
    X(Equip_TapMenu, 0)                   \
    X(Equip_TapItem, 1)                   \
    X(Equip_TapEquip, 2)
VANTOR_ENUM(TutorialStepKey, int32_t, VANTOR_MEMBERS_TutorialStepKey)

}  // namespace Vantor
