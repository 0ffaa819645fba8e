// Toast alerts: the 1.5 s gate, replacing the alert on screen, the rise, display and fade timeline, the
// pool, and the older multi-part queue.
#include <gtest/gtest.h>

#include <any>

#include "PopupFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"
#include "framework/UI/Scripts/UIAlert/UIAlertManager.h"

using Orvik::AlertType;
using Orvik::UIManager;

// Builds the toast manager by hand, as a scene would have it. A call to UIManager goes to this
// manager, which checks its gate, takes an item from the pool or clones the prefab, and runs the
// item's timeline under the container.
class AlertTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        auto* go = engine::GameObject::Create("Alerts", manager->transform());
        alerts = go->AddComponent<Orvik::UIAlertEffectManager>();
        alerts->alertContainer = Element("AlertContainer")->transform();
        auto* prefab = Element("AlertPrefab", {600, 80});
        auto* item = prefab->AddComponent<Orvik::UIAlertItemWithEffect>();
        item->AlertBackground = prefab->AddComponent<engine::Image>();
        item->AlertMessage = Element("Label", {600, 80}, prefab)->AddComponent<engine::Text>();
        item->AlertNormalColor = {1, 1, 1, 1};
        item->AlertErrorColor = {1, 0, 0, 1};
        // The prefab is switched off once it is complete, so that it is not on screen itself and
        // only its copies appear.
        prefab->SetActive(false);
        alerts->alertPrefab = item;
        // The static call on UIManager reaches the toasts through this field, so it has to be set
        // before a test shows an alert that way.
        manager->_alertEffectManager = alerts;
    }
    // Finds items by their place under the container. Items waiting in the pool stay there as
    // inactive children, so a result may be one that is not on screen; an index past the end gives
    // null.
    Orvik::UIAlertItemWithEffect* Item(size_t i) {
        auto* c = alerts->alertContainer.Get();
        return i < static_cast<size_t>(c->childCount()) ? c->GetChild(static_cast<int>(i))
                                                              ->gameObject()
                                                              ->GetComponent<Orvik::UIAlertItemWithEffect>()
                                                        : nullptr;
    }
    float Y(Orvik::UIAlertItemWithEffect* item) { return item->transform()->localPosition().y; }

    Orvik::UIAlertEffectManager* alerts = nullptr;
};

TEST_F(AlertTest, AnAlertRisesFadesInStaysFadesOutAndIsPooled) {
    UIManager::ShowAlertMessage("Not enough gold!", AlertType::Normal);
    auto* item = Item(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->AlertMessage->text(), "Not enough gold!");
    EXPECT_FLOAT_EQ(Y(item), 320);
    EXPECT_FLOAT_EQ(item->AlertMessage->color().a, 0);
    Seconds(1.0f);
    // Starting from 320, one second of the rise gives 320 + 80 / 2 = 360. One frame moves the item
    // by about 0.67, so the tolerance allows some two frames of drift.
    EXPECT_NEAR(Y(item), 360, 1.5f);  // linear rise of 80 over 2 s
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Y(item), 400);
    EXPECT_FLOAT_EQ(item->AlertMessage->color().a, 1);
    Seconds(2.8f);  // 4.9 s: still displayed
    EXPECT_FALSE(item->isFadeOut);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    // Now at 5.2 s. The fade-out begins between this check and the one at 4.9 s, and takes less
    // than the 2 s that follow.
    Seconds(0.3f);
    EXPECT_TRUE(item->isFadeOut);
    Seconds(2.0f);  // 7.2 s
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(alerts->displayCoroutine->has_value());
    EXPECT_EQ(alerts->_alertItemPool->size(), 1u);
}

TEST_F(AlertTest, TheGateDropsAlertsWithinOneAndAHalfSecondsAndANewOneEndsTheOldOne) {
    UIManager::ShowAlertMessage("first", AlertType::Normal);
    Seconds(1.0f);
    UIManager::ShowAlertMessage("dropped", AlertType::Normal);
    EXPECT_EQ(Item(0)->AlertMessage->text(), "first");
    EXPECT_EQ(alerts->alertContainer->childCount(), 1);
    // Brings the time since the first alert to 1.6 s, just past the 1.5 s gate. The first item is
    // still on screen, so the new alert has to replace it.
    Seconds(0.6f);
    UIManager::ShowAlertMessage("second", AlertType::Error);
    // The first item went back to the pool at once and was taken again for the new alert.
    EXPECT_EQ(alerts->alertContainer->childCount(), 1);
    auto* item = Item(0);
    EXPECT_EQ(item->AlertMessage->text(), "second");
    // A reused item starts its timeline from the beginning, at 320, instead of going on from the
    // height the first alert had reached.
    EXPECT_FLOAT_EQ(Y(item), 320);
    EXPECT_EQ(item->AlertMessage->color().r, 1);
    EXPECT_EQ(item->AlertMessage->color().g, 0);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_FALSE(alerts->canShowAlert);
    // The second alert closed the gate again, and the wait counts from that alert, not from the
    // first.
    Seconds(1.6f);
    EXPECT_TRUE(alerts->canShowAlert);
}

TEST_F(AlertTest, SeveralTextsShowTheLastAndOtherDataIsSkipped) {
    // The values are wrapped as std::string explicitly, because std::any keeps the exact type and
    // a bare literal would be stored as a character pointer. The 42 holds no text and is passed
    // over.
    alerts->ShowAlertMessage(AlertType::Normal, {std::any(std::string("one")), std::any(42),
                                                 std::any(std::string()), std::any(std::string("two"))});
    EXPECT_EQ(Item(0)->AlertMessage->text(), "two");
    EXPECT_TRUE(alerts->canShowAlert);  // the ungated entry leaves the gate open
}

// A replaced alert's rise keeps running and can end its item a second time while it waits in the pool.
TEST_F(AlertTest, AnItemAlreadyInThePoolIsNotPooledTwice) {
    UIManager::ShowAlertMessage("first", AlertType::Normal);
    auto* item = Item(0);
    // Two direct calls stand for an item that ends twice, once when it is replaced and once when
    // its own rise finishes.
    alerts->EnqueueAlertItem(item);
    alerts->EnqueueAlertItem(item);
    EXPECT_EQ(alerts->_alertItemPool->size(), 1u);
    // If the item were in the pool twice, both alerts would get the same object and "b" would
    // overwrite "a". Two children with different texts show that the second alert got its own.
    alerts->ShowAlertMessage(AlertType::Normal, {std::any(std::string("a"))});
    alerts->ShowAlertMessage(AlertType::Normal, {std::any(std::string("b"))});
    EXPECT_EQ(alerts->alertContainer->childCount(), 2);
    EXPECT_EQ(Item(0)->AlertMessage->text(), "a");
    EXPECT_EQ(Item(1)->AlertMessage->text(), "b");
}

TEST_F(AlertTest, TheOlderQueueShowsAlertsHalfASecondApartRisingFromTwenty) {
    auto* go = engine::GameObject::Create("OldAlerts");
    auto* queue = go->AddComponent<Orvik::UIAlertManager>();
    queue->alertContainer = Element("OldContainer")->transform();
    auto* prefab = Element("OldPrefab", {600, 80});
    auto* item = prefab->AddComponent<Orvik::UIAlertItem>();
    item->Container = prefab->transform();
    item->AlertMessage = Element("Label", {600, 80}, prefab)->AddComponent<engine::Text>();
    item->AlertIcon = Element("Icon", {80, 80}, prefab)->AddComponent<engine::Image>();
    prefab->SetActive(false);
    queue->alertPrefab = item;
    // All three are requested in the same frame. The first appears at once and the others wait in
    // the queue, each about half a second behind the one before.
    for (const char* text : {"a", "b", "c"}) queue->ShowAlertMessage(text, AlertType::Normal);
    auto* c = queue->alertContainer.Get();
    EXPECT_EQ(c->childCount(), 1);
    // Slightly more than the 0.5 s gap, so that a frame of rounding cannot hide the second alert.
    Seconds(0.52f);
    EXPECT_EQ(c->childCount(), 2);
    Seconds(0.5f);
    ASSERT_EQ(c->childCount(), 3);
    auto* first = c->GetChild(0);
    // The first alert has been rising for 0.52 + 0.5 = 1.02 s. It covers 50 in 2 s from a start of
    // 20, which gives 45.5.
    EXPECT_NEAR(first->localPosition().y, 20 + 50 * (1.02f / 2), 1.5f);
    Seconds(1.f);
    EXPECT_FALSE(first->gameObject()->activeSelf());  // back in the pool after 2 s
    // A number is not accepted as alert text: the call logs an error instead of showing it.
    queue->ShowAlertMessage(AlertType::Normal, {std::any(3.5)});
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[Show Alert] Wrong data"));
}
