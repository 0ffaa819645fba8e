// Message box: rows and texts, answers to the callback, the keep-open case, one answer per showing and
// a question replaced while the box is shown.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"

using Orvik::UIManager;
using Orvik::UIMessageBox;
using Action = UIMessageBox::MessageBoxAction;
using Type = UIMessageBox::MessageBoxType;

// Puts questions to a UIMessageBox through UIManager::ShowMessage and answers them by calling its
// button handlers directly. SetUp adds a box template to the database of the shared popup fixture,
// and the tests then reach the box by name through Box(). Ask() opens a question and runs frames
// until the box is shown, so the answers start from a finished show. The callbacks write into
// locals of the test body, and their return value decides whether the box hides, so the tests
// check the recorded answers together with the visibility state.
class MessageBoxTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The base SetUp must have run, since it creates db. The name has to be the one
        // ShowMessage opens, because Box() looks up the same one.
        db->database.push_back({"MessageBox", [](engine::Transform*) { return BuildBox(); }});
    }
    // Starts from the fixture's general popup template, so the box has the usual show and hide
    // times, then hangs rows and texts below its Container and stores them in the box's fields.
    static engine::GameObject* BuildBox() {
        auto* go = Build<UIMessageBox>({});
        auto* box = go->GetComponent<UIMessageBox>();
        auto* content = go->transform()->Find("Container");
        auto* rows = engine::GameObject::Create<engine::RectTransform>("Rows", content);
        rows->SetActive(false);  // toggles take their group when they are first active
        auto* group = rows->AddComponent<Orvik::UIZunToggleGroup>();
        // Addresses of the box's own fields, so that writing through slot in the loop fills the
        // box and not a copy.
        engine::Ref<Orvik::UIZunToggle>* slots[] = {&box->_zunTglOK, &box->_zunTglOKCancel,
                                                    &box->_zunTglYesNo, &box->_zunTglConfirmCancel};
        for (auto* slot : slots) {
            auto* row = engine::GameObject::Create<engine::RectTransform>("Row", rows->transform());
            auto* t = row->AddComponent<Orvik::UIZunToggle>();
            t->group = group;
            *slot = t;
        }
        // By now each toggle has its group, so the first activation finds it set.
        rows->SetActive(true);
        box->_tmpTitle =
            engine::GameObject::Create<engine::RectTransform>("Title", content)->AddComponent<engine::Text>();
        box->_tmpMessage =
            engine::GameObject::Create<engine::RectTransform>("Body", content)->AddComponent<engine::Text>();
        return go;
    }
    // Null until a first question has created the box, so tests call it only after a show.
    UIMessageBox* Box() { return Popup<UIMessageBox>("MessageBox"); }
    // Asks and lets the show finish.
    void Ask(const std::string& title, Type type, UIMessageBox::OnMessageBoxAction cb) {
        UIManager::ShowMessage(title, "body of " + title, type, std::move(cb));
        ASSERT_GE(FramesUntil([&] { return ShownNow("MessageBox"); }), 0);
    }
};

TEST_F(MessageBoxTest, ShowsTheRowAndTextsOfTheQuestionAndDeliversTheAnswerBeforeTheHide) {
    // The callback stores the state it sees at the moment of the answer. Shown there, and Hiding
    // after the click, proves that the answer is delivered first.
    std::vector<std::pair<Action, Orvik::VisibilityState>> answers;
    Ask("Quit?", Type::Yes_No, [&](Action a) {
        answers.emplace_back(a, Box()->VisibilityState);
        return true;
    });
    auto* box = Box();
    EXPECT_EQ(box->_tmpTitle->text(), "Quit?");
    EXPECT_EQ(box->_tmpMessage->text(), "body of Quit?");
    EXPECT_TRUE(box->_zunTglYesNo->Visible());
    EXPECT_FALSE(box->_zunTglOK->Visible());
    box->OnYesClick();
    box->OnNoClick();  // during the hide: ignored
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, Action::Accept);
    EXPECT_EQ(answers[0].second, Orvik::VisibilityState::Shown);
    EXPECT_EQ(box->VisibilityState, Orvik::VisibilityState::Hiding);
}

TEST_F(MessageBoxTest, AFalseAnswerKeepsTheBoxOpenAndItStillAnswers) {
    std::vector<Action> answers;
    // Only Accept returns true. Cancel gives Deny and false, so the box stays; the first OK gives
    // Accept and hides it; the second OK meets a hiding box and adds nothing.
    Ask("Continue?", Type::OK_Cancel, [&](Action a) {
        answers.push_back(a);
        return a == Action::Accept;
    });
    auto* box = Box();
    EXPECT_TRUE(box->_zunTglOKCancel->Visible());
    box->OnCancelClick();
    EXPECT_EQ(box->VisibilityState, Orvik::VisibilityState::Shown);
    box->OnOKClick();
    box->OnOKClick();
    EXPECT_EQ(answers, (std::vector<Action>{Action::Deny, Action::Accept}));
    EXPECT_EQ(box->VisibilityState, Orvik::VisibilityState::Hiding);
}

TEST_F(MessageBoxTest, WithoutACallbackEveryButtonCloses) {
    for (auto press : {&UIMessageBox::OnOKClick, &UIMessageBox::OnNoClick}) {
        Ask("Note", Type::OK, {});
        (Box()->*press)();
        EXPECT_EQ(Box()->VisibilityState, Orvik::VisibilityState::Hiding);
        // Lets the hide end, so that the next round asks a hidden box and its show is not
        // deferred.
        ASSERT_GE(FramesUntil([&] { return HiddenNow("MessageBox"); }), 0);
    }
}

TEST_F(MessageBoxTest, AQuestionAskedWhileShownReplacesTextsAndCallback) {
    std::vector<std::string> calls;
    Ask("First", Type::Yes_No, [&](Action) {
        calls.push_back("first");
        return true;
    });
    // No frame runs between this call and the checks, so texts, row and callback must be replaced
    // within the call itself.
    UIManager::ShowMessage("Second", "body of Second", Type::Confirm_Cancel, [&](Action) {
        calls.push_back("second");
        return true;
    });
    auto* box = Box();
    EXPECT_EQ(box->_tmpTitle->text(), "Second");
    EXPECT_TRUE(box->_zunTglConfirmCancel->Visible());
    box->OnYesClick();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    // A callback that asks a new question in the box leaves it open for that one.
    calls.clear();
    Ask("Third", Type::Yes_No, [&](Action) {
        calls.push_back("third");
        // The outer callback returns true, which would normally hide the box, but the new question
        // asked here takes precedence. The inner callback runs after the outer one has returned
        // and uses only calls, which lives in the test body.
        UIManager::ShowMessage("Fourth", "", Type::OK, [&](Action) {
            calls.push_back("fourth");
            return true;
        });
        return true;
    });
    Box()->OnYesClick();
    EXPECT_EQ(Box()->VisibilityState, Orvik::VisibilityState::Shown);
    EXPECT_EQ(Box()->_tmpTitle->text(), "Fourth");
    Box()->OnOKClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "fourth"}));
}

TEST_F(MessageBoxTest, WithoutAnArgumentTheBoxReportsItAndItsButtonsDoNothing) {
    UIManager::ShowPopup("MessageBox");
    ASSERT_GE(FramesUntil([&] { return ShownNow("MessageBox"); }), 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Message box has no param??"));
    Box()->OnOKClick();
    EXPECT_EQ(Box()->VisibilityState, Orvik::VisibilityState::Shown);
    // An argument of another type counts as none.
    Box()->Hide(true);
    UIManager::ShowPopup("MessageBox", std::string("not a question"));
    // The instant hide above makes this a full show from Hidden. On a box still shown the wait
    // would end after 0 frames.
    ASSERT_GE(FramesUntil([&] { return ShownNow("MessageBox"); }), 0);
    Box()->OnOKClick();
    EXPECT_EQ(Box()->VisibilityState, Orvik::VisibilityState::Shown);
}
