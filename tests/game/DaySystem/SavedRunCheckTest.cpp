// The check of a saved run before it is resumed: each fault found, a sound run passing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/PlayerData/Player/PlayerSaveData.h"

using namespace Vantor;

namespace {

// Builds a two-day plan with its rate tables that PlayerSaveData::FindRunFault accepts, and the
// test below spoils it one field at a time. Each case gets a fresh copy and a default stat sheet,
// so a reported fault can only come from that case's change. A plan entry's key must equal the Day
// inside it, and the current day must be in the plan. The first three rate tables each add up to
// 100, while the skill table passes with a single entry of 90.
DaySystemSaveModel SoundDays() {
    DaySystemSaveModel d;
    d.CurrentDay = 2;
    d.CurrentChapter = 1;
    for (int32_t day : {1, 2}) {
        DayEventModel e;
        e.Day = day;
        e.EventType = EventType::Battle;
        d.DctDayEvent[day] = e;
    }
    d.DctRandomEventRate = {{RandomEventType::FortuneLuck, 70}, {RandomEventType::BadLuck, 30}};
    d.DctFortuneRate = {{RandomEventLuckType::NormalFortune, 50},
                        {RandomEventLuckType::MinorFortune, 30},
                        {RandomEventLuckType::BigFortuneResources, 10},
                        {RandomEventLuckType::BigFortuneSkill, 10}};
    d.DctChoiceEventRate = {{ChoiceEventLuckType::Normal, 60},
                            {ChoiceEventLuckType::BigFortuneLuck, 15},
                            {ChoiceEventLuckType::BadLuck, 25}};
    d.DctRandomSkillRate = {{EventBuffRarity::Common, 90}};
    return d;
}

TEST(SavedRunCheckTest, EachFaultIsNamedAndASoundRunPasses) {
    struct Case {
        const char* fault;  // the start of the fault text; empty for a sound run
        std::function<void(DaySystemSaveModel&, StatManagerSaveModel&)> change;
    };
    // Some changes break two rules, and the expected text fixes which is reported first: day 0 is
    // below 1 and also absent from the plan, and a cleared plan also lacks day 2. The casts make
    // numbers without an enumerator, as a damaged save could hold. NAN is worth its own case
    // because it compares false with every number, so a plain range test such as rate < 0 misses
    // it.
    const Case cases[] = {
        {"", [](auto&, auto&) {}},
        {"CurrentDay 0 is below 1", [](auto& d, auto&) { d.CurrentDay = 0; }},
        {"CurrentChapter 0 is below 1", [](auto& d, auto&) { d.CurrentChapter = 0; }},
        {"the day plan is empty", [](auto& d, auto&) { d.DctDayEvent.clear(); }},
        {"the day plan has no day 9", [](auto& d, auto&) { d.CurrentDay = 9; }},
        {"plan day 1 holds day 4", [](auto& d, auto&) { d.DctDayEvent[1].Day = 4; }},
        {"plan day 2 holds an unknown event kind",
         [](auto& d, auto&) { d.DctDayEvent[2].EventType = static_cast<EventType>(77); }},
        {"DctRandomEventRate", [](auto& d, auto&) { d.DctRandomEventRate.erase(RandomEventType::BadLuck); }},
        {"DctFortuneRate", [](auto& d, auto&) { d.DctFortuneRate[RandomEventLuckType::BadLuck] = 1; }},
        {"DctChoiceEventRate",
         [](auto& d, auto&) { d.DctChoiceEventRate[ChoiceEventLuckType::Normal] = NAN; }},
        {"DctRandomSkillRate", [](auto& d, auto&) { d.DctRandomSkillRate.clear(); }},
        {"PoolChoiceEventAppeared",
         [](auto& d, auto&) { d.PoolChoiceEventAppeared = {static_cast<ChoiceEventCatalog>(-3)}; }},
        {"the stat sheet holds an amount", [](auto&, auto& s) { s.CurrentHp = INFINITY; }},
        {"the stat sheet holds an unknown id",
         [](auto&, auto& s) { s.ListSurvivorRecruited = {static_cast<SurvivorId>(99)}; }},
        {"the stat sheet holds an unknown skill buff",
         [](auto&, auto& s) { s.DctEventSkillBuffReceived[static_cast<EventBuffId>(999)] = 1; }},
    };
    for (const Case& c : cases) {
        DaySystemSaveModel days = SoundDays();
        StatManagerSaveModel stats;
        c.change(days, stats);
        const std::string fault = PlayerSaveData::FindRunFault(days, stats);
        // The sound run needs an exact comparison, since an empty prefix matches any text. For the
        // others, rfind from position 0 checks that the message starts with the expected words.
        if (*c.fault == 0)
            EXPECT_EQ(fault, "");
        else
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.fault << " / " << fault;
    }
}

}  // namespace
