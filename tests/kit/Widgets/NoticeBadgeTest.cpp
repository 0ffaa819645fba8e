// Notice badges following the notices of their triggers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Util/UI/UINotice/UINoticeItem.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using Tarnel::NoticeStatus;

// Each test its own trigger type, so the shared managers start empty.
enum class Place1 { Home, Shop, Bag };
enum class Place2 { Home, Shop, Bag };
enum class Place3 { Home, Shop, Bag };

// Counts Show calls so that a test can prove that no redraw took place, which text and sprite
// alone cannot when the values stay the same. Declaring the copy constructor suppresses the
// implicit default one, hence both are spelled out.
template <class T>
class Badge : public Tarnel::UINoticeItem<T> {
  public:
    Badge() = default;
    Badge(const Badge&) = default;
    int shows = 0;
    void Show(const Tarnel::NoticeInfo* info) override {
        ++shows;
        Tarnel::UINoticeItem<T>::Show(info);
    }
};

// Three separate empty sprites are enough, as the colours are told apart by pointer.
class NoticeBadgeTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        green = std::make_shared<engine::Sprite>();
        yellow = std::make_shared<engine::Sprite>();
        red = std::make_shared<engine::Sprite>();
    }
    template <class T>
    Badge<T>* NewBadge(T trigger, bool runInAwake = true) {
        auto* go = GameObject::Create<engine::RectTransform>("Badge");
        // Kept inactive while its fields are filled in, because activation starts the badge.
        // Started earlier, it would register before its trigger, label and sprites were set.
        go->SetActive(false);
        auto* b = go->AddComponent<Badge<T>>();
        b->Trigger = trigger;
        b->_runInAwake = runInAwake;
        b->_imgIcon = go->AddComponent<engine::Image>();
        b->_txt =
            GameObject::Create<engine::RectTransform>("Num", go->transform())->AddComponent<engine::Text>();
        b->_sprGreen = green;
        b->_sprYellow = yellow;
        b->_sprRed = red;
        go->SetActive(true);  // created: registers
        return b;
    }
    std::shared_ptr<engine::Sprite> green, yellow, red;
};

TEST_F(NoticeBadgeTest, CountedSourcesDriveTheNumberAndStatusTheColour) {
    using P = Place1;
    auto& m = Tarnel::UINoticeManager<P>::Instance();
    auto* b = NewBadge(P::Shop);
    EXPECT_FALSE(b->gameObject()->activeSelf());  // no notice yet

    m.AddInfo(P::Shop, NoticeStatus::Red, "sale");
    // Sources are counted by key, so "sale" and "new" make 2.
    m.AddInfo(P::Shop, NoticeStatus::Red, "new");
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->_txt->text(), "2");
    EXPECT_EQ(b->_imgIcon->sprite(), red);

    m.RemoveInfo(P::Shop, NoticeStatus::Red, "sale");
    EXPECT_EQ(b->_txt->text(), "1");
    // Removing the last source with None hides the badge, but the text is still brought down to 0.
    m.RemoveInfo(P::Shop, NoticeStatus::None, "new");
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->_txt->text(), "0");
    EXPECT_EQ(b->_imgIcon->sprite(), red);     // None leaves the marker
    ASSERT_NE(m.GetNotice(P::Shop), nullptr);  // stays stored

    m.AddInfo(P::Shop, NoticeStatus::Yellow, "a");
    // The status decides visibility, not the count: Red with no sources left keeps the badge on
    // screen.
    m.RemoveInfo(P::Shop, NoticeStatus::Red, "a");  // last source, still shown with 0
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->_txt->text(), "0");
}

TEST_F(NoticeBadgeTest, CallsThatChangeNothingCountedStoreTheStatusWithoutARedraw) {
    using P = Place2;
    auto& m = Tarnel::UINoticeManager<P>::Instance();
    auto* b = NewBadge(P::Bag);
    m.AddInfo(P::Bag, NoticeStatus::Green, "x");
    // Taken after the first notice, since creating the badge and adding "x" may already have
    // called Show.
    int shows = b->shows;
    EXPECT_EQ(b->_imgIcon->sprite(), green);

    m.AddInfo(P::Bag, NoticeStatus::Red, "x");  // already counted
    EXPECT_EQ(m.GetNotice(P::Bag)->Status, NoticeStatus::Red);
    EXPECT_EQ(b->_imgIcon->sprite(), green);
    m.RemoveInfo(P::Bag, NoticeStatus::Yellow, "never");  // not counted
    EXPECT_EQ(m.GetNotice(P::Bag)->Status, NoticeStatus::Yellow);
    EXPECT_EQ(b->shows, shows);

    // The stored notice is Yellow with a count of 1: the status comes from the ignored removal,
    // the count from "x". The same pair again changes nothing.
    m.UpdateInfo(P::Bag, NoticeStatus::Yellow, 1);  // as stored
    EXPECT_EQ(b->shows, shows);
    // A new count forces the redraw, and only now does the icon catch up, going from green
    // straight to yellow without ever showing the stored Red.
    m.UpdateInfo(P::Bag, NoticeStatus::Yellow, 5);
    EXPECT_EQ(b->shows, shows + 1);
    EXPECT_EQ(b->_txt->text(), "5");
    EXPECT_EQ(b->_imgIcon->sprite(), yellow);

    m.RemoveInfo(P::Home, NoticeStatus::Red, "x");  // no notice: nothing stored
    EXPECT_EQ(m.GetNotice(P::Home), nullptr);
}

TEST_F(NoticeBadgeTest, BadgesShareATriggerAndMoveToAnother) {
    using P = Place3;
    auto& m = Tarnel::UINoticeManager<P>::Instance();
    m.UpdateInfo(P::Home, NoticeStatus::Green, 3);
    auto* a = NewBadge(P::Home);
    auto* b = NewBadge(P::Home);
    EXPECT_TRUE(a->gameObject()->activeSelf());  // a badge made later shows the stored notice
    m.UpdateInfo(P::Home, NoticeStatus::Red, 4);
    EXPECT_EQ(a->_txt->text(), "4");
    EXPECT_EQ(b->_txt->text(), "4");

    // Moving also takes the badge off its old trigger. It hides but keeps its old "4", and the
    // later 6 for Home must not reach it.
    b->UpdateTrigger(P::Shop);  // no notice there
    EXPECT_FALSE(b->gameObject()->activeSelf());
    m.UpdateInfo(P::Home, NoticeStatus::Red, 6);
    EXPECT_EQ(b->_txt->text(), "4");
    m.UpdateInfo(P::Shop, NoticeStatus::Green, 1);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // The stored notice of the new trigger is shown at once, without waiting for an update.
    a->UpdateTrigger(P::Shop);
    EXPECT_EQ(a->_txt->text(), "1");

    // A destroyed badge leaves its list; one not registering itself waits for the host.
    engine::Object::DestroyImmediate(a->gameObject());
    auto* c = NewBadge(P::Shop, false);
    // This update walks the list that the destroyed badge was in, so it also checks that no dead
    // entry is left. The unregistered badge keeps its empty text.
    m.UpdateInfo(P::Shop, NoticeStatus::Yellow, 2);
    EXPECT_EQ(b->_txt->text(), "2");
    EXPECT_EQ(c->_txt->text(), "");
    // Adding a badge by hand shows the stored notice immediately, and removing it hides the badge
    // again.
    m.AddUIItem(c);
    EXPECT_EQ(c->_txt->text(), "2");
    m.RemoveUIItem(c);
    EXPECT_FALSE(c->gameObject()->activeSelf());
}

}  // namespace
