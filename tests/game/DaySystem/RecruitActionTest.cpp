// The recruit actions and their popup: one price accepted, refused for want of food or declined, two
// prices chosen or the popup closed without a choice, a full shelter's other reward, no survivor left,
// the recruit reaching its place on the field; the popup's two layouts, its buttons and one choice per
// showing; a stopped run makes no offer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/SurvivorLocation.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/DaySystem/EventModels/DayEventFactory.h"
#include "game/Scenes/RecruitTemplates.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/DaySystemUI/UIHumanRenderer.h"
#include "game/UI/DaySystemUI/UIRecruitPopup.h"
#include "support/MenuUI.h"
#include "support/PlayerStore.h"

using namespace Vantor;

namespace {

using Lines = std::vector<std::string>;
// Runs recruit and sacrifice events against a stat sheet, a dialog panel and a popup built from
// small in-memory tables. Event() takes an event straight from the factory; Run() starts its
// action, answers the popup while the engine advances and returns the ids of the dialog lines the
// action added. The tests compare those lines with the food, maximum HP and survivors in `sheet`,
// which the fixture also hands to the BattleManager. Run() leaves what it saw in `opened` and
// `offered`, so both are read after the call they describe.
constexpr const char* kSurvivors =
    "Id\tRarity\tDamageFactor\tAttackSpeed\tProjectileId\tProjectileNumber\tPassiveId\tDescription\n"
    "Man\tCommon\t0.6\t1\tBullet\t1\tPassiveMan\tA steady shot.\n"
    "Woman\tCommon\t0.6\t1\tBullet\t1\tPassiveMan\tQuick hands.\n"
    "Doctor\tRare\t0.6\t1\tBullet\t1\tPassiveMan\tPatches you up.\n"
    "Engineer\tRare\t0.6\t1\tBullet\t1\tPassiveMan\tFixes anything.\n"
    "Scavenger\tEpic\t0.6\t1\tBullet\t1\tPassiveScav\tFinds food.\n"
    "Veteran\tEpic\t0.6\t1\tBullet\t1\tPassiveMan\tSeen it all.\n";

// What the popup does when it opens: press a button, close it, or nothing (the test answers it).
enum class Answer { Accept, Decline, Close, None };

// A test starts with 9 food, 100 maximum HP, nobody recruited and room for five. GoogleTest builds
// a new fixture for each TEST_F, so nothing carries over between tests, but cases looped inside
// one test share the sheet and build on one another.
class RecruitActionTest : public testsupport::PlayerStoreTest {
  protected:
    // The order counts: the tables are in place before ConfigManager::Init, and the panel, the day
    // system, the field and the stat sheet are linked before DaySystemManager::Init and NextDay
    // run on them.
    void SetUp() override {
        PlayerStoreTest::SetUp();
        RegisterRecruitTemplates();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // Both offers leave the Rewards column empty, so an accepted one changes the sheet by its
        // cost and the new survivor alone. Day1 is the one dialog whose type is not None. Refusals
        // and paid choices use the event id plus a suffix, such as Rec_RefuseRecruit or
        // Sac_RecruitChoice1, while NotEnoughFood serves both events.
        config->_lstAssets = {
            {"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n"},
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n1\t1\t1\tStart\ttrue\ttrue\tfalse\n"
             "9\t9\t1\tRecruit\ttrue\ttrue\tfalse\n"},
            {"ConfigSurvivor", kSurvivors},
            {"ConfigSurvivorPassive",
             "Id\tFoodConsume\tHpAfterBattle\tEXPBonus\nPassiveMan\t0\t0\t0\nPassiveScav\t0.15\t0\t0\n"},
            {"ConfigFoodConsume", "SurvivorCount\tChapter\tFood\tMaxHPRate\tGold\n0\t1\t0\t0\t0\n"},
            {"ConfigRecruit", "Id\tChapter\tCost\tRewards\tAlterReward\nRec\t1\tFood:-10\t\tFood:6\n"},
            {"ConfigSacrificeRecruit",
             "Id\tChapter\tCost1\tCost2\tRewards\tAlterReward\nSac\t1\tFood:-4\tMaxHpRate:-0.2\t\tFood:7\n"},
            {"ConfigDialog",
             "Id\tContent\tType\tAcceptText\tDeclineText\n"
             "Day1\tDay one.\tConfirm\tGo\t\n"
             "Rec\tA car pulls up.\tNone\t\t\n"
             "Sac\tA truck pulls up.\tNone\t\t\n"
             "SurvivorReachLimit\tNo room.\tNone\t\t\n"
             "RecruitSuccess\t{0} joins.\tNone\t\t\n"
             "NotEnoughFood\tToo poor.\tNone\t\t\n"
             "Rec_RefuseRecruit\tThey drive off.\tNone\t\t\n"
             "Sac_RecruitChoice1\t{0} joins for food.\tNone\t\t\n"
             "Sac_RecruitChoice2\t{0} joins for walls.\tNone\t\t\n"},
        };
        ConfigManager::Init();
        SetUpPlayerData();
        // A failed ASSERT inside SetUpPlayerData leaves only that function, so the failure has to
        // be checked here before the rest is built on missing data. GoogleTest then skips the test
        // body.
        if (HasFatalFailure()) return;
        auto ui = testsupport::BuildMenuUI(testsupport::RegisteredRows({"Recruit"}), false);
        popups = ui.popups;
        auto* root = engine::GameObject::Create("Run");
        panel = root->AddComponent<UIDialogControllerPanel>();
        days = root->AddComponent<DaySystemManager>();
        battle = root->AddComponent<BattleManager>();
        // The two point at each other: the day system writes its lines to the panel, and the panel
        // reports back to the day system.
        days->_dialogController = panel;
        panel->_daySystem = days;
        // Six survivor places on the field.
        for (int i = 0; i < 6; ++i) {
            auto* place =
                engine::GameObject::Create("Place" + std::to_string(i))->AddComponent<SurvivorLocation>();
            // Places start switched off, so the number of active ones later equals the number of
            // survivors standing on the field.
            place->gameObject()->SetActive(false);
            battle->_lstSurvivorLocation.emplace_back(place);
        }
        // The 9 is the starting food: one short of the unscaled price of 10, yet enough for two
        // payments of 4.
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 100.f, 9, 0, days);
        sheet->SetSurvivorLimit(5);
        battle->InitStatManager(sheet, 1);
        days->Init();
        engine::Task<void> first = days->NextDay();
        // The first day must be over before a test begins, because Run() tells an action's own
        // lines from older ones only by the length of the feed when it starts.
        ASSERT_TRUE(RunUntil(
            [&] {
                // The emptiness test has to come before back(), which is undefined on an empty
                // list. Lines of type None have no button to answer and are left alone.
                if (panel->Result() == SelectionState::Waiting && !panel->DialogItems().empty() &&
                    panel->DialogItems().back()->DialogType != DialogType::None)
                    panel->OnSecondOptionClick();
                return days->CurrentEvent() && days->CurrentEvent()->IsEnd();
            },
            600));
    }
    // Bypasses the day plan, so the same event can be run repeatedly on day 1 under either id. The
    // id picks the config row and the dialog texts; the action called on the event decides which
    // of the two flows runs.
    std::shared_ptr<BaseEvent> Event(const std::string& id) {
        auto entry = std::make_shared<DayEventModel>();
        entry->Day = 1;
        entry->EventType = EventType::Recruit;
        entry->EventID = id;
        auto event = std::dynamic_pointer_cast<BaseEvent>(DayEventFactory::CreateEvent(EventType::Recruit));
        event->InitEvent(entry, days);
        return event;
    }
    // Null while no recruit popup is visible, which the tests also use to wait for its closing.
    UIRecruitPopup* Popup() const { return Orvik::UIManager::GetVisiblePopup<UIRecruitPopup>(); }
    // ASSERT macros need a function returning void. A missing button fails the test but returns
    // only from here, so the caller carries on.
    static void Press(Orvik::UIPopup* popup, const std::string& name) {
        engine::Transform* t = Orvik::ZunUtils::FindChildWithName(name, popup->transform());
        ASSERT_NE(t, nullptr) << name;
        auto* button = t->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
    // Runs `action`, answering the popup with `answer` once it is shown; the lines it added.
    Lines Run(const std::function<engine::Task<void>()>& start, Answer answer) {
        // Marks where the feed ends now; the lines from this index on are the result.
        const size_t from = panel->DialogItems().size();
        engine::Task<void> action = start();
        opened = 0;
        bool answered = false;
        // EXPECT is used because this function returns a value, where ASSERT does not compile. If
        // the limit runs out, the lines gathered so far are still returned.
        EXPECT_TRUE(RunUntil(
            [&] {
                UIRecruitPopup* popup = Popup();
                // Waits for the Shown state, not just for a popup, so that no button is pressed
                // during the opening animation. The `answered` flag keeps later rounds from
                // answering the same popup again while it closes.
                if (popup && popup->VisibilityState == Orvik::VisibilityState::Shown && !answered) {
                    ++opened;
                    answered = true;
                    // Written only when a popup is shown; after a run without one it still holds
                    // the survivor of an earlier offer.
                    offered = popup->GetParam()->SurvivorId;
                    // With two prices there is no decline button: Accept then means the second
                    // price and Decline the first.
                    const bool two = popup->GetParam()->ListCost.size() > 1;
                    if (answer == Answer::Accept) Press(popup, two ? "BtnRecruitCost2" : "BtnRecruitAccept");
                    if (answer == Answer::Decline)
                        Press(popup, two ? "BtnRecruitCost1" : "BtnRecruitDecline");
                    if (answer == Answer::Close) popup->OnCloseClick();
                }
                return action.IsCompleted();
            },
            3000));
        EXPECT_FALSE(action.IsFaulted());
        Lines ids;
        for (size_t i = from; i < panel->DialogItems().size(); ++i)
            ids.push_back(panel->DialogItems()[i]->DialogId);
        return ids;
    }
    // Needs a feed with at least one line; the tests call it after a Run() that added some.
    const DialogModel& LastLine() const { return *panel->DialogItems().back(); }
    // Recruits in table order and leaves the last `left` survivors free: with 1, Man to Scavenger
    // join and Veteran remains. The limit stays at 6 afterwards, so a test that wants a full
    // shelter lowers it itself.
    void RecruitAllBut(size_t left) {
        const SurvivorId all[] = {SurvivorId::Man,      SurvivorId::Woman,     SurvivorId::Doctor,
                                  SurvivorId::Engineer, SurvivorId::Scavenger, SurvivorId::Veteran};
        sheet->SetSurvivorLimit(6);
        // Adding `left` to i, instead of subtracting it from 6, keeps the unsigned arithmetic from
        // wrapping when `left` is above 6; nobody is recruited then.
        for (size_t i = 0; i + left < 6; ++i) ASSERT_TRUE(sheet->RecruitASurvivor(all[i]));
    }

    Orvik::UIPopupManager* popups = nullptr;
    UIDialogControllerPanel* panel = nullptr;
    DaySystemManager* days = nullptr;
    BattleManager* battle = nullptr;
    std::shared_ptr<StatsManager> sheet;
    int opened = 0;
    SurvivorId offered{};
};

TEST_F(RecruitActionTest, OnePriceIsPaidScaledByTheFoodFactorAndTheRecruitTakesItsPlace) {
    // The scavenger eats less: -10 food at a factor of 0.85 is -8.5, rounded half to even: -8 of the 9.
    ASSERT_TRUE(sheet->RecruitASurvivor(SurvivorId::Scavenger));
    // The extra parentheses around Lines{...} are required: the preprocessor would split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(Run([&] { return Event("Rec")->RecruitAction(); }, Answer::Accept),
              (Lines{"Rec", "RecruitSuccess"}));
    EXPECT_EQ(opened, 1);
    // 9 - 8 = 1. The full price of 10 would be more than the 9 in stock, so the offer can succeed
    // only if the affordability check uses the scaled price too.
    EXPECT_EQ(sheet->Food(), 1);
    // The candidate may be any of the other five, so the test relies on `offered` instead of a
    // fixed name.
    EXPECT_NE(offered, SurvivorId::Scavenger);
    ASSERT_EQ(sheet->LstSurvivor(), (std::vector<SurvivorId>{SurvivorId::Scavenger, offered}));
    EXPECT_EQ(LastLine().Content, engine::EnumName(offered) + " joins.");
    // Both stand at places of the field.
    int shown = 0;
    // Counts both ways of joining: the scavenger was recruited directly on the sheet, the other by
    // the action.
    for (const auto& place : battle->LstSurvivorLocation()) shown += place->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2);
}

TEST_F(RecruitActionTest, ARefusedOrDeclinedOfferRecruitsNobodyAndTakesNothing) {
    struct Case {
        const char* name;
        int32_t food;
        Answer answer;
        Lines lines;
    };
    // With nobody recruited the food factor is 1, so 9 food falls short of the full 10. The other
    // two cases have plenty of food, which leaves the answer as the only reason for the refusal.
    const Case cases[] = {
        {"not enough food", 9, Answer::Accept, {"Rec", "NotEnoughFood"}},
        {"declined", 20, Answer::Decline, {"Rec", "Rec_RefuseRecruit"}},
        {"closed without a choice", 20, Answer::Close, {"Rec", "Rec_RefuseRecruit"}},
    };
    for (const Case& c : cases) {
        // Adds the difference to reach the case's amount: 0 for the first case, 20 - 9 = 11 for
        // the second, 0 again for the third.
        sheet->AddFood(c.food - sheet->Food());
        EXPECT_EQ(Run([&] { return Event("Rec")->RecruitAction(); }, c.answer), c.lines) << c.name;
        EXPECT_EQ(opened, 1) << c.name;
        EXPECT_EQ(sheet->Food(), c.food) << c.name;
        EXPECT_TRUE(sheet->LstSurvivor().empty()) << c.name;
    }
}

TEST_F(RecruitActionTest, TwoPricesChargeTheChosenOneAndAClosedPopupPaysTheFirst) {
    struct Case {
        const char* name;
        Answer answer;
        const char* line;
        int32_t food;
        float maxHp;
    };
    // The amounts are running totals. The second price takes a fifth of the 100 maximum HP and no
    // food, leaving 80 and 9; the first price and the closed popup then take 4 food each, 9 to 5
    // to 1, and leave the 80 alone. Changing the order of the cases changes the expected numbers.
    const Case cases[] = {
        {"second price", Answer::Accept, "Sac_RecruitChoice2", 9, 80},
        {"first price", Answer::Decline, "Sac_RecruitChoice1", 5, 80},
        {"closed", Answer::Close, "Sac_RecruitChoice1", 1, 80},
    };
    size_t recruits = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Run([&] { return Event("Sac")->SacrificeRecruitAction(); }, c.answer),
                  (Lines{"Sac", c.line}))
            << c.name;
        EXPECT_EQ(sheet->Food(), c.food) << c.name;
        EXPECT_FLOAT_EQ(sheet->GetMaxHP(), c.maxHp) << c.name;
        // The increment is part of the check: one more survivor per case, and the total of 3 is
        // used again after the loop.
        EXPECT_EQ(sheet->LstSurvivor().size(), ++recruits) << c.name;
        // The line carries one change although the config row grants no reward. ASSERT guards
        // against a wrong count before the text is compared.
        ASSERT_EQ(LastLine().StatRewardsShow->size(), 1u);
        EXPECT_EQ(LastLine().Content,
                  engine::EnumName(offered) +
                      (c.answer == Answer::Accept ? " joins for walls." : " joins for food."));
    }
    // 1 food cannot pay 4: nobody joins.
    EXPECT_EQ(Run([&] { return Event("Sac")->SacrificeRecruitAction(); }, Answer::Decline),
              (Lines{"Sac", "NotEnoughFood"}));
    EXPECT_EQ(sheet->LstSurvivor().size(), recruits);
    EXPECT_EQ(sheet->Food(), 1);
}

TEST_F(RecruitActionTest, AFullShelterGetsTheOtherRewardAndNoSurvivorLeftEndsQuietly) {
    // Five of five: no popup, the other reward shown and granted.
    RecruitAllBut(1);
    sheet->SetSurvivorLimit(5);
    EXPECT_EQ(Run([&] { return Event("Rec")->RecruitAction(); }, Answer::Accept),
              (Lines{"Rec", "SurvivorReachLimit"}));
    EXPECT_EQ(opened, 0);
    // 9 + 6 = 15: the gain is granted in full although the scavenger is among the five, whose
    // factor of 0.85 lowers only what is paid.
    EXPECT_EQ(sheet->Food(), 15);
    ASSERT_EQ(LastLine().StatRewardsShow->size(), 1u);
    EXPECT_EQ((*LastLine().StatRewardsShow)[0].NumStr, "6");

    // With one candidate left and room for it, that one is offered.
    sheet->SetSurvivorLimit(6);
    // Raises 15 to 35, so the price cannot be what stops this recruit.
    sheet->AddFood(20);
    Run([&] { return Event("Rec")->RecruitAction(); }, Answer::Accept);
    EXPECT_EQ(offered, SurvivorId::Veteran);
    EXPECT_EQ(sheet->LstSurvivor().size(), 6u);

    // All six recruited: the recruit shows only its first line, the sacrifice grants silently.
    const int32_t food = sheet->Food();
    // The shelter is also full at six of six, yet no SurvivorReachLimit line appears: having no
    // candidate left takes precedence over having no room.
    EXPECT_EQ(Run([&] { return Event("Rec")->RecruitAction(); }, Answer::Accept), (Lines{"Rec"}));
    EXPECT_EQ(sheet->Food(), food);
    EXPECT_EQ(Run([&] { return Event("Sac")->SacrificeRecruitAction(); }, Answer::Accept), (Lines{"Sac"}));
    // Food:7 is the sacrifice row's AlterReward, paid here without a line of its own.
    EXPECT_EQ(sheet->Food(), food + 7);
    EXPECT_EQ(opened, 0);
}

// Opens the popup directly with a hand-made Param, without an event, so the layout and the
// callback are checked apart from any price being paid.
TEST_F(RecruitActionTest, APopupShowsItsLayoutAndTakesOneChoicePerShowing) {
    std::vector<bool> choices;
    struct Case {
        size_t costs;
        const char* button;
        bool twoRow;
        std::vector<bool> reported;
    };
    // The callback reports true for accepting or for the second price, and false for declining or
    // for the first. Three costs use the same two-row layout as two.
    const Case cases[] = {
        {1, "BtnRecruitAccept", false, {true}},
        {1, "BtnRecruitDecline", false, {false}},
        {3, "BtnRecruitCost2", true, {true}},
        {2, "BtnRecruitCost1", true, {false}},
    };
    const std::vector<EventStatRewardModel> costs = {
        {EventStatsReward::Food, "-3"}, {EventStatsReward::Food, "-5"}, {EventStatsReward::Gold, "-9"}};
    for (const Case& c : cases) {
        choices.clear();
        UIRecruitPopup::Param param;
        param.SurvivorId = SurvivorId::Doctor;
        // Takes the first c.costs entries, so one cost gives -3 alone and two give -3 and -5. The
        // cast supplies the signed offset that iterator arithmetic works with.
        param.ListCost.assign(costs.begin(), costs.begin() + static_cast<long>(c.costs));
        param.OnSelectOption = [&choices](bool v) { choices.push_back(v); };
        Orvik::UIManager::ShowPopup("Recruit", param);
        ASSERT_TRUE(
            RunUntil([&] { return Popup() && Popup()->VisibilityState == Orvik::VisibilityState::Shown; }));
        UIRecruitPopup* popup = Popup();
        EXPECT_EQ(popup->_tmpName->text(), "Doctor");
        EXPECT_EQ(popup->_tmpDesc->text(), "Patches you up.");
        EXPECT_EQ(popup->_tglTwoOptions->Visible(), c.twoRow) << c.button;
        EXPECT_EQ(popup->_tglOneOption->Visible(), !c.twoRow) << c.button;
        // The only cost, or the second of two, is on the second widget; a third is not shown.
        EXPECT_EQ(popup->_statCost2->_tmpNum->text().find(c.twoRow ? "5" : "3") != std::string::npos, true);
        if (c.twoRow) {
            EXPECT_NE(popup->_statCost1->_tmpNum->text().find("3"), std::string::npos);
        }
        Press(popup, c.button);
        Press(popup, c.button);  // a second tap during the hide is ignored
        EXPECT_EQ(choices, c.reported) << c.button;
        // The popup must be gone before the next case opens one; otherwise the next wait could
        // find this one and check its old contents.
        ASSERT_TRUE(RunUntil([&] { return Popup() == nullptr; }));
    }
    // Without a callback both buttons only close the popup.
    UIRecruitPopup::Param silent;
    silent.SurvivorId = SurvivorId::Man;
    silent.ListCost = {costs[0]};
    Orvik::UIManager::ShowPopup("Recruit", silent);
    ASSERT_TRUE(
        RunUntil([&] { return Popup() && Popup()->VisibilityState == Orvik::VisibilityState::Shown; }));
    Press(Popup(), "BtnRecruitAccept");
    EXPECT_TRUE(RunUntil([&] { return Popup() == nullptr; }));
}

TEST_F(RecruitActionTest, AStoppedRunMakesNoOfferAndChargesNothing) {
    // The run is quit before the visit: the opening line answers ForceStop, no popup opens.
    days->ForceStop();
    for (const char* id : {"Rec", "Sac"}) {
        // Held in a variable because ForceStopEvent() is read after the action has finished.
        auto event = Event(id);
        Lines lines = Run(
            [&] {
                return std::string(id) == "Rec" ? event->RecruitAction() : event->SacrificeRecruitAction();
            },
            Answer::Accept);
        // The opening line is still written to the feed; what the stop cuts off is everything
        // after it. Accept is passed so that a popup opened by mistake would be taken up and show
        // in the food and the survivors.
        EXPECT_EQ(lines, (Lines{id})) << id;
        EXPECT_EQ(opened, 0) << id;
        EXPECT_TRUE(event->ForceStopEvent()) << id;
    }
    EXPECT_EQ(sheet->Food(), 9);
    EXPECT_TRUE(sheet->LstSurvivor().empty());
}

}  // namespace
