// A run's day events, dialog answers and luck.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Kind of a day's event.
#define VANTOR_MEMBERS_EventType(X) \
    X(None, 0)                      \
    X(Start, 1)                     \
    X(RandomEvent, 2)               \
    X(ChoiceEvent, 3)               \
    X(RepairShelter, 4)             \
    X(Battle, 5)                    \
    X(EliteBattle, 6)               \
    X(BossBattle, 7)                \
    X(Recruit, 8)                   \
    X(UpgradeBunker, 9)             \
    X(SacrificeRecruit, 10)         \
    X(Spin, 11)                     \
    X(RiskySpin, 12)                \
    X(TradeResources, 13)           \
    X(Discover, 14)                 \
    X(EncounterBattle, 15)          \
    X(RiskyEncounter, 16)           \
    X(SacrificeLearnSkill, 17)      \
    X(UpgradeShelter, 18)
// Declares the enums that describe a run's days, from the planned kind down to luck, dialog
// buttons and stat changes. DayEventFactory switches on EventType, and a ChoiceEvent day is then
// narrowed by ChoiceEventCatalog. These two share names but not numbers, and no fixed offset links
// them: Spin is 11 against 3, a difference of 8, while Recruit is 8 against 1, a difference of 7.
// The luck enums differ likewise: BadLuck is 4 in RandomEventLuckType, 3 in LuckType and 2 in
// ChoiceEventLuckType. Map between them member by member, since a cast would compile and pick the
// wrong one.
VANTOR_ENUM(EventType, int32_t, VANTOR_MEMBERS_EventType)

// Kind of a choice event.
#define VANTOR_MEMBERS_ChoiceEventCatalog(X) \
    X(None, 0)                               \
    X(Recruit, 1)                            \
    X(SacrificeRecruit, 2)                   \
    X(Spin, 3)                               \
    X(RiskySpin, 4)                          \
    X(TradeResources, 5)                     \
    X(Discover, 6)                           \
    X(EncounterBattle, 7)                    \
    X(RiskyEncounter, 8)                     \
    X(SacrificeLearnSkill, 9)
VANTOR_ENUM(ChoiceEventCatalog, int32_t, VANTOR_MEMBERS_ChoiceEventCatalog)

// Kind of a random event.
#define VANTOR_MEMBERS_RandomEventType(X) \
    X(FortuneLuck, 0)                     \
    X(BadLuck, 1)
VANTOR_ENUM(RandomEventType, int32_t, VANTOR_MEMBERS_RandomEventType)

// Grade of a random event.
#define VANTOR_MEMBERS_RandomEventLuckType(X) \
    X(NormalFortune, 0)                       \
    X(MinorFortune, 1)                        \
    X(BigFortuneSkill, 2)                     \
    X(BigFortuneResources, 3)                 \
    X(BadLuck, 4)                             \
    X(ModerateBadLuck, 5)                     \
    X(SevereBadLuck, 6)
VANTOR_ENUM(RandomEventLuckType, int32_t, VANTOR_MEMBERS_RandomEventLuckType)

// Luck of a choice event.
#define VANTOR_MEMBERS_ChoiceEventLuckType(X) \
    X(Normal, 0)                              \
    X(BigFortuneLuck, 1)                      \
    X(BadLuck, 2)
VANTOR_ENUM(ChoiceEventLuckType, int32_t, VANTOR_MEMBERS_ChoiceEventLuckType)

// Luck shown on a dialog line.
#define VANTOR_MEMBERS_LuckType(X) \
    X(Normal, 0)                   \
    X(MinorFortune, 1)             \
    X(BigFortune, 2)               \
    X(BadLuck, 3)                  \
    X(ModerateBadLuck, 4)          \
    X(SevereBadLuck, 5)
VANTOR_ENUM(LuckType, int32_t, VANTOR_MEMBERS_LuckType)

// Answer buttons under a dialog line.
#define VANTOR_MEMBERS_DialogType(X) \
    X(None, 0)                       \
    X(Battle, 1)                     \
    X(Confirm, 2)                    \
    X(AcceptDecline, 3)              \
    X(RiskyAccept, 4)                \
    X(StatOptions, 5)
VANTOR_ENUM(DialogType, int32_t, VANTOR_MEMBERS_DialogType)

// Stat change of an event option.
#define VANTOR_MEMBERS_EventStatsReward(X) \
    X(EXP, 0)                              \
    X(MaxHpRate, 1)                        \
    X(MaxHpRecover, 2)                     \
    X(HpRate, 3)                           \
    X(HpFlat, 4)                           \
    X(AtkRate, 5)                          \
    X(Food, 6)                             \
    X(Gold, 7)                             \
    X(SurvivorLimit, 8)                    \
    X(SelectedSkill, 9)                    \
    X(RandomSkill, 10)                     \
    X(RandomSurvivor, 11)                  \
    X(AllTowerLevelUp, 12)
VANTOR_ENUM(EventStatsReward, int32_t, VANTOR_MEMBERS_EventStatsReward)

// What an event skill buff grants.
#define VANTOR_MEMBERS_EventBuffType(X) \
    X(HeroSkillBuff, 0)                 \
    X(Buff, 1)                          \
    X(Skill, 2)
VANTOR_ENUM(EventBuffType, int32_t, VANTOR_MEMBERS_EventBuffType)

// Rarity of event skill buffs; 2, 3, 4 and 6 are not used.
#define VANTOR_MEMBERS_EventBuffRarity(X) \
    X(None, 0)                            \
    X(Common, 1)                          \
    X(Legendary, 5)                       \
    X(Mythical, 7)
VANTOR_ENUM(EventBuffRarity, int32_t, VANTOR_MEMBERS_EventBuffRarity)

}  // namespace Vantor
