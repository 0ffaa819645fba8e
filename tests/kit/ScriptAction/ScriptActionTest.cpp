// Scripted actions: stored texts and the registry, sequences, multi-actions, cancellation, delays.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ScriptActionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "kit/ScriptAction/ScriptConnectWithCurrentScene.h"
#include "kit/ScriptAction/ScriptSequence.h"
#include "support/Headless.h"

namespace {

using engine::LogLevel;
using scriptfixture::Journal;
using scriptfixture::Step;
using scriptfixture::StepAction;
using scriptfixture::Stored;
using Tarnel::ScriptActionJson;
using Tarnel::ScriptMultiAction;
using Tarnel::ScriptSequence;
using Tarnel::ScriptStatus;
using Strings = std::vector<std::string>;

// Runs scripted actions in a headless engine and checks what they leave behind. A test builds
// journalling step actions, directly or as stored Type-and-text entries, hands them to a sequence
// or a multi-action, advances frames until the returned task completes, then compares its result
// with the journal and the captured log. The journal outlives a single run, so it is emptied
// before each test, and a test that makes several runs empties it, and the log where errors are
// counted, between them.
class ScriptActionTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The stored keys must be registered before a test reads an entry. Doing it again for each
        // test works because a repeated key just replaces its class.
        scriptfixture::RegisterAll();
        Journal().clear();
    }
    int Errors() const { return CountLogged(LogLevel::Error); }
};

// Entries go in as stored text and nothing is read here, so an unreadable one shows up only when
// the multi-action runs.
ScriptMultiAction Multi(std::vector<ScriptActionJson> list) {
    ScriptMultiAction m;
    m.ListActionJsons = std::move(list);
    return m;
}

// --- Stored texts -------------------------------------------------------------------------------

TEST_F(ScriptActionTest, AnActionRoundTripsThroughItsStoredText) {
    StepAction step = Step("open", ScriptStatus::Fail, 3);
    step.DelayMs = 250;
    step.WatchCancel = true;
    ScriptActionJson json = step.ExportData();
    EXPECT_EQ(json.Type, "Step");

    auto back = std::dynamic_pointer_cast<StepAction>(json.Deserialize());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name, "open");
    EXPECT_EQ(back->Outcome, ScriptStatus::Fail);
    EXPECT_EQ(back->Frames, 3);
    EXPECT_EQ(back->DelayMs, 250);
    EXPECT_TRUE(back->WatchCancel);
    EXPECT_EQ(back->Status(), ScriptStatus::Processing);  // the status is not stored
    // Compares the whole stored text, so a field with no check of its own above is covered too:
    // lost on reading, it would export differently unless it held its default.
    EXPECT_EQ(back->ExportData(), json);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ScriptActionTest, NestedMultiActionsRoundTripAndRunEveryStoredAction) {
    ScriptMultiAction inner = Multi({Stored("b"), Stored("c")});
    // The inner multi-action becomes an ordinary entry, its own list packed as text inside the
    // JsonData of the outer list's second entry.
    ScriptMultiAction outer = Multi({Stored("a"), inner.ExportData()});
    ScriptActionJson json = outer.ExportData();
    EXPECT_EQ(json.Type, "MultiActions");

    auto back = std::dynamic_pointer_cast<ScriptMultiAction>(json.Deserialize());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ListActionJsons, outer.ListActionJsons);
    ASSERT_EQ(back->ListActionJsons.size(), 2u);
    // Reading the outer action leaves its entries as text, so the inner one needs a Deserialize of
    // its own.
    auto innerBack = std::dynamic_pointer_cast<ScriptMultiAction>(back->ListActionJsons[1].Deserialize());
    ASSERT_NE(innerBack, nullptr);
    EXPECT_EQ(innerBack->ListActionJsons, inner.ListActionJsons);
    EXPECT_EQ(back->ExportData(), json);

    // A stored list of one multi-action, as a host keeps it in text.
    std::vector<ScriptActionJson> list{json};
    ScriptSequence seq = ScriptSequence::FromStoredText(ScriptActionJson::WriteList(list));
    engine::Task<ScriptStatus> run = seq.Run();
    // No frame is advanced: these steps end inside their own start, so the whole nested run is
    // over when Run returns. That is also why a ends before b starts, although b and c sit in a
    // multi-action.
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.Result(), ScriptStatus::Complete);
    EXPECT_EQ(Journal(), (Strings{"start:a", "end:a", "start:b", "end:b", "start:c", "end:c"}));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ScriptActionTest, TextsThatDoNotReadAreRefusedWithTheirMessage) {
    struct Case {
        const char* type;
        const char* json;
        const char* error;  // the one error line expected; null: none at all
    };
    // The registry refuses the first three for their key; the next five have a known key but a
    // text of the wrong shape. 4294967296 is 2^32: cut to 32 bits it would quietly become 0, so it
    // has to be refused. For a nested list the message carries the path to the bad field. A stored
    // null gives no action and no error.
    const Case cases[] = {
        {"Nope", R"({"Name":"x"})", "No action  type Nope"},
        {"", "{}", "No action  type "},
        {"step", "{}", "No action  type step"},  // keys are case-sensitive
        {"Step", "[1]", "expected an object"},
        {"Step", R"({"Frames":"two"})", "Frames: expected a whole number"},
        {"Step", R"({"Outcome":"Done"})", "Outcome: unknown name \"Done\""},
        {"Step", R"({"DelayMs":4294967296})", "DelayMs: number out of range: 4294967296"},
        {"MultiActions", R"({"ListActionJsons":[{"Type":1}]})", "ListActionJsons[0]: Type: expected a text"},
        {"Step", "null", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.json);
        // Errors() counts everything captured so far; without the clear, the second case would
        // already find two errors.
        log_.clear();
        EXPECT_EQ(ScriptActionJson::Deserialize(c.type, c.json), nullptr);
        if (c.error) {
            EXPECT_EQ(Errors(), 1);
            EXPECT_TRUE(Logged(LogLevel::Error, c.error));
        } else {
            EXPECT_EQ(Errors(), 0);
        }
    }
    // Malformed JSON: one error line with the parser's own message.
    log_.clear();
    EXPECT_EQ(ScriptActionJson::Deserialize("Step", R"({"Name":)"), nullptr);
    // An assertion rather than an expectation, because log_.back() below needs at least one line.
    // Only the words "parse error" are checked, not the parser's full wording.
    ASSERT_EQ(Errors(), 1);
    EXPECT_NE(log_.back().text.find("parse error"), std::string::npos) << log_.back().text;
}

TEST_F(ScriptActionTest, RegisteringAKeyAgainReplacesItsClass) {
    ScriptActionJson::Register<scriptfixture::DelayAction>("Swap");
    ScriptActionJson::Register<StepAction>("Swap");
    // The cast succeeds only if the later registration won; had the first stayed, the object would
    // be a DelayAction and the cast would give null.
    EXPECT_NE(std::dynamic_pointer_cast<StepAction>(ScriptActionJson::Deserialize("Swap", "{}")), nullptr);
}

TEST_F(ScriptActionTest, TypedReadNeedsTheQualifiedTypeName) {
    // The typed read compares the entry's key with the class name written with a dot in place of
    // the C++ "::". The short key "Step" names the same class but does not match.
    const std::string name = "scriptfixture.StepAction";
    ScriptActionJson::Register<StepAction>(name);
    ScriptActionJson good{name, R"({"Name":"typed"})"};
    auto typed = good.Deserialize<StepAction>();
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Name, "typed");

    // Another key gives none without reading (no error line for its bad text).
    ScriptActionJson other{"Step", "not json"};
    EXPECT_EQ(other.Deserialize<StepAction>(), nullptr);
    EXPECT_EQ(Errors(), 0);

    // The key of T's name registered to another class: an invalid cast.
    ScriptActionJson::Register<scriptfixture::DelayAction>(name);
    // The key still equals T's name, so the read goes ahead. The class is looked up at each read,
    // so the unchanged entry now builds a DelayAction, and the mismatch throws instead of giving
    // null as a foreign key does.
    EXPECT_THROW(good.Deserialize<StepAction>(), std::bad_cast);
}

TEST_F(ScriptActionTest, StoredListsThatDoNotReadGiveAnEmptySequence) {
    // In order: no text, a cut-off text, an object where a list is expected, and a list whose only
    // entry has a number as JsonData. Each refuses the list as a whole with a single error line.
    for (const char* text : {"", "{", R"({"Type":"Step"})", R"([{"Type":"Step","JsonData":5}])"}) {
        SCOPED_TRACE(text);
        log_.clear();
        ScriptSequence seq = ScriptSequence::FromStoredText(text);
        EXPECT_TRUE(seq.ListActions.empty());
        ASSERT_EQ(Errors(), 1);
        EXPECT_TRUE(log_.back().text.starts_with("Stored actions do not read: ")) << log_.back().text;
    }
    // An entry with an unknown key stays as a none entry, which the run skips.
    log_.clear();
    ScriptSequence seq = ScriptSequence::FromStoredText(R"([{"Type":"Gone","JsonData":"{}"}])");
    ASSERT_EQ(seq.ListActions.size(), 1u);
    EXPECT_EQ(seq.ListActions[0], nullptr);
    // This line comes from building the sequence, before any run; the line about the null action
    // below comes from the run itself.
    EXPECT_TRUE(Logged(LogLevel::Error, "No action  type Gone"));
    // A none entry does not count as a failure, so a list with nothing runnable still completes.
    EXPECT_EQ(seq.Run().Result(), ScriptStatus::Complete);
    EXPECT_TRUE(Logged(LogLevel::Error, "Has action is null"));
}

// --- Sequences ----------------------------------------------------------------------------------

TEST_F(ScriptActionTest, ASequenceRunsInOrderAndStopsAtTheFirstFailure) {
    struct Case {
        const char* name;
        std::vector<std::optional<ScriptStatus>> entries;  // nullopt: a none entry
        Strings journal;
        ScriptStatus result;
        int nullErrors;
    };
    using S = ScriptStatus;
    // Only Fail stops a sequence. In "second fails" entry 1 fails, so entry 2 never starts and the
    // journal holds 0 and 1. In "processing goes on" entry 1 ends without an outcome, yet entry 2
    // runs and the result is Complete. Each none entry costs one error line, so "only none" logs
    // two.
    const Case cases[] = {
        {"all complete", {S::Complete, S::Complete, S::Complete}, {"0", "1", "2"}, S::Complete, 0},
        {"second fails", {S::Complete, S::Fail, S::Complete}, {"0", "1"}, S::Fail, 0},
        {"first fails", {S::Fail, S::Complete}, {"0"}, S::Fail, 0},
        {"processing goes on", {S::Complete, S::Processing, S::Complete}, {"0", "1", "2"}, S::Complete, 0},
        {"none in the middle", {S::Complete, std::nullopt, S::Complete}, {"0", "2"}, S::Complete, 1},
        {"only none", {std::nullopt, std::nullopt}, {}, S::Complete, 2},
        {"empty", {}, {}, S::Complete, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        log_.clear();
        ScriptSequence seq;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            // Entries are named by their index, so the journal tells which ones started and a
            // skipped none entry shows as a gap, as in 0, 2.
            if (c.entries[i])
                seq.ListActions.push_back(
                    std::make_shared<StepAction>(Step(std::to_string(i), *c.entries[i], 1)));
            else
                seq.ListActions.push_back(nullptr);
        }
        engine::Task<ScriptStatus> run = seq.Run();
        ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 20));
        EXPECT_EQ(run.Result(), c.result);
        EXPECT_EQ(seq.Status(), c.result);
        Strings started;
        // Keeps the start lines only and cuts the six characters of "start:", so "start:2" becomes
        // "2".
        for (const auto& line : Journal())
            if (line.starts_with("start:")) started.push_back(line.substr(6));
        EXPECT_EQ(started, c.journal);
        EXPECT_EQ(CountLogged(LogLevel::Error), c.nullErrors);
        if (c.nullErrors) {
            EXPECT_TRUE(Logged(LogLevel::Error, "Has action is null"));
        }
    }
}

TEST_F(ScriptActionTest, ASequenceOneAfterAnotherAndAMultiActionSideBySide) {
    std::vector<ScriptActionJson> list{Stored("a", ScriptStatus::Complete, 3),
                                       Stored("b", ScriptStatus::Complete, 5)};
    ScriptSequence seq(list);
    engine::Task<ScriptStatus> seqRun = seq.Run();
    int seqFrames = 0;
    while (!seqRun.IsCompleted() && seqFrames < 50) Frames(1), ++seqFrames;
    // One after another the times add up, 3 + 5 = 8 frames, which leaves no idle frame between the
    // end of a and the start of b.
    EXPECT_EQ(seqFrames, 8);
    EXPECT_EQ(Journal(), (Strings{"start:a", "end:a", "start:b", "end:b"}));

    Journal().clear();
    ScriptMultiAction multi = Multi(list);
    engine::Task<void> multiRun = multi.Run({}, {});
    EXPECT_EQ(Journal(), (Strings{"start:a", "start:b"}));  // all started before any is awaited
    int multiFrames = 0;
    while (!multiRun.IsCompleted() && multiFrames < 50) Frames(1), ++multiFrames;
    // Side by side the longest entry decides: max(3, 5) = 5 frames.
    EXPECT_EQ(multiFrames, 5);
    EXPECT_EQ(multi.Status(), ScriptStatus::Complete);
}

TEST_F(ScriptActionTest, EveryEntryReceivesTheParameterAndTheCallersOwnSource) {
    auto a = std::make_shared<StepAction>(Step("a"));
    auto b = std::make_shared<StepAction>(Step("b"));
    ScriptSequence seq;
    // The objects themselves go into the list instead of stored entries, so the test can look at
    // what each one received afterwards.
    seq.ListActions = {a, b};

    EXPECT_EQ(seq.Run(std::any(7)).Result(), ScriptStatus::Complete);
    for (const auto& s : {a, b}) {
        EXPECT_EQ(std::any_cast<int>(s->LastParam), 7);
        // The sequence can be cancelled on its own, yet it does not hand its entries a source for
        // that; they see only what the caller gave.
        EXPECT_FALSE(s->GotSource);  // none given: none passed on
    }

    engine::CancellationTokenSource source;
    EXPECT_EQ(seq.Run({}, source).Result(), ScriptStatus::Complete);
    for (const auto& s : {a, b}) {
        ASSERT_TRUE(s->GotSource);
        // Equality with the caller's source shows that it is passed through as it is, not replaced
        // by another one.
        EXPECT_TRUE(*s->LastSource == source);
    }
}

TEST_F(ScriptActionTest, ACancelledSequenceLetsTheRunningEntryFinishThenEndsWithTheCancellation) {
    auto first = std::make_shared<StepAction>(Step("first", ScriptStatus::Complete, 4));
    auto second = std::make_shared<StepAction>(Step("second"));
    ScriptSequence seq;
    seq.ListActions = {first, second};
    seq.SetStatus(ScriptStatus::Fail);  // a value the cancelled run must leave alone

    // The awaiting caller is the one that receives the cancellation.
    struct Outcome {
        bool cancelled = false;
        bool finished = false;
    };
    // Takes pointers as parameters instead of captures, since a coroutine copies its parameters
    // into its frame but not the lambda's captures. Both pointees must outlive the task.
    auto caller = [](ScriptSequence* s, Outcome* out) -> engine::Task<void> {
        try {
            co_await s->Run();
        } catch (const engine::OperationCanceledException&) {
            out->cancelled = true;
        }
        out->finished = true;
    };
    Outcome outcome;
    engine::Task<void> awaiting = caller(&seq, &outcome);
    Frames(1);
    // One of the first entry's four frames has passed. It was given no source, so it cannot notice
    // the cancellation and runs to its end; the sequence acts on it only before starting the next
    // entry.
    seq.Cancel();
    ASSERT_TRUE(RunUntil([&] { return outcome.finished; }, 20));
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(Journal(), (Strings{"start:first", "end:first"}));
    EXPECT_EQ(first->Status(), ScriptStatus::Complete);
    EXPECT_EQ(second->Status(), ScriptStatus::Processing);  // never started
    EXPECT_EQ(seq.Status(), ScriptStatus::Fail);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ScriptActionTest, CancellingTheCallersSourceReachesEntriesThatWatchIt) {
    StepAction watcher = Step("w", ScriptStatus::Complete, 10);
    watcher.WatchCancel = true;
    std::vector<ScriptActionJson> list{watcher.ExportData(), Stored("after")};
    ScriptSequence seq(list);
    // Preset to Complete so that the Fail found at the end can only have been set by the run.
    seq.SetStatus(ScriptStatus::Complete);

    engine::CancellationTokenSource source;
    engine::Task<ScriptStatus> run = seq.Run({}, source);
    Frames(2);
    // The watcher would need ten frames; it is cancelled after two and journals "cancelled:w" in
    // place of its end line.
    source.Cancel();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 20));
    // The watching entry stops with Fail, which ends the sequence before the cancellation is seen.
    EXPECT_EQ(run.Result(), ScriptStatus::Fail);
    EXPECT_EQ(Journal(), (Strings{"start:w", "cancelled:w"}));

    // A run started on a cancelled source ends before its first entry, Status untouched.
    Journal().clear();
    engine::Task<ScriptStatus> again = seq.Run({}, source);
    // Run does not throw by itself: the cancellation is kept in the task, which is already faulted
    // without a frame, and Result throws it.
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_THROW(again.Result(), engine::OperationCanceledException);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(seq.Status(), ScriptStatus::Fail);
}

TEST_F(ScriptActionTest, AnErrorInAnEntryEndsTheRunWithThatError) {
    StepAction broken = Step("broken", ScriptStatus::Complete, 1);
    broken.Throws = true;
    std::vector<ScriptActionJson> list{broken.ExportData(), Stored("slow", ScriptStatus::Complete, 3)};

    ScriptSequence seq(list);
    engine::Task<ScriptStatus> seqRun = seq.Run();
    ASSERT_TRUE(RunUntil([&] { return seqRun.IsCompleted(); }, 20));
    EXPECT_THROW(seqRun.Result(), std::runtime_error);
    // The step journals its end before it throws, and the slow entry never starts.
    EXPECT_EQ(Journal(), (Strings{"start:broken", "end:broken"}));

    // A multi-action ends with the error once every run has ended.
    Journal().clear();
    ScriptMultiAction multi = Multi(list);
    engine::Task<void> multiRun = multi.Run({}, {});
    ASSERT_TRUE(RunUntil([&] { return multiRun.IsCompleted(); }, 20));
    EXPECT_THROW(multiRun.Result(), std::runtime_error);
    // Both entries were started before the error, so the slow one still runs its three frames. The
    // error is held back until then, which is why "end:slow" is in the journal.
    EXPECT_EQ(Journal(), (Strings{"start:broken", "start:slow", "end:broken", "end:slow"}));
}

// --- Multi-actions ------------------------------------------------------------------------------

TEST_F(ScriptActionTest, AMultiActionCompletesOnlyWhenEveryActionReadCompletes) {
    using S = ScriptStatus;
    struct Case {
        const char* name;
        std::vector<ScriptActionJson> list;
        S status;
        int errors;
    };
    // Processing left at the end counts as a failure here, unlike in a sequence. Entries that do
    // not read are dropped after their error line and cannot fail the whole: in "unreadable ones
    // skipped" two are dropped, a completes, and the status is Complete with two errors. With no
    // entry left the result is Complete as well.
    const Case cases[] = {
        {"all complete", {Stored("a", S::Complete, 2), Stored("b", S::Complete, 1)}, S::Complete, 0},
        {"one left processing", {Stored("a", S::Complete, 1), Stored("b", S::Processing, 2)}, S::Fail, 0},
        {"one failed", {Stored("a", S::Fail, 1), Stored("b", S::Complete, 1)}, S::Fail, 0},
        {"unreadable ones skipped", {{"Gone", "{}"}, Stored("a"), {"Step", "{"}}, S::Complete, 2},
        {"none read", {{"Gone", "{}"}, {"Step", "[]"}}, S::Complete, 2},
        {"empty", {}, S::Complete, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        ScriptMultiAction multi = Multi(c.list);
        multi.Complete();  // the run sets Processing again first
        engine::Task<void> run = multi.Run({}, {});
        // Cases with nothing to wait for are over when Run returns and already hold their final
        // status, so Processing can be checked only on the others.
        if (!run.IsCompleted()) {
            EXPECT_EQ(multi.Status(), S::Processing);
        }
        ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 20));
        EXPECT_EQ(multi.Status(), c.status);
        EXPECT_EQ(Errors(), c.errors);  // the multi-action adds no line of its own
    }
}

// --- Delays and the scene connection ------------------------------------------------------------

TEST_F(ScriptActionTest, DelaysWaitScaledMillisecondsAndNegativeOnesCountAsZero) {
    struct Case {
        int delayMs;
        int frames;  // frames of 1/60 s until the action completes
    };
    // At 1/60 s a frame, 100 ms takes 100 / 16.67 = 6 frames. For -500 and 0 the action must be
    // complete when Run returns, before any frame.
    for (Case c : {Case{-500, 0}, Case{0, 0}, Case{100, 6}}) {
        SCOPED_TRACE(c.delayMs);
        scriptfixture::DelayAction action;
        action.DelayMs = c.delayMs;
        engine::Task<void> run = action.Run({}, {});
        int frames = 0;
        while (!run.IsCompleted() && frames < 100) Frames(1), ++frames;
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(action.Status(), ScriptStatus::Complete);
    }
}

TEST_F(ScriptActionTest, TheNewestSceneConnectionIsCurrentUntilItGoes) {
    using Tarnel::ScriptConnectWithCurrentScene;
    // Holds only if no connection is left over from an earlier test.
    EXPECT_EQ(ScriptConnectWithCurrentScene::CurrentConnectWithSceneObj(), nullptr);
    auto* a = engine::GameObject::Create("A")->AddComponent<ScriptConnectWithCurrentScene>();
    EXPECT_EQ(ScriptConnectWithCurrentScene::CurrentConnectWithSceneObj(), a);
    auto* b = engine::GameObject::Create("B")->AddComponent<ScriptConnectWithCurrentScene>();
    EXPECT_EQ(ScriptConnectWithCurrentScene::CurrentConnectWithSceneObj(), b);
    // A is no longer the current one, so its going must not clear the entry that belongs to B.
    engine::Object::Destroy(a->gameObject());
    Frames(1);
    EXPECT_EQ(ScriptConnectWithCurrentScene::CurrentConnectWithSceneObj(), b);
    engine::Object::Destroy(b->gameObject());
    Frames(1);
    // A went earlier, so with B gone there is no connection left to be current.
    EXPECT_EQ(ScriptConnectWithCurrentScene::CurrentConnectWithSceneObj(), nullptr);
}

}  // namespace
