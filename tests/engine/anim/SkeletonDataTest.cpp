// Reading skeleton data: the fixture's structure, durations, and refusals of malformed data.
#include <gtest/gtest.h>

#include "Walker.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "support/Headless.h"

using namespace engine;

namespace {

using SkeletonDataTest = testsupport::HeadlessTest;

// Parses skeleton data and checks both what is kept and how bad input is treated. Faults in bones,
// slots or skins refuse the whole document with a null result and one error, while a bad timeline
// costs only itself and a warning. The structure and duration checks read the walker fixture, and
// the malformed cases are short JSON strings, so each shows its fault in one line.
TEST_F(SkeletonDataTest, FixtureStructure) {
    auto data = LoadWalker();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Name(), "walker");
    ASSERT_EQ(data->Bones().size(), 5u);
    // A parent is stored as an index into the same bone list, which is why it is compared with the
    // result of a lookup.
    EXPECT_EQ(data->Bones()[data->FindBoneIndex("Aim_bone")].parent, data->FindBoneIndex("arm"));
    EXPECT_EQ(data->Slots().size(), 4u);
    // An absent attachment means the slot starts empty, which is different from naming a sprite
    // that cannot be found.
    EXPECT_FALSE(data->Slots()[data->FindSlotIndex("flash")].attachment.has_value());
    EXPECT_NEAR(data->Slots()[data->FindSlotIndex("head")].color.a, 0.8f, 1e-6);
    EXPECT_TRUE(data->FindSkin("Doctor"));
    EXPECT_FALSE(data->FindSkin("doctor")) << "names are case-sensitive";

    struct Dur {
        const char* anim;
        float duration;
    };
    // An explicit duration holds when longer than the keys; otherwise the last key or event sets it.
    for (auto [anim, duration] : {Dur{"idle", 1}, Dur{"walk", 0.5f}, Dur{"atk", 0.4f}, Dur{"hit", 0.333f}}) {
        SCOPED_TRACE(anim);
        ASSERT_TRUE(data->FindAnimation(anim));
        EXPECT_FLOAT_EQ(data->FindAnimation(anim)->duration, duration);
    }
    // The event key in the fixture gives only some of its values. Those it leaves out are filled
    // in from the event's declaration when the data is read.
    const auto& shoot = data->FindAnimation("atk")->events.at(0).event;
    EXPECT_EQ(shoot.name, "shoot");
    EXPECT_EQ(shoot.intValue, 1) << "defaults from the event declaration";
    EXPECT_EQ(shoot.stringValue, "bang");
    EXPECT_FLOAT_EQ(shoot.floatValue, 2.5f) << "the key's own value wins";
}

TEST_F(SkeletonDataTest, MalformedDataIsRefusedWithAnError) {
    struct Case {
        const char* name;
        const char* json;
    };
    std::vector<Case> cases = {
        {"not json", "{bones: ["},
        {"not an object", "[1, 2]"},
        {"unknown parent", R"({"bones": [{"name": "a", "parent": "b"}]})"},
        {"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
        {"twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
        {"slot bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})"},
        {"bad colour", R"({"slots": [{"name": "s", "color": "red"}]})"},
        {"skin slot", R"({"skins": {"default": {"nope": "sprite"}}})"},
        {"nameless bone", R"({"bones": [{"x": 1}]})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared for each case, so the count below holds for this case alone: one
        // error, neither silence nor a cascade.
        log_.clear();
        EXPECT_FALSE(SkeletonData::Parse(c.json, "bad"));
        EXPECT_EQ(CountLogged(LogLevel::Error), 1);
    }
}

TEST_F(SkeletonDataTest, BadTimelinesAreSkippedAndTheRestLoads) {
    auto data = SkeletonData::Parse(R"({
        "bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
        "animations": {"x": {"bones": {"ghost": {"rotate": [{"time": 1, "angle": 5}]},
                                       "a": {"translate": [{"time": 2, "x": 1}, {"time": 0.5, "x": 3}]}},
                             "slots": {"s": {"color": [{"time": 0, "color": "zz"}]}}}}})",
                                    "partial");
    ASSERT_TRUE(data);
    // One warning is for the timeline of the unknown bone ghost, the other for the colour zz that
    // cannot be read.
    EXPECT_EQ(CountLogged(LogLevel::Warning), 2);
    const auto* x = data->FindAnimation("x");
    ASSERT_TRUE(x);
    ASSERT_EQ(x->bones.size(), 1u);
    EXPECT_FLOAT_EQ(x->bones[0].keys[0].time, 0.5f) << "keys are sorted by time";
    // The later of the two good keys, at 2 s, sets the duration, although the file lists it first.
    EXPECT_FLOAT_EQ(x->duration, 2);
    EXPECT_TRUE(data->DefaultSkin()) << "a default skin always exists";
    EXPECT_EQ(data->DefaultMix(), 0);
    auto mixed = SkeletonData::Parse(R"({"defaultMix": 0.2, "animations": {"a": {}, "b": {}}})", "mixed");
    ASSERT_TRUE(mixed);
    AnimationState st(mixed);
    // No mix was set for this pair, so the state falls back on the default mix in the data.
    EXPECT_FLOAT_EQ(st.GetMix("a", "b"), 0.2f);
}

TEST_F(SkeletonDataTest, MissingFileLogsAndGivesNull) {
    EXPECT_FALSE(SkeletonData::Load("/nonexistent/skeleton.json"));
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
}

}  // namespace
