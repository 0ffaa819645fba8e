// Branching dialogue data: the nested tree through its stored text, and a frame's stored actions run.
#include <gtest/gtest.h>

#include <string>

#include "ScriptActionFixture.h"
#include "kit/Dialogue/Data/DialogueData.h"
#include "kit/ScriptAction/ScriptSequence.h"
#include "support/Headless.h"

namespace {

using namespace Tarnel;

class DialogueDataTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Stored actions are rebuilt by their type name, so the types must be registered before a
        // sequence is made from them.
        scriptfixture::RegisterAll();
        // The journal is one static list for the whole process, so entries from an earlier test
        // would otherwise show up in this one.
        scriptfixture::Journal().clear();
    }
};

DialogueFrame Frame(std::string message) {
    DialogueFrame f;
    f.NpcTalk = DialogueNPC{"Mira", 1, "happy"};
    f.NpcDisplayName = "Mira";
    f.MessageType = "Talk";
    f.Message = std::move(message);
    // Uses f.Message because the parameter has been moved from by now. The message "bye" gives the
    // key "dlg_bye".
    f.LingoKey = "dlg_" + f.Message;
    return f;
}

// Two frames; the second offers two choices, one of which leads to a branch of its own.
DialogueFrameSequence Tree() {
    DialogueFrame branchEnd = Frame("bye");
    branchEnd.ActionSequence = std::vector<ScriptActionJson>{scriptfixture::Stored("wave")};
    DialogueChoiceItem stay{"Stay", "dlg_stay", DialogueFrameSequence{{branchEnd}}, nullptr};
    DialogueChoiceItem leave{"Leave", "dlg_leave", std::nullopt, nullptr};

    DialogueOption choose;
    choose.MultiChoices = DialogueMultiChoice{{stay, leave}, false};
    DialogueOption listen;
    listen.Listen = DialogueListen{{DialogueNPC{"Oren", 0, ""}}};
    DialogueOption typed;
    typed.Input = DialogueInput{"Name"};

    DialogueFrame ask = Frame("choose");
    // The order matters to the round-trip test, which reads the choices from index 1.
    ask.LstOptions = {listen, choose, typed};
    ask.ActionSequence =
        std::vector<ScriptActionJson>{scriptfixture::Stored("a"), scriptfixture::Stored("b")};
    return DialogueFrameSequence{{Frame("hello"), ask}};
}

TEST_F(DialogueDataTest, TheNestedTreeRoundTripsThroughItsStoredText) {
    DialogueFrameSequence tree = Tree();
    std::string text = engine::json::ToText(tree);
    DialogueFrameSequence back;
    std::string why;
    ASSERT_TRUE(engine::json::ReadModelText(text, back, why)) << why;
    // Comparing the objects shows that nothing compared by equality was lost. Writing the copy out
    // again also shows that the text form is stable.
    EXPECT_EQ(back, tree);
    EXPECT_EQ(engine::json::ToText(back), text);
    // A frame without actions keeps none, stored as null.
    EXPECT_FALSE(back.LstFrames[0].ActionSequence.has_value());
    EXPECT_TRUE(engine::json::ToJson(back.LstFrames[0])["ActionSequence"].is_null());
    const auto& stay = back.LstFrames[1].LstOptions[1].MultiChoices->LstItems[0];
    ASSERT_TRUE(stay.FrameSequence.has_value());
    EXPECT_EQ(stay.FrameSequence->LstFrames[0].Message, "bye");
    EXPECT_EQ(stay.Parent, nullptr);  // not stored
}

TEST_F(DialogueDataTest, AWrongValueDeepInTheTreeIsRefusedWithItsPath) {
    std::string text = R"({"LstFrames":[{"LstOptions":[{"MultiChoices":{"LstItems":[{"FrameSequence":)"
                       R"({"LstFrames":[{"NpcTalk":{"SlotIndex":"left"}}]}}]}}]}]})";
    DialogueFrameSequence back;
    std::string why;
    EXPECT_FALSE(engine::json::ReadModelText(text, back, why));
    // Each level puts its own field name, with an index for lists, in front of the message from
    // below, so the path reads from the root down to the bad value. The fields left out of the
    // text are not reported.
    EXPECT_EQ(why,
              "LstFrames[0]: LstOptions[0]: MultiChoices: LstItems[0]: FrameSequence: LstFrames[0]: "
              "NpcTalk: SlotIndex: expected a whole number");
}

TEST_F(DialogueDataTest, AFramesStoredActionsRunAsASequence) {
    DialogueFrameSequence tree = Tree();
    ScriptSequence seq;
    // The list is passed as a pointer, so a frame without actions becomes null instead of
    // dereferencing an empty optional.
    seq.AddLstJsons(tree.LstFrames[0].ActionSequence ? &*tree.LstFrames[0].ActionSequence : nullptr);
    EXPECT_TRUE(seq.ListActions.empty());  // none adds nothing

    ScriptSequence asked(*tree.LstFrames[1].ActionSequence);
    // The result can be read right away because no step waits for a frame; a step with a frame
    // count would need frames to run first.
    EXPECT_EQ(asked.Run().Result(), ScriptStatus::Complete);
    // Every step leaves a start and an end, in the stored order, so a skipped or repeated step
    // would change this list.
    EXPECT_EQ(scriptfixture::Journal(), (std::vector<std::string>{"start:a", "end:a", "start:b", "end:b"}));
}

}  // namespace
