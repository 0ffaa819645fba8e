// The random skill or survivor popup: the roll's steps and pictures, the uniform draw, one grant per
// roll, the result panel, closing only after the roll, pools of one and none, survivors past the limit,
// a show during the roll, and template values a roll cannot run on.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"
#include "game/DataAssets/IconSurvivorDatabase.h"
#include "game/Scenes/RandomRewardTemplates.h"
#include "game/UI/DaySystemUI/UIRandomSkillSurvivorPopup.h"
#include "game/UI/DaySystemUI/UISkillIcon.h"
#include "game/UI/DaySystemUI/UISurvivorIcon.h"
#include "game/UIBattle/BattleFixture.h"

namespace {

using namespace Vantor;
using battletest::BattleTest;

// Opens the popup with a pool, lets its random roll run frame by frame, and compares what it
// showed with what the run's stats manager then holds. Open only asks for the showing, so a test
// can still change the popup's step count, speeds and pictures before frames run and the roll
// begins. Record follows a roll to its end by watching the icon move, while ShortRoll serves tests
// that need only the outcome. Grants add up in one stats manager for the length of a test, so
// expected counts cover earlier rolls too.
constexpr const char* kName = "RandomSkillSurvivor";

// Fills the skill list and leaves the survivor list empty; the reward type tells the popup which
// of the two to read.
RandomRewardOffer Skills(std::vector<EventBuffId> ids) {
    return {RewardType::RandomSkill, std::move(ids), {}};
}
RandomRewardOffer Survivors(std::vector<SurvivorId> ids) {
    return {RewardType::RandomSurvivor, {}, std::move(ids)};
}

// What a roll showed: the rolling icon's picture at each step, in order.
struct Roll {
    // Held for comparing addresses with the popup's own pictures; the roll does not own these
    // sprites.
    std::vector<const engine::Sprite*> steps;
    // One sampled frame with the holder switched off turns this false for the rest of the roll.
    bool holderShownThroughout = true;
};

class RandomRewardTest : public BattleTest {
  protected:
    void SetUp() override {
        // The template has to be registered before FindTemplate below can look it up by name.
        RegisterRandomRewardTemplates();
        BattleTest::SetUp();
        // The entry goes into a copy that then replaces the database, so the shared original is
        // left as it was.
        auto db = std::make_shared<Orvik::UIPopupDatabase>(*popups->database);
        db->database.push_back({kName, Orvik::UIPopupDatabase::FindTemplate(kName)});
        popups->database = db;
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests can use
        // the battle and the sheet without checking them again.
        ASSERT_NE(ShowBattle(), nullptr);
        sheet = battle->GetStatsManager();
        ASSERT_NE(sheet, nullptr);
    }

    // Opens the popup as the stat sheet does; the roll starts with the next frame.
    UIRandomSkillSurvivorPopup* Open(std::any offer) {
        // Taking a std::any lets a test pass a payload of the wrong type as easily as a real
        // offer. No frame runs here, which leaves the caller room to adjust the popup before the
        // roll.
        Orvik::UIManager::ShowPopup(kName, std::move(offer));
        auto* popup = dynamic_cast<UIRandomSkillSurvivorPopup*>(popups->GetPopup(kName));
        // EXPECT is used because gtest's fatal assertions need a function returning void; after a
        // failed cast the caller receives null.
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Runs the roll that starts now or with the next frame to its end, recording each step's picture: a
    // step begins where the icon jumps back up to where the icons enter.
    Roll Record(UIRandomSkillSurvivorPopup* popup) {
        Roll roll;
        EXPECT_TRUE(RunUntil([&] { return popup->IsSpinning(); }, 5)) << "the roll never started";
        engine::Image* icon = popup->_targetIcon.Get();
        // Starting at the lowest float makes the first sampled frame count as a jump up, so the
        // first step is recorded like the others.
        float lastY = std::numeric_limits<float>::lowest();
        // The frame cap turns a roll that hangs into a failed expectation below instead of an
        // endless loop.
        for (int frame = 0; popup->IsSpinning() && frame < 2000; ++frame) {
            const float y = icon->transform()->localPosition().y;
            // Within a step the icon only moves down, so a rise above the small tolerance marks a
            // new step. A step that fits between two samples would go unseen, so step counts are
            // reliable only at speeds that keep each step on screen for some frames.
            if (y > lastY + 1e-3f) roll.steps.push_back(icon->sprite().get());
            lastY = y;
            if (!popup->_parentTargetImage->activeSelf()) roll.holderShownThroughout = false;
            // The frame advances after sampling, so the state left once the roll has ended is not
            // part of the record.
            Frames(1);
        }
        EXPECT_FALSE(popup->IsSpinning()) << "the roll never ended";
        return roll;
    }
    // Rolls through the template's two-step minimum at a speed that keeps every step a few frames long.
    static void ShortRoll(UIRandomSkillSurvivorPopup* popup) {
        // Call this after Open and before the first frame. With two steps the first runs at the
        // start speed, 20, and the stopping step keeps the speed of the one before it, so the end
        // speed plays no part.
        popup->_numIndexSpin = 2;
        popup->_startSpeed = 20;
    }
    // Distinct rarity pictures on the result panel and the survivor icon (the menu's atlas is not loaded
    // here).
    static void DistinctRarities(UIRandomSkillSurvivorPopup* popup) {
        // Fresh sprites differ by address, and the panel and the icon get separate sets, so a
        // background taken from the wrong rarity or the wrong owner fails the comparison.
        popup->_bgCommon = std::make_shared<engine::Sprite>();
        popup->_bgLegendary = std::make_shared<engine::Sprite>();
        popup->_bgMythical = std::make_shared<engine::Sprite>();
        UISurvivorIcon* icon = popup->_survivorIcon.Get();
        icon->_bgCommon = std::make_shared<engine::Sprite>();
        icon->_bgLegendary = std::make_shared<engine::Sprite>();
        icon->_bgMythical = std::make_shared<engine::Sprite>();
    }
    static bool Hidden(UIRandomSkillSurvivorPopup* p) {
        return p->VisibilityState == Orvik::VisibilityState::Hidden;
    }
    static void TapClose(UIRandomSkillSurvivorPopup* p) {
        // Goes through the real button, so the wiring from BtnClose to the popup is covered as
        // well. The assertion below leaves only this helper; the calling test carries on.
        engine::GameObject* go = Find(p->gameObject(), "BtnClose");
        ASSERT_NE(go, nullptr);
        go->GetComponent<engine::Button>()->Press();
    }
    // The count runs over the whole test, not over the latest roll.
    int Received(EventBuffId id) const { return sheet->GetNumEventSkillBuffReceived(id); }
    static const ConfigSurvivorRecord* SurvivorRow(SurvivorId id) {
        return ConfigManager::Survivor()->GetById(id);
    }

    // Fetched once in SetUp and kept for the test, so grants and recruits from successive showings
    // accumulate here.
    std::shared_ptr<StatsManager> sheet;
    // The order matters: the popup's pictures are compared with this list index by index.
    const std::vector<EventBuffId> three{EventBuffId::GunDmgBonus, EventBuffId::GunExplosion,
                                         EventBuffId::DIBFreeze};
};

// The draw is random, so the test first learns from the sheet which entry was granted and then
// checks the last picture, the texts and the background against that entry.
TEST_F(RandomRewardTest, TheRollCyclesThePoolSlowsDownStopsOnTheDrawnEntryAndGrantsItOnce) {
    UIRandomSkillSurvivorPopup* popup = Open(Skills(three));
    ASSERT_NE(popup, nullptr);
    // Pins the template's step count, on which the 25 recorded steps and the 23/25 in the speed
    // check depend.
    ASSERT_EQ(popup->_numIndexSpin, 25);
    DistinctRarities(popup);
    const Roll roll = Record(popup);

    // The pictures are the pool's, in pool order, and tell the entries apart.
    ASSERT_EQ(popup->_lstIcon->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*popup->_lstIcon)[i], popup->_iconSkillBuffDatabase->GetIcon(three[i]));
        ASSERT_NE((*popup->_lstIcon)[i], nullptr);
    }
    ASSERT_NE((*popup->_lstIcon)[0], (*popup->_lstIcon)[1]);
    ASSERT_NE((*popup->_lstIcon)[1], (*popup->_lstIcon)[2]);

    // The entry whose count rose to 1 is the drawn one. If several had risen this would keep the
    // last, which the sum of 1 below rules out.
    int drawn = -1;
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(Received(three[i]), 1);
        if (Received(three[i]) == 1) drawn = i;
    }
    ASSERT_NE(drawn, -1) << "nothing was granted";
    EXPECT_EQ(Received(three[0]) + Received(three[1]) + Received(three[2]), 1);

    ASSERT_EQ(roll.steps.size(), 25u);
    // The last step is left out because it shows the drawn entry, not the next in the cycle: step
    // 23 shows entry 23 % 3 = 2, while step 24 would show entry 0 by the cycle but shows whatever
    // was drawn.
    for (size_t k = 0; k + 1 < roll.steps.size(); ++k)
        EXPECT_EQ(roll.steps[k], (*popup->_lstIcon)[k % 3].get()) << "step " << k;
    EXPECT_EQ(roll.steps.back(), (*popup->_lstIcon)[drawn].get()) << "the roll stops on the drawn entry";
    EXPECT_TRUE(roll.holderShownThroughout);
    EXPECT_FALSE(popup->_parentTargetImage->activeSelf()) << "the rolling icon goes once the roll ends";
    EXPECT_NEAR(popup->_targetIcon->transform()->localPosition().y, 0, 1e-3f)
        << "the last step stops centred";
    // The stopping step ran at the speed of the one before it.
    EXPECT_NEAR(*popup->_currentSpeed, 30 + (1 - 30) * 23.f / 25.f, 1e-4f);

    // The result: the skill icon, the row's name and description on its rarity background, the panel
    // grown after the icon's punch and the texts after the panel.
    const auto* row = ConfigManager::EventSkillBuff()->GetById(three[drawn]);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(popup->_skillIcon->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_survivorIcon->gameObject()->activeSelf());
    EXPECT_EQ(popup->_skillIcon->_iconSkillBuff->sprite(), (*popup->_lstIcon)[drawn]);
    EXPECT_EQ(popup->_tmpRewardName->text(), row->Name);
    EXPECT_EQ(popup->_tmpRewardDesc->text(), row->Description);
    // Uses the shared mapping to find the expected sprite, so this checks that the popup passes
    // the row's rarity and its own sprites, not the mapping itself.
    const auto rarity =
        SkillRarityBackground(row->Rarity, popup->_bgCommon, popup->_bgLegendary, popup->_bgMythical);
    ASSERT_NE(rarity, nullptr);
    EXPECT_EQ(popup->_bgRarity->sprite(), rarity);
    // Texts and sprites are already set when the roll ends; these frames let the punch, the panel
    // and the text animations reach their final sizes.
    Frames(30);
    EXPECT_NEAR(popup->_transformBG->sizeDelta().x, 328, 1e-3f);
    EXPECT_NEAR(popup->_transformBG->sizeDelta().y, 700, 1e-3f);
    EXPECT_NEAR(popup->_tmpRewardName->transform()->localScale().x, 1, 1e-3f);
    EXPECT_NEAR(popup->_tmpRewardDesc->transform()->localScale().y, 1, 1e-3f);
    EXPECT_NEAR(popup->_skillIcon->transform()->localScale().x, 1, 1e-3f) << "the punch ends where it began";
    EXPECT_EQ(Received(three[drawn]), 1) << "granted once";

    // Closed and shown again: a new roll collapses the panel, hides the old result and grants once more.
    TapClose(popup);
    ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    // A skill outside the first pool, so its grant cannot be confused with one left from the first
    // roll.
    popup = Open(Skills({EventBuffId::TBDmgBonus}));
    ASSERT_TRUE(RunUntil([&] { return popup->IsSpinning(); }, 5));
    // Read while the new roll has only begun, before its own result could set these values.
    EXPECT_NEAR(popup->_transformBG->sizeDelta().y, 0, 1e-3f);
    EXPECT_NEAR(popup->_tmpRewardName->transform()->localScale().x, 0, 1e-3f);
    EXPECT_FALSE(popup->_skillIcon->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 600));
    EXPECT_EQ(Received(EventBuffId::TBDmgBonus), 1);
    EXPECT_EQ(Received(three[drawn]), 1);
}

// The opening roll plus 59 clicks on the same showing make 60 rolls. The chance that some entry is
// missed is at most 3 * (2/3)^60, about 8e-11.
TEST_F(RandomRewardTest, EveryEntryOfThePoolCanBeDrawn) {
    UIRandomSkillSurvivorPopup* popup = Open(Skills(three));
    ShortRoll(popup);
    ASSERT_TRUE(RunUntil([&] { return popup->IsSpinning(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 600));
    // Each finished roll grants one more; sixty rolls miss an entry of three with odds below 1e-10.
    for (int roll = 1; roll < 60; ++roll) {
        // Rolls the same pool again without closing the popup, and the roll is under way before
        // another frame runs.
        popup->SpinClick();
        ASSERT_TRUE(popup->IsSpinning());
        // Had this click started a second roll, the grants would add up to more than 60.
        popup->SpinClick();  // ignored while rolling
        ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 600));
    }
    EXPECT_EQ(Received(three[0]) + Received(three[1]) + Received(three[2]), 60);
    for (EventBuffId id : three) EXPECT_GT(Received(id), 0) << engine::EnumName(id) << " was never drawn";
}

TEST_F(RandomRewardTest, APoolOfOneShowsOnlyThatEntryAndGrantsIt) {
    struct Case {
        const char* what;
        RandomRewardOffer offer;
    };
    // Leaves room for the recruit, so the limit cannot be what decides the survivor case.
    sheet->SetSurvivorLimit(6);
    for (const Case& c : {Case{"skill", Skills({EventBuffId::DIBFreeze})},
                          Case{"survivor", Survivors({SurvivorId::Engineer})}}) {
        SCOPED_TRACE(c.what);
        UIRandomSkillSurvivorPopup* popup = Open(c.offer);
        // The roll is not shortened: one entry still goes through all 25 steps, each showing index
        // k % 1 = 0.
        const Roll roll = Record(popup);
        ASSERT_EQ(popup->_lstIcon->size(), 1u);
        const engine::Sprite* only = (*popup->_lstIcon)[0].get();
        ASSERT_NE(only, nullptr);
        ASSERT_EQ(roll.steps.size(), 25u);
        for (const engine::Sprite* s : roll.steps) EXPECT_EQ(s, only);
        TapClose(popup);
        ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    }
    EXPECT_EQ(Received(EventBuffId::DIBFreeze), 1);
    EXPECT_TRUE(sheet->IsSurvivorRecruited(SurvivorId::Engineer));
    EXPECT_EQ(sheet->GetSurvivorCount(), 1);
}

TEST_F(RandomRewardTest, ASurvivorShowsItsMemberNameRowAndRarityAndIsRecruited) {
    // Six places for six survivors, who stay recruited from one showing to the next, so the last
    // one just fits.
    sheet->SetSurvivorLimit(6);
    // The names are written out, so the expected text does not come from the same enum lookup the
    // popup might use. Unlike a skill, whose title comes from its row, a survivor is titled by its
    // enum member.
    const std::map<SurvivorId, std::string> names{{SurvivorId::Man, "Man"},
                                                  {SurvivorId::Woman, "Woman"},
                                                  {SurvivorId::Doctor, "Doctor"},
                                                  {SurvivorId::Engineer, "Engineer"},
                                                  {SurvivorId::Scavenger, "Scavenger"},
                                                  {SurvivorId::Veteran, "Veteran"}};
    UIRandomSkillSurvivorPopup* popup = nullptr;
    for (const auto& [id, name] : names) {
        SCOPED_TRACE(name);
        popup = Open(Survivors({id}));
        ShortRoll(popup);
        DistinctRarities(popup);
        // Only run to its end; the recorded steps are not needed here.
        Record(popup);
        Frames(30);
        const ConfigSurvivorRecord* row = SurvivorRow(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(popup->_tmpRewardName->text(), name);
        EXPECT_EQ(popup->_tmpRewardDesc->text(), row->Description);
        EXPECT_TRUE(popup->_survivorIcon->gameObject()->activeSelf());
        EXPECT_FALSE(popup->_skillIcon->gameObject()->activeSelf());
        UISurvivorIcon* icon = popup->_survivorIcon.Get();
        // The icon draws its rarity from its own three sprites and the panel from the popup's, so
        // the two are checked separately.
        EXPECT_EQ(icon->_iconSurvivor->sprite(), popup->_iconSurvivorDatabase->GetIcon(id));
        EXPECT_TRUE(icon->_iconSurvivor->enabled());
        const auto iconRarity =
            SurvivorRarityBackground(row->Rarity, icon->_bgCommon, icon->_bgLegendary, icon->_bgMythical);
        ASSERT_NE(iconRarity, nullptr);
        EXPECT_EQ(icon->_background->sprite(), iconRarity);
        EXPECT_EQ(
            popup->_bgRarity->sprite(),
            SurvivorRarityBackground(row->Rarity, popup->_bgCommon, popup->_bgLegendary, popup->_bgMythical));
        EXPECT_TRUE(sheet->IsSurvivorRecruited(id));
        TapClose(popup);
        ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    }
    EXPECT_EQ(sheet->GetSurvivorCount(), 6);
}

// Checks the mapping on its own first, then the icon's Setup directly. Null stands for no matching
// background, and both None and the value 2 must give it instead of falling back to one of the
// three.
TEST_F(RandomRewardTest, SurvivorRarityPicksTheBackgroundAndOthersKeepIt) {
    auto common = std::make_shared<engine::Sprite>();
    auto rare = std::make_shared<engine::Sprite>();
    auto epic = std::make_shared<engine::Sprite>();
    struct Case {
        SurvivorRarity rarity;
        std::shared_ptr<engine::Sprite> expected;
    };
    for (const Case& c : {Case{SurvivorRarity::Common, common}, Case{SurvivorRarity::Rare, rare},
                          Case{SurvivorRarity::Epic, epic}, Case{SurvivorRarity::None, nullptr},
                          Case{static_cast<SurvivorRarity>(2), nullptr}})
        EXPECT_EQ(SurvivorRarityBackground(c.rarity, common, rare, epic), c.expected)
            << static_cast<int>(c.rarity);

    // An icon without a background or a database entry: only what it has changes.
    UIRandomSkillSurvivorPopup* popup = Open(Survivors({SurvivorId::Man}));
    UISurvivorIcon* icon = popup->_survivorIcon.Get();
    icon->_background = nullptr;
    // With no background to paint, Setup must still reach the picture.
    icon->Setup(SurvivorId::Doctor);
    EXPECT_EQ(icon->_iconSurvivor->sprite(), popup->_iconSurvivorDatabase->GetIcon(SurvivorId::Doctor));
    // An empty database has no picture for the same survivor whose picture was found a moment ago.
    icon->_iconDatabase = std::make_shared<IconSurvivorDatabase>();
    icon->Setup(SurvivorId::Doctor);
    EXPECT_FALSE(icon->_iconSurvivor->enabled()) << "no picture: the icon hides instead of drawing a blank";
}

TEST_F(RandomRewardTest, ASurvivorPastTheLimitIsShownButNotRecruited) {
    // Man takes the only place, so the roll's survivor meets a full camp.
    sheet->SetSurvivorLimit(1);
    ASSERT_TRUE(sheet->RecruitASurvivor(SurvivorId::Man));
    ASSERT_TRUE(sheet->IsSurvivorReachLimit());
    UIRandomSkillSurvivorPopup* popup = Open(Survivors({SurvivorId::Veteran}));
    ShortRoll(popup);
    Record(popup);
    Frames(30);
    EXPECT_EQ(popup->_tmpRewardName->text(), "Veteran");
    EXPECT_EQ(popup->_tmpRewardDesc->text(), SurvivorRow(SurvivorId::Veteran)->Description);
    EXPECT_TRUE(popup->_survivorIcon->gameObject()->activeSelf());
    EXPECT_FALSE(sheet->IsSurvivorRecruited(SurvivorId::Veteran));
    EXPECT_EQ(sheet->GetSurvivorCount(), 1);
    // Reaching the limit is an ordinary outcome and must not be logged as an error.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(RandomRewardTest, CloseIsRefusedDuringTheRollAndWorksOnceTheResultShows) {
    UIRandomSkillSurvivorPopup* popup = Open(Skills(three));
    // The full 25 steps are kept so that the roll outlasts the show animation; a shortened one
    // could be over before the popup counts as Shown.
    ASSERT_TRUE(RunUntil([&] { return popup->VisibilityState == Orvik::VisibilityState::Shown; }, 600));
    ASSERT_TRUE(popup->IsSpinning());
    TapClose(popup);
    // Calls the handler directly as well, so its refusal is checked apart from the button.
    popup->OnCloseClick();
    // Gives a hide that was wrongly begun time to change the visibility state.
    Frames(20);
    EXPECT_EQ(popup->VisibilityState, Orvik::VisibilityState::Shown) << "closed during the roll";
    ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 600));
    // The result step has only begun its animation.
    EXPECT_NEAR(popup->_tmpRewardName->transform()->localScale().x, 0, 1e-3f);
    TapClose(popup);
    // The hide begins within the tap itself, before any frame runs, so the next tap falls in the
    // middle of it.
    EXPECT_NE(popup->VisibilityState, Orvik::VisibilityState::Shown);
    TapClose(popup);  // a tap during the hide changes nothing
    ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    EXPECT_EQ(Received(three[0]) + Received(three[1]) + Received(three[2]), 1);
}

TEST_F(RandomRewardTest, AShowDuringTheRollIsIgnoredAndOneAfterItRollsAgain) {
    // One while the popup is still opening, one once it is up: both ignored with a warning.
    UIRandomSkillSurvivorPopup* popup = Open(Skills({EventBuffId::GunDmgBonus}));
    // Enough for the roll to start while the show animation is still running, which is the first
    // of the two moments tried.
    Frames(2);
    ASSERT_TRUE(popup->IsSpinning());
    Orvik::UIManager::ShowPopup(kName, Skills({EventBuffId::DIBFreeze}));
    ASSERT_TRUE(RunUntil([&] { return popup->VisibilityState == Orvik::VisibilityState::Shown; }, 600));
    Orvik::UIManager::ShowPopup(kName, Survivors({SurvivorId::Doctor}));
    ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 600));
    EXPECT_EQ(Received(EventBuffId::GunDmgBonus), 1);
    EXPECT_EQ(Received(EventBuffId::DIBFreeze), 0);
    EXPECT_FALSE(sheet->IsSurvivorRecruited(SurvivorId::Doctor));
    int warned = 0;
    // Each matching line adds 1, so the total of 2 below means one warning for each ignored show
    // and none for the first.
    for (const auto& l : log_)
        warned += l.level == engine::LogLevel::Warning &&
                  l.text == "RandomSkillSurvivor shown again while it rolls; the new pool is ignored";
    EXPECT_EQ(warned, 2);

    // A reward offered while the last result is still on screen is rolled, not lost.
    Orvik::UIManager::ShowPopup(kName, Skills({EventBuffId::DIBFreeze}));
    // On a popup that is already up the roll starts within the call, with no frame in between.
    EXPECT_TRUE(popup->IsSpinning());
    ASSERT_TRUE(RunUntil([&] { return !popup->IsSpinning(); }, 600));
    EXPECT_EQ(Received(EventBuffId::DIBFreeze), 1);
    EXPECT_EQ(Received(EventBuffId::GunDmgBonus), 1);
}

TEST_F(RandomRewardTest, NothingToRollClosesWithoutAGrant) {
    struct Case {
        const char* what;
        std::any offer;
    };
    // The type alone picks the list: survivors under the skill type leave an empty skill pool, and
    // an unknown type makes the three skills beside it count for nothing. The last entry is a
    // string, not an offer at all.
    const std::vector<Case> cases{
        {"empty skill pool", Skills({})},
        {"empty survivor pool", Survivors({})},
        {"survivors offered as skills", RandomRewardOffer{RewardType::RandomSkill, {}, {SurvivorId::Doctor}}},
        {"unknown reward type", RandomRewardOffer{static_cast<RewardType>(7), three, {}}},
        {"not an offer", std::string("RandomSkill")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIRandomSkillSurvivorPopup* popup = Open(c.offer);
        // The popup may still report Hidden just after the request, so waiting for it to leave
        // that state keeps the next wait from passing before anything has opened.
        ASSERT_TRUE(RunUntil([&] { return !Hidden(popup); }, 60));
        ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600)) << "it must not stay open";
        EXPECT_FALSE(popup->IsSpinning());
        EXPECT_TRUE(popup->_lstIcon->empty());
    }
    for (EventBuffId id : three) EXPECT_EQ(Received(id), 0);
    EXPECT_EQ(sheet->GetSurvivorCount(), 0);
}

// Step counts below two are raised to two, so 1, 0 and -4 all give two steps, while 3 stays 3. The
// zero and not-a-number speeds check that a roll whose icon cannot move normally still ends and
// grants.
TEST_F(RandomRewardTest, TemplateValuesARollCannotRunOnStillEndInAGrant) {
    struct Case {
        const char* what;
        int steps;
        float startSpeed;
        size_t expectedSteps;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int grants = 0;
    for (const Case& c :
         {Case{"one step", 1, 20, 2}, Case{"no steps", 0, 20, 2}, Case{"negative steps", -4, 20, 2},
          Case{"standing still", 3, 0, 3}, Case{"speed not a number", 3, nan, 3}}) {
        SCOPED_TRACE(c.what);
        UIRandomSkillSurvivorPopup* popup = Open(Skills({EventBuffId::GunExplosion}));
        popup->_numIndexSpin = c.steps;
        popup->_startSpeed = c.startSpeed;
        // With both speeds equal there is no slowing down, so the value under test holds for every
        // step.
        popup->_endSpeed = c.startSpeed;
        const Roll roll = Record(popup);
        // Steps that end at once cannot be told apart by the icon's moves; those only have to end.
        if (c.startSpeed > 0) {
            EXPECT_EQ(roll.steps.size(), c.expectedSteps);
        }
        // The sheet outlives the cases, so the expected total grows by one each time: 1 after the
        // first case, 5 after the last.
        EXPECT_EQ(Received(EventBuffId::GunExplosion), ++grants);
        TapClose(popup);
        ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    }
}

}  // namespace
