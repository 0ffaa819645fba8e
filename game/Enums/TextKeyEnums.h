// Enumerations whose member names are text keys: popups, scenes, sounds, save keys, currencies, steps.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Popup names passed to UIManager; None names no popup.
enum class VantorPopupName : int32_t {
    None = 0,
    Adventure = 1,
    Battle = 2,
    BattleDefeat = 3,
    Equipment = 4,
    EquipmentItemInfo = 5,
    EquipmentMerge = 6,
    MessageBox = 7,
    Talent = 8,
    LuckyWheel = 9,
    SkillSelect = 10,
    Recruit = 11,
    BattleWin = 12,
    Reward = 13,
    RandomSkillSurvivor = 14,
    MilestoneReward = 15,
    RecruitCPI = 16,
    SkillSelectCPI = 17,
    SelectTowerCPI = 18,
    BattleSetting = 19,
    HeroStat = 20,
};
VANTOR_ENUM_NAMES(
    VantorPopupName, {VantorPopupName::None, "None"}, {VantorPopupName::Adventure, "Adventure"},
    {VantorPopupName::Battle, "Battle"}, {VantorPopupName::BattleDefeat, "BattleDefeat"},
    {VantorPopupName::Equipment, "Equipment"}, {VantorPopupName::EquipmentItemInfo, "EquipmentItemInfo"},
    {VantorPopupName::EquipmentMerge, "EquipmentMerge"}, {VantorPopupName::MessageBox, "MessageBox"},
    {VantorPopupName::Talent, "Talent"}, {VantorPopupName::LuckyWheel, "LuckyWheel"},
    {VantorPopupName::SkillSelect, "SkillSelect"}, {VantorPopupName::Recruit, "Recruit"},
    {VantorPopupName::BattleWin, "BattleWin"}, {VantorPopupName::Reward, "Reward"},
    {VantorPopupName::RandomSkillSurvivor, "RandomSkillSurvivor"},
    {VantorPopupName::MilestoneReward, "MilestoneReward"}, {VantorPopupName::RecruitCPI, "RecruitCPI"},
    {VantorPopupName::SkillSelectCPI, "SkillSelectCPI"}, {VantorPopupName::SelectTowerCPI, "SelectTowerCPI"},
    {VantorPopupName::BattleSetting, "BattleSetting"}, {VantorPopupName::HeroStat, "HeroStat"})

// Scene names that are loaded.
enum class VantorSceneName : int32_t {
    None = 0,
    scene_main = 1,
    scene_battle = 2,
};
VANTOR_ENUM_NAMES(VantorSceneName, {VantorSceneName::None, "None"},
                  {VantorSceneName::scene_main, "scene_main"},
                  {VantorSceneName::scene_battle, "scene_battle"})

// Sound and music entries of the audio database; 49 is not used.
enum class SFXName : int32_t {
    None = 0,
    sfx_mortar_hit = 1,
    sfx_lightningtower_shoot = 2,
    sfx_firetower_shoot = 3,
    enemy_growl = 4,
    enemy_die = 5,
    explode = 6,
    sfx_tap_general = 7,
    Win = 8,
    open_chest_x1 = 9,
    Lose = 10,
    sfx_gun_reload = 11,
    sfx_mortartower_shoot = 12,
    sfx_icetower_shoot = 13,
    sfx_iceball_hit = 14,
    sfx_tower_upgrade = 15,
    sfx_gun_shoot = 16,
    sfx_bullet_hit = 17,
    button = 18,
    sfx_tap_tab = 19,
    sfx_reward = 20,
    sfx_victory = 21,
    sfx_lose = 22,
    sfx_fortune = 23,
    sfx_badluck = 24,
    sfx_bigfortune_roll = 25,
    sfx_battle_start = 26,
    sfx_battle_end = 27,
    sfx_gold_gain = 28,
    sfx_choice_appear = 29,
    sfx_spin_appear = 30,
    sfx_spin_start = 31,
    sfx_spin_loop = 32,
    sfx_spin_end = 33,
    sfx_wheel_appear = 34,
    sfx_wheel_start = 35,
    sfx_wheel_loop = 36,
    sfx_wheel_end = 37,
    sfx_enhance = 38,
    sfx_shelter_upgrade = 39,
    sfx_bunker_upgrade = 40,
    bg_menu = 41,
    bg_idle_chapter1 = 42,
    bg_battle_chapter1 = 43,
    bg_idle_chapter2 = 44,
    bg_battle_chapter2 = 45,
    bg_idle_chapter3 = 46,
    bg_battle_chapter3 = 47,
    character_run1 = 48,
    character_run2 = 50,
    character_walk1 = 51,
    character_walk2 = 52,
    sfx_spin = 53,
};
VANTOR_ENUM_NAMES(
    SFXName, {SFXName::None, "None"}, {SFXName::sfx_mortar_hit, "sfx_mortar_hit"},
    {SFXName::sfx_lightningtower_shoot, "sfx_lightningtower_shoot"},
    {SFXName::sfx_firetower_shoot, "sfx_firetower_shoot"}, {SFXName::enemy_growl, "enemy_growl"},
    {SFXName::enemy_die, "enemy_die"}, {SFXName::explode, "explode"},
    {SFXName::sfx_tap_general, "sfx_tap_general"}, {SFXName::Win, "Win"},
    {SFXName::open_chest_x1, "open_chest_x1"}, {SFXName::Lose, "Lose"},
    {SFXName::sfx_gun_reload, "sfx_gun_reload"}, {SFXName::sfx_mortartower_shoot, "sfx_mortartower_shoot"},
    {SFXName::sfx_icetower_shoot, "sfx_icetower_shoot"}, {SFXName::sfx_iceball_hit, "sfx_iceball_hit"},
    {SFXName::sfx_tower_upgrade, "sfx_tower_upgrade"}, {SFXName::sfx_gun_shoot, "sfx_gun_shoot"},
    {SFXName::sfx_bullet_hit, "sfx_bullet_hit"}, {SFXName::button, "button"},
    {SFXName::sfx_tap_tab, "sfx_tap_tab"}, {SFXName::sfx_reward, "sfx_reward"},
    {SFXName::sfx_victory, "sfx_victory"}, {SFXName::sfx_lose, "sfx_lose"},
    {SFXName::sfx_fortune, "sfx_fortune"}, {SFXName::sfx_badluck, "sfx_badluck"},
    {SFXName::sfx_bigfortune_roll, "sfx_bigfortune_roll"}, {SFXName::sfx_battle_start, "sfx_battle_start"},
    {SFXName::sfx_battle_end, "sfx_battle_end"}, {SFXName::sfx_gold_gain, "sfx_gold_gain"},
    {SFXName::sfx_choice_appear, "sfx_choice_appear"}, {SFXName::sfx_spin_appear, "sfx_spin_appear"},
    {SFXName::sfx_spin_start, "sfx_spin_start"}, {SFXName::sfx_spin_loop, "sfx_spin_loop"},
    {SFXName::sfx_spin_end, "sfx_spin_end"}, {SFXName::sfx_wheel_appear, "sfx_wheel_appear"},
    {SFXName::sfx_wheel_start, "sfx_wheel_start"}, {SFXName::sfx_wheel_loop, "sfx_wheel_loop"},
    {SFXName::sfx_wheel_end, "sfx_wheel_end"}, {SFXName::sfx_enhance, "sfx_enhance"},
    {SFXName::sfx_shelter_upgrade, "sfx_shelter_upgrade"},
    {SFXName::sfx_bunker_upgrade, "sfx_bunker_upgrade"}, {SFXName::bg_menu, "bg_menu"},
    {SFXName::bg_idle_chapter1, "bg_idle_chapter1"}, {SFXName::bg_battle_chapter1, "bg_battle_chapter1"},
    {SFXName::bg_idle_chapter2, "bg_idle_chapter2"}, {SFXName::bg_battle_chapter2, "bg_battle_chapter2"},
    {SFXName::bg_idle_chapter3, "bg_idle_chapter3"}, {SFXName::bg_battle_chapter3, "bg_battle_chapter3"},
    {SFXName::character_run1, "character_run1"}, {SFXName::character_run2, "character_run2"},
    {SFXName::character_walk1, "character_walk1"}, {SFXName::character_walk2, "character_walk2"},
    {SFXName::sfx_spin, "sfx_spin"})

// Save keys of the player stores; None is no key.
enum class ModelKey : int32_t {
    None = 0,
    EquipInven = 1,
    Equipment = 2,
    Talent = 3,
    Energy = 4,
    MilestoneReward = 5,
    Profile = 6,
    SaveData = 7,
    Tutorial = 8,
};
VANTOR_ENUM_NAMES(ModelKey, {ModelKey::None, "None"}, {ModelKey::EquipInven, "EquipInven"},
                  {ModelKey::Equipment, "Equipment"}, {ModelKey::Talent, "Talent"},
                  {ModelKey::Energy, "Energy"}, {ModelKey::MilestoneReward, "MilestoneReward"},
                  {ModelKey::Profile, "Profile"}, {ModelKey::SaveData, "SaveData"},
                  {ModelKey::Tutorial, "Tutorial"})

// Currency names in the currency store and their icon names.
enum class VantorCurrencyName : int32_t {
    Gold = 0,
    Gem = 1,
    EnhanceMat = 2,
};
VANTOR_ENUM_NAMES(VantorCurrencyName, {VantorCurrencyName::Gold, "Gold"}, {VantorCurrencyName::Gem, "Gem"},
                  {VantorCurrencyName::EnhanceMat, "EnhanceMat"})

// Ids of the tutorial step chains.
enum class TutorialStepKey : int32_t {
    Equip_TapMenu = 0,
    Equip_TapItem = 1,
    Equip_TapEquip = 2,
};
VANTOR_ENUM_NAMES(TutorialStepKey, {TutorialStepKey::Equip_TapMenu, "Equip_TapMenu"},
                  {TutorialStepKey::Equip_TapItem, "Equip_TapItem"},
                  {TutorialStepKey::Equip_TapEquip, "Equip_TapEquip"})

}  // namespace Vantor
