// The level-up skill choice: cards filled from the offer, one grant per showing, the close after the
// chosen card's growth, the rarity backgrounds, and the battle's pause around the choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"
#include "game/Scenes/SkillSelectTemplates.h"
#include "game/UI/DaySystemUI/UISkillIcon.h"
#include "game/UI/DaySystemUI/UISkillSelectPopup.h"
#include "game/UIBattle/BattleFixture.h"

namespace {

using namespace Vantor;
using battletest::BattleTest;

// Drives the skill choice popup inside a running battle: an offer of ids goes in, cards are tapped
// through their buttons, and the outcome is read from the stats sheet's received counts, the
// cards' alpha and scale, and the popup's visibility state. Time is counted in frames at 60 per
// second, so the frame counts place a check before, during or after an animation. The card objects
// are reused between showings, so whatever one showing leaves on them has to be reset by the next.
// The last test starts from the stats sheet instead, to cover the pause around the choice.
class SkillSelectTest : public BattleTest {
  protected:
    // The templates are registered first because FindTemplate looks one up by name further down.
    // The battle popup is shown after the database has been swapped, and the closing assertions
    // make sure that every test has a stats sheet to count grants in.
    void SetUp() override {
        RegisterSkillSelectTemplates();
        BattleTest::SetUp();
        // The fixture's database with the choice popup added.
        auto db = std::make_shared<Orvik::UIPopupDatabase>(*popups->database);
        // The entry goes into a copy whose pointer is then swapped in, so anyone else holding the
        // fixture's own database does not see the extra popup.
        db->database.push_back({"SkillSelect", Orvik::UIPopupDatabase::FindTemplate("SkillSelect")});
        popups->database = db;
        battlePopup = ShowBattle();
        ASSERT_NE(battlePopup, nullptr);
        ASSERT_NE(battle->GetStatsManager(), nullptr);
    }

    // Waits up to 600 frames, about 10 s. The result is null if the popup never appears or is of
    // another type, and since a helper that returns a value cannot use ASSERT, callers have to
    // check the pointer themselves.
    UISkillSelectPopup* Show(std::vector<EventBuffId> ids) {
        Orvik::UIManager::ShowPopup("SkillSelect", SkillSelectOffer{std::move(ids)});
        EXPECT_TRUE(RunUntil([] { return Visible("SkillSelect") != nullptr; }, 600));
        return dynamic_cast<UISkillSelectPopup*>(Visible("SkillSelect"));
    }
    // True only once the hide has finished. A popup in the middle of hiding is already no longer
    // Shown but does not count here yet.
    static bool Hidden(UISkillSelectPopup* p) { return p->VisibilityState == Orvik::VisibilityState::Hidden; }
    int Received(EventBuffId id) const { return battle->GetStatsManager()->GetNumEventSkillBuffReceived(id); }
    // A missing id records a failure and yields a static blank record, so the returned reference
    // stays valid and the test can run on.
    static const ConfigEventSkillBuffRecord& Row(EventBuffId id) {
        const auto* r = ConfigManager::EventSkillBuff()->GetById(id);
        EXPECT_NE(r, nullptr) << engine::EnumName(id);
        static const ConfigEventSkillBuffRecord none{};
        return r ? *r : none;
    }
    static void Tap(UISkillSelectItem* card) { card->GetComponent<engine::Button>()->Press(); }
    static float Alpha(UISkillSelectItem* card) { return card->GetComponent<engine::CanvasGroup>()->alpha(); }
    static float Scale(UISkillSelectItem* card) { return card->transform()->localScale().x; }

    UIBattlePopup* battlePopup = nullptr;
    // The order matters, as tests address the cards by index: 0 is GunDmgBonus, 1 is GunExplosion
    // and 2 is DIBFreeze.
    const std::vector<EventBuffId> three{EventBuffId::GunDmgBonus, EventBuffId::GunExplosion,
                                         EventBuffId::DIBFreeze};
};

TEST_F(SkillSelectTest, CardsShowTheOfferInOrderAndPopIn) {
    UISkillSelectPopup* popup = Show(three);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_lstUISkill.size(), 3u);
    for (size_t i = 0; i < three.size(); ++i) {
        UISkillSelectItem* card = popup->_lstUISkill[i].Get();
        ASSERT_NE(card, nullptr);
        const auto& row = Row(three[i]);
        EXPECT_TRUE(card->gameObject()->activeSelf());
        EXPECT_EQ(card->_skillId, three[i]);
        EXPECT_EQ(card->_tmpSkillName->text(), row.Name);
        EXPECT_EQ(card->_tmpSkillDesc->text(), row.Description);
        EXPECT_FLOAT_EQ(Alpha(card), 1);
    }
    // The pop-in runs from 0.6 to full size over 0.4 s.
    Frames(40);
    // 40 frames are about 0.67 s, so the tween is over and only float rounding is left to
    // tolerate.
    for (auto& card : popup->_lstUISkill) EXPECT_NEAR(Scale(card.Get()), 1, 1e-3);
}

TEST_F(SkillSelectTest, ATapGrantsAtOnceGrowsTheCardFadesTheOthersAndClosesOnce) {
    UISkillSelectPopup* popup = Show(three);
    ASSERT_NE(popup, nullptr);
    // Half a second outlasts the 0.4 s pop-in, so the tap meets a card at full size.
    Frames(30);
    UISkillSelectItem* chosen = popup->_lstUISkill[1].Get();
    Tap(chosen);
    EXPECT_EQ(Received(EventBuffId::GunExplosion), 1) << "granted before any animation";
    // Taps during the choice's animation and the hide take nothing.
    Tap(popup->_lstUISkill[0].Get());
    // The tap above would raise GunDmgBonus and this one would grant GunExplosion a second time.
    // The counts read after the hide expose either.
    Tap(chosen);
    Frames(15);  // 0.25 s: the others have faded, the popup is still up
    EXPECT_FLOAT_EQ(Alpha(popup->_lstUISkill[0].Get()), 0);
    EXPECT_FLOAT_EQ(Alpha(popup->_lstUISkill[2].Get()), 0);
    EXPECT_FLOAT_EQ(Alpha(chosen), 1);
    EXPECT_EQ(popup->VisibilityState, Orvik::VisibilityState::Shown) << "the hide waits for the growth";
    // Together with the 15 frames before, this is 40 frames, about 0.67 s after the tap.
    Frames(25);  // past 0.6 s: the growth ended and the hide began
    EXPECT_NEAR(Scale(chosen), 1.1f, 1e-3);
    EXPECT_NE(popup->VisibilityState, Orvik::VisibilityState::Shown);
    // This tap lands during the hide, on a card that has faded to alpha 0. DIBFreeze must still
    // read 0 afterwards.
    Tap(popup->_lstUISkill[2].Get());
    ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    EXPECT_EQ(Received(EventBuffId::GunExplosion), 1);
    EXPECT_EQ(Received(EventBuffId::GunDmgBonus), 0);
    EXPECT_EQ(Received(EventBuffId::DIBFreeze), 0);

    // Shown again: every card is opaque and pops in again, and a new choice is taken.
    popup = Show({EventBuffId::TBDmgBonus, EventBuffId::GunDmgBonus, EventBuffId::DIBFreeze});
    ASSERT_NE(popup, nullptr);
    // The pointer dates from the first showing, so this also relies on the popup keeping its card
    // objects. A scale of 1.1 left over from the growth would fail, while a pop-in that restarted
    // at 0.6 passes.
    EXPECT_LT(Scale(chosen), 1.09f) << "the grown card pops in again";
    for (auto& card : popup->_lstUISkill) EXPECT_FLOAT_EQ(Alpha(card.Get()), 1);
    Frames(40);
    for (auto& card : popup->_lstUISkill) EXPECT_NEAR(Scale(card.Get()), 1, 1e-3);
    Tap(popup->_lstUISkill[0].Get());
    EXPECT_EQ(Received(EventBuffId::TBDmgBonus), 1);
}

// One id fills card 0, and the game objects of the other two are switched off rather than left
// with old content.
TEST_F(SkillSelectTest, ShortAndEmptyOffersHideTheSpareCards) {
    UISkillSelectPopup* popup = Show({EventBuffId::DIBFreeze});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_lstUISkill[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_lstUISkill[1]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_lstUISkill[2]->gameObject()->activeSelf());
    Tap(popup->_lstUISkill[0].Get());
    ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600));
    EXPECT_EQ(Received(EventBuffId::DIBFreeze), 1);

    // Nothing to choose: the popup closes by itself without a grant.
    Orvik::UIManager::ShowPopup("SkillSelect", SkillSelectOffer{});
    // The popup is still Hidden from the showing before, so waiting for Hidden straight away would
    // succeed before the empty offer had opened. Seeing it leave that state first makes the next
    // wait meaningful.
    ASSERT_TRUE(RunUntil([&] { return popup->VisibilityState != Orvik::VisibilityState::Hidden; }, 60));
    ASSERT_TRUE(RunUntil([&] { return Hidden(popup); }, 600)) << "an empty offer must not stay open";
    for (auto& card : popup->_lstUISkill) EXPECT_FALSE(card->gameObject()->activeSelf());
    // The 1 comes from the earlier tap. A grant made by the empty showing would turn it into 2.
    EXPECT_EQ(Received(EventBuffId::DIBFreeze), 1);
}

TEST_F(SkillSelectTest, RarityPicksTheBackgroundAndNoneKeepsIt) {
    UISkillSelectPopup* popup = Show(three);
    ASSERT_NE(popup, nullptr);
    UISkillSelectItem* card = popup->_lstUISkill[0].Get();
    UISkillIcon* icon = card->_skillIcon.Get();
    ASSERT_NE(icon, nullptr);
    auto common = std::make_shared<engine::Sprite>();
    auto legendary = std::make_shared<engine::Sprite>();
    auto mythical = std::make_shared<engine::Sprite>();
    auto before = std::make_shared<engine::Sprite>();
    // The card and its icon hold separate sprite fields, so both get the same set. The four
    // sprites are distinct objects compared by pointer, and "before" stands for a background
    // nobody has touched.
    card->_bgCommon = icon->_bgCommon = common;
    card->_bgLegendary = icon->_bgLegendary = legendary;
    card->_bgMythical = icon->_bgMythical = mythical;

    struct Case {
        EventBuffId id;
        std::shared_ptr<engine::Sprite> expected;
    };
    for (const Case& c : {Case{EventBuffId::GunDmgBonus, common}, Case{EventBuffId::GunExplosion, legendary},
                          Case{EventBuffId::DIBFreeze, mythical}}) {
        SCOPED_TRACE(engine::EnumName(c.id));
        // Both backgrounds are reset for each case; otherwise a Setup that did nothing could pass
        // on a sprite set earlier.
        card->_bgRarity->SetSprite(before);
        icon->_background->SetSprite(before);
        card->Setup(c.id);
        EXPECT_EQ(card->_bgRarity->sprite(), c.expected);
        EXPECT_EQ(icon->_background->sprite(), c.expected);
        // The card's Setup has already set the icon's background, so it is reset again to let the
        // icon's own Setup prove itself.
        icon->_background->SetSprite(before);
        icon->Setup(c.id);  // the id overload looks the rarity up itself
        EXPECT_EQ(icon->_background->sprite(), c.expected);
    }

    // Row returns a reference into the config table, so a copy is taken before its rarity is
    // changed. Passing the record itself makes the icon use the changed rarity instead of looking
    // the id up.
    ConfigEventSkillBuffRecord none = Row(EventBuffId::GunDmgBonus);
    none.Rarity = EventBuffRarity::None;
    icon->_background->SetSprite(before);
    icon->Setup(none);
    EXPECT_EQ(icon->_background->sprite(), before) << "a rarity without a picture keeps the old one";

    // No background to set: only the icon changes.
    icon->_background = nullptr;
    // No expectation follows: the call only has to get through with a null background.
    icon->Setup(EventBuffId::GunExplosion);
    // An id the icon database lacks hides the icon instead of drawing a blank.
    icon->_iconDatabase = std::make_shared<IconSkillBuffDatabase>();
    icon->Setup(EventBuffId::GunExplosion);
    EXPECT_FALSE(icon->_iconSkillBuff->enabled());
    EXPECT_EQ(icon->_iconSkillBuff->sprite(), nullptr);
}

TEST_F(SkillSelectTest, TheStatSheetPausesTheBattleUntilTheChoiceCloses) {
    const std::shared_ptr<StatsManager> sheet = battle->GetStatsManager();
    // The task is kept rather than awaited, because the test itself must tap the card that lets it
    // finish. The frames run by RunUntil carry it forward.
    engine::Task<void> choice = sheet->ShowSelectSkillPopup();
    ASSERT_TRUE(RunUntil([] { return Visible("SkillSelect") != nullptr; }, 600));
    auto* popup = dynamic_cast<UISkillSelectPopup*>(Visible("SkillSelect"));
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->_param.ListEventBuffId.empty());
    EXPECT_TRUE(battle->Pause);
    const EventBuffId offered = popup->_param.ListEventBuffId.front();
    // The sheet chooses the offer, so the id is read from the popup's parameter and the grant is
    // measured against a count taken before the tap.
    const int before = Received(offered);
    Tap(popup->_lstUISkill[0].Get());
    EXPECT_EQ(Received(offered), before + 1);
    EXPECT_TRUE(battle->Pause) << "paused while the popup is still up";
    ASSERT_TRUE(RunUntil([&] { return choice.IsCompleted(); }, 600));
    EXPECT_TRUE(Hidden(popup));
    // The pause is released only with the whole choice: it held while the popup was open and after
    // the grant, and ends once the task has completed and the popup is hidden.
    EXPECT_FALSE(battle->Pause);
}

}  // namespace
