// The art: every sprite name the UI code and the icon databases ask for loads at its drawn size, sliced
// ones carry borders, and the skeletons load with their parts and animations.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprites.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "game/DataAssets/BackgroundDialogDatabase.h"
#include "game/DataAssets/IconEventTypeDatabase.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"
#include "game/DataAssets/IconStatRewardDatabase.h"
#include "game/DataAssets/IconSurvivorDatabase.h"
#include "game/DataAssets/LuckySpriteDatabase.h"
#include "game/DataAssets/RaritySurvivorSpriteDatabase.h"
#include "support/Headless.h"

namespace {

using engine::Assets;

// The tests load the art through Assets and hold it to tables written here: pixel sizes, slice
// borders, database pictures, bones, slots and animation lengths. Shared checks sit in void
// helpers, where a failed ASSERT leaves only the helper, so the calling test goes on to the next
// item. Skeleton tests look at the loaded data first, and for the banner and sparks they also play
// each animation on a fresh skeleton to see what is visible. Several tests finish by counting log
// lines, which catches problems that the loaders report without failing.
struct SizedNames {
    std::vector<std::string> names;
    int width, height;
};

const char* const kRarities[] = {"Common", "Rare", "Epic", "Legendary", "Mythical"};

// Keeps the order of kRarities: "tag_" gives tag_Common through tag_Mythical, and an empty prefix
// gives the bare rarity names.
std::vector<std::string> Prefixed(const std::string& prefix) {
    std::vector<std::string> out;
    for (const char* r : kRarities) out.push_back(prefix + r);
    return out;
}

// A missing sprite or texture ends this call before the sizes are read. The caller continues, so
// one run can report several missing names, but a caller that uses the sprite afterwards has to
// test it for null itself.
void ExpectSize(const std::shared_ptr<engine::Sprite>& s, const std::string& name, int w, int h) {
    ASSERT_TRUE(s && s->texture()) << name;
    EXPECT_EQ(s->texture()->width(), w) << name;
    EXPECT_EQ(s->texture()->height(), h) << name;
}

class ArtContractTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Starts each test with an empty cache, so a load is not answered by what an earlier test
        // left there.
        Assets::ClearCache();
    }
};

TEST_F(ArtContractTest, CommonAtlasHoldsEveryNameAtItsSize) {
    // Each row lists names that share one size in pixels. A new rarity in kRarities therefore asks
    // for a new sprite in each row built by Prefixed.
    const std::vector<SizedNames> table = {
        {{"EquipRan"}, 160, 160},
        {Prefixed(""), 200, 200},
        {{"Helmet", "Armor", "Pant", "Glove", "Cuff", "Shoes"}, 64, 64},
        {{"Talent_Hp", "Talent_Atk", "Talent_Food"}, 160, 160},
        {{"Gold", "Gem", "EnhanceMat", "Energy"}, 96, 96},
        {Prefixed("title_"), 600, 110},
        {Prefixed("tag_"), 220, 64},
        {Prefixed("lock_"), 64, 64},
    };
    auto atlas = Assets::LoadAtlas("art/common");
    // The atlas is dereferenced for every name below, so the test has to stop here if it did not
    // load.
    ASSERT_TRUE(atlas);
    for (const auto& row : table)
        for (const auto& name : row.names) ExpectSize(atlas->GetSprite(name), name, row.width, row.height);
}

TEST_F(ArtContractTest, EveryEquipmentIdOfTheTableHasAnIcon) {
    auto table = Assets::LoadText("config/ConfigEquipment");
    ASSERT_TRUE(table);
    auto atlas = Assets::LoadAtlas("art/common");
    ASSERT_TRUE(atlas);
    std::istringstream in(table->text);
    std::string row;
    // The first line holds column titles and would otherwise be looked up as an equipment id.
    std::getline(in, row);  // header
    int ids = 0;
    while (std::getline(in, row)) {
        // The id is the first tab-separated column. In a row without a tab, find returns npos and
        // substr takes the whole row.
        std::string id = row.substr(0, row.find('\t'));
        // getline leaves the carriage return of a CRLF line in place. A blank line then reads as a
        // lone '\r', which becomes empty here and is skipped below.
        if (!id.empty() && id.back() == '\r') id.pop_back();
        if (id.empty()) continue;
        ++ids;
        ExpectSize(atlas->GetSprite(id), id, 160, 160);
    }
    // The fixed count keeps an empty or shortened table from passing with few or no lookups. It
    // has to change together with the number of equipment rows.
    EXPECT_EQ(ids, 24);
}

TEST_F(ArtContractTest, UiSpritesLoadAndSlicedOnesHaveBorders) {
    // The two sizes default to 0, so a row can give just the name and the slicing when the picture
    // may have any size.
    struct Row {
        const char* name;
        bool sliced;
        int width = 0, height = 0;  // 0: any size
    };
    const std::vector<Row> table = {
        {"bg_menu", false, 1080, 1920},
        {"panel", true},
        {"panel_light", true},
        {"panel_header", true},
        {"btn_green", true},
        {"btn_orange", true},
        {"btn_blue", true},
        {"btn_gray", true},
        {"btn_close", false, 96, 96},
        {"btn_plus", false, 64, 64},
        {"btn_sort", false},
        {"btn_info", false},
        {"tab_bar", true},
        {"tab_btn", false},
        {"tab_btn_selected", false},
        {"icon_tab_adventure", false, 110, 110},
        {"icon_tab_equip", false, 110, 110},
        {"icon_tab_talents", false, 110, 110},
        {"icon_tab_shop", false, 110, 110},
        {"slot_empty", false, 200, 200},
        {"slot_result", false, 200, 200},
        {"check", false},
        {"equipped", false},
        {"badge", false, 40, 40},
        {"lock", false},
        {"bar_bg", true},
        {"bar_fill", true},
        {"pill", true},
        {"arrow_right", false},
        {"hand", false},
        {"milestone_node", false},
        {"milestone_node_active", false},
        {"milestone_node_claimed", false},
        {"energy_bolt", false},
        {"glow", false},
        // the battle screen
        {"hud_panel", true},
        {"bar_hp_fill", true},
        {"bar_xp_fill", true},
        {"icon_food", false, 64, 64},
        {"icon_attack", false, 64, 64},
        {"icon_heart", false, 64, 64},
        {"icon_wave", false, 64, 64},
        {"btn_pause", false, 96, 96},
        {"btn_setting", false, 96, 96},
        {"btn_banner_show", false, 96, 96},
        {"btn_banner_hide", false, 96, 96},
        {"dialog_feed", true},
        {"btn_next_day", true},
        {"outline_white", true, 460, 130},
        {"outline_yellow", true, 460, 130},
        {"strip_bg", true},
        {"checkpoint", false, 110, 110},
        {"three_dots", false},
        {"nail_box", true},
        {"day_indicator", false},
        // the battle settings popup and the skill bar
        {"icon_sound_on", false, 96, 96},
        {"icon_sound_off", false, 96, 96},
        {"icon_home", false, 96, 96},
        {"icon_bullet", false, 48, 48},
        {"skill_cell", false, 128, 128},
    };
    auto atlas = Assets::LoadAtlas("art/ui");
    ASSERT_TRUE(atlas);
    for (const auto& row : table) {
        // Through the atlas and by path: both give the atlas entry with its border.
        for (auto s : {atlas->GetSprite(row.name), Assets::LoadSprite(std::string("art/ui/") + row.name)}) {
            // This ASSERT sits in the test body, so unlike the one in ExpectSize it ends the whole
            // test at the first missing sprite.
            ASSERT_TRUE(s && s->texture()) << row.name;
            const auto b = s->border();
            // Only a border with all four sides above zero counts as sliced.
            const bool hasBorder = b.x > 0 && b.y > 0 && b.z > 0 && b.w > 0;
            EXPECT_EQ(hasBorder, row.sliced) << row.name;
            if (hasBorder) {  // the stretched middle must exist
                // Opposite borders must leave at least one pixel between them. For outline_white
                // at 460 by 130, x + z has to stay below 460 and y + w below 130.
                EXPECT_LT(b.x + b.z, s->texture()->width()) << row.name;
                EXPECT_LT(b.y + b.w, s->texture()->height()) << row.name;
            }
            // The width alone decides whether the size is checked, so a row that needs a fixed
            // height must give a width too.
            if (row.width) ExpectSize(s, row.name, row.width, row.height);
        }
    }
}

TEST_F(ArtContractTest, ChapterBannersLoad) {
    for (const char* name : {"Chapter1", "Chapter2", "Chapter3"})
        ExpectSize(Assets::LoadSprite(std::string("art/banner/") + name), name, 900, 420);
}

// Every entry of a shipped icon database has its picture, at the size the screens lay it out for.
template <class Db>
void ExpectDatabasePictures(const char* asset, int width, int height, bool sliced) {
    // Db needs LoadFrom and a public database container whose entries offer PictureOf and GetKey,
    // so a new icon database with that shape can be added with one more call.
    Db db;
    db.LoadFrom(asset);
    // With no entries the loop below would check nothing and the test would pass.
    ASSERT_FALSE(db.database.empty()) << asset;
    for (auto& entry : db.database) {
        const auto& pic = entry.PictureOf();
        // A missing picture ends the check of this database; the following databases are still
        // checked by the caller. The key is cast to int so that it can be printed.
        ASSERT_TRUE(pic && pic->texture()) << asset << " entry " << static_cast<int>(entry.GetKey());
        EXPECT_EQ(pic->texture()->width(), width) << asset << " " << pic->name();
        EXPECT_EQ(pic->texture()->height(), height) << asset << " " << pic->name();
        const auto b = pic->border();
        // The comparison works both ways: an icon expected to be plain fails if it has a full
        // border, and a sliced one fails without it.
        EXPECT_EQ(b.x > 0 && b.y > 0 && b.z > 0 && b.w > 0, sliced) << asset << " " << pic->name();
        if (sliced) {
            EXPECT_LT(b.x + b.z, width) << pic->name();
            EXPECT_LT(b.y + b.w, height) << pic->name();
        }
    }
}

TEST_F(ArtContractTest, EveryIconTheDatabasesNameExists) {
    // The seven calls share one fixture, so the error count at the end covers all of their loads
    // together.
    ExpectDatabasePictures<Vantor::IconEventTypeDatabase>("data/IconEventTypeDatabase", 128, 128, false);
    ExpectDatabasePictures<Vantor::IconStatRewardDatabase>("data/IconStatRewardDatabase", 128, 128, false);
    ExpectDatabasePictures<Vantor::IconSkillBuffDatabase>("data/IconSkillBuffDatabase", 128, 128, false);
    ExpectDatabasePictures<Vantor::IconSurvivorDatabase>("data/IconSurvivorDatabase", 160, 160, false);
    ExpectDatabasePictures<Vantor::RaritySurvivorSpriteDatabase>("data/RaritySurvivorSpriteDatabase", 200,
                                                                 200, false);
    ExpectDatabasePictures<Vantor::LuckySpriteDatabase>("data/LuckySpriteDatabase", 600, 160, false);
    // The dialog backgrounds are the one set here that must be sliced; the other databases hold
    // pictures without a full border.
    ExpectDatabasePictures<Vantor::BackgroundDialogDatabase>("data/BackgroundDialogDatabase", 240, 160, true);
    // A missing picture or a bad entry logs an error line.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(ArtContractTest, BattleGroundsCoverTheBattleView) {
    for (const char* name : {"battle/ground_chapter1", "battle/ground_chapter2", "battle/ground_chapter3"}) {
        auto s = Assets::LoadSprite(name);
        ExpectSize(s, name, 1200, 2000);
        // ExpectSize has recorded the failure but returned only from itself, so a null sprite has
        // to be skipped before its bounds are read.
        if (!s) continue;
        // The battle camera's view at size 9 on a 9:16 screen: 18 units tall, about 10.1 wide.
        EXPECT_GE(s->bounds().y, 18.f) << name;
        // The bounds are compared in world units, not in the pixels checked above, so a picture of
        // the right pixel size still fails if its scale makes it smaller than the view. The width
        // needed is 18 * 9 / 16 = 10.125 units.
        EXPECT_GE(s->bounds().x, 18.f * 9 / 16) << name;
    }
}

// Each bone timeline of a looping animation ends where it starts, so the loop has no jump.
void ExpectSeamless(const engine::AnimationData& anim, const engine::SkeletonData& data) {
    // Only bone timelines are compared, so a jump in another kind of timeline would not show here.
    for (const auto& tl : anim.bones) {
        // front() and back() on an empty key list would be undefined.
        ASSERT_FALSE(tl.keys.empty());
        const auto& first = tl.keys.front();
        const auto& last = tl.keys.back();
        // tl.bone is an index into the bones of data, so the animation and the data passed in must
        // come from the same skeleton.
        const std::string where = anim.name + " / " + data.Bones()[tl.bone].name;
        EXPECT_NEAR(first.a, last.a, 1e-4) << where;
        EXPECT_NEAR(first.b, last.b, 1e-4) << where;
        // Matching values are not enough: the last key must also sit at the very end, where
        // playback wraps to the first one.
        EXPECT_NEAR(last.time, anim.duration, 1e-4) << where;
    }
}

TEST_F(ArtContractTest, SkeletonsLoadWithPartsAndAnimations) {
    struct Row {
        const char* name;
        std::vector<const char*> loops;
        std::vector<const char*> once;  // about a second, played once
        std::vector<const char*> bones;
    };
    const std::vector<Row> table = {
        {"hero",
         {"idle", "idle_look", "idle_stretch", "idle_weapon"},
         {},
         {"root", "hips", "torso", "head", "arm_front", "arm_back", "weapon", "legs"}},
        {"result_victory", {"idle"}, {"appear"}, {"root", "ribbon"}},
        {"result_defeat", {"idle"}, {"appear"}, {"root", "ribbon"}},
    };
    for (const auto& row : table) {
        auto data = Assets::LoadSkeletonData(row.name);
        ASSERT_TRUE(data) << row.name;
        // A negative index means that the skeleton has no bone of that name.
        for (const char* bone : row.bones) EXPECT_GE(data->FindBoneIndex(bone), 0) << row.name << " " << bone;
        for (const auto& slot : data->Slots()) {
            // These skeletons must show something at rest, so each slot needs an attachment in the
            // setup data, and its name must also lead to a sprite. The banner and sparks are held
            // to the opposite rule further down.
            ASSERT_TRUE(slot.attachment) << row.name << " " << slot.name;
            EXPECT_TRUE(engine::SkeletonSprites::Get(*slot.attachment)) << *slot.attachment;
        }
        for (const char* name : row.loops) {
            const auto* anim = data->FindAnimation(name);
            ASSERT_TRUE(anim) << row.name << " " << name;
            EXPECT_GE(anim->duration, 2.f) << name;
            EXPECT_LE(anim->duration, 3.f) << name;
            ExpectSeamless(*anim, *data);
        }
        for (const char* name : row.once) {
            const auto* anim = data->FindAnimation(name);
            ASSERT_TRUE(anim) << row.name << " " << name;
            // The tolerance accepts lengths from 0.75 to 1.25 s.
            EXPECT_NEAR(anim->duration, 1.f, 0.25f) << name;
        }
    }
    // Warnings fail the test as well, so a skeleton that loads with a complaint does not pass.
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

// The attachment names a slot shows after `seconds` of `anim`, played once from the start.
std::vector<std::string> ShownAt(const std::shared_ptr<const engine::SkeletonData>& data, const char* anim,
                                 float seconds) {
    // A new skeleton and state for each call keep the pose of one animation from carrying over
    // into the next.
    engine::Skeleton skeleton(data);
    engine::AnimationState state(data);
    state.SetAnimation(0, anim, false);
    // Time advances in whole steps of 0.05 s, so playback can run past the requested time by part
    // of a step: 0.12 s takes three updates and ends at 0.15 s.
    for (float t = 0; t < seconds; t += 0.05f) state.Update(0.05f);
    // Only the final pose is read, so it is applied once, after the clock has reached its end.
    state.Apply(skeleton);
    std::vector<std::string> shown;
    // A slot counts as shown only with an attachment and an alpha above zero, so a fully faded
    // part is hidden. Names keep slot order, which lets two results be compared as lists.
    for (const auto& slot : skeleton.Slots())
        if (slot.Attachment && slot.color.a > 0.f) shown.push_back(*slot.Attachment);
    return shown;
}

// The warning banner and the sparks sit in the panel all the time: they show nothing at rest, their parts
// while an animation plays, and nothing once it has ended.
TEST_F(ArtContractTest, BannerAndSparksShowOnlyWhilePlaying) {
    struct Row {
        const char* name;
        std::vector<const char*> animations;
        std::vector<const char*> bones;
    };
    const std::vector<Row> table = {
        {"warning_banner", {"enemy", "elite", "boss"}, {"root"}},
        {"spark_normal", {"animation"}, {"root"}},
        {"spark_minor", {"animation"}, {"root", "minor_text"}},
        {"spark_big", {"animation"}, {"root"}},
        {"spark_bad", {"animation"}, {"root"}},
    };
    for (const auto& row : table) {
        auto data = Assets::LoadSkeletonData(row.name);
        ASSERT_TRUE(data) << row.name;
        for (const char* bone : row.bones) EXPECT_GE(data->FindBoneIndex(bone), 0) << row.name << " " << bone;
        // At rest no slot may have an attachment; otherwise the part would be visible before an
        // animation is played.
        for (const auto& slot : data->Slots()) EXPECT_FALSE(slot.attachment) << row.name << " " << slot.name;
        // Holds the list of visible parts for each animation. Two animations that show the same
        // parts at their midpoint collapse into one entry, so the size falls below the number of
        // animations.
        std::set<std::vector<std::string>> looks;
        for (const char* name : row.animations) {
            const auto* anim = data->FindAnimation(name);
            ASSERT_TRUE(anim) << row.name << " " << name;
            EXPECT_GE(anim->duration, 0.5f) << row.name << " " << name;
            EXPECT_LE(anim->duration, 2.5f) << row.name << " " << name;
            for (const auto& tl : anim->attachments) {
                for (const auto& key : tl.keys) {
                    // A key may carry no name, and then there is no sprite to look up.
                    if (key.name) {
                        EXPECT_TRUE(engine::SkeletonSprites::Get(*key.name)) << *key.name;
                    }
                }
            }
            // The midpoint is the sample for "playing", so an animation that is blank at that
            // moment fails even if it shows parts earlier or later.
            const auto middle = ShownAt(data, name, anim->duration / 2);
            EXPECT_FALSE(middle.empty()) << row.name << " " << name;
            looks.insert(middle);
            // The extra 0.2 s is four steps, enough to be clearly past the end despite rounding.
            // ShownAt plays without looping, so the animation does not start over.
            EXPECT_TRUE(ShownAt(data, name, anim->duration + 0.2f).empty()) << row.name << " " << name;
        }
        // Each animation of the banner shows its own parts (its own lettering).
        EXPECT_EQ(looks.size(), row.animations.size()) << row.name;
    }
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

}  // namespace
