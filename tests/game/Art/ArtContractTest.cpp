// The menu's art: every sprite name the UI code asks for loads at its drawn size, sliced ones carry
// borders, and the skeletons load with their parts and animations.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprites.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "support/Headless.h"

namespace {

using engine::Assets;

struct SizedNames {
    std::vector<std::string> names;
    int width, height;
};

const char* const kRarities[] = {"Common", "Rare", "Epic", "Legendary", "Mythical"};

std::vector<std::string> Prefixed(const std::string& prefix) {
    std::vector<std::string> out;
    for (const char* r : kRarities) out.push_back(prefix + r);
    return out;
}

void ExpectSize(const std::shared_ptr<engine::Sprite>& s, const std::string& name, int w, int h) {
    ASSERT_TRUE(s && s->texture()) << name;
    EXPECT_EQ(s->texture()->width(), w) << name;
    EXPECT_EQ(s->texture()->height(), h) << name;
}

class ArtContractTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Assets::ClearCache();
    }
};

TEST_F(ArtContractTest, CommonAtlasHoldsEveryNameAtItsSize) {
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
    std::getline(in, row);  // header
    int ids = 0;
    while (std::getline(in, row)) {
        std::string id = row.substr(0, row.find('\t'));
        if (!id.empty() && id.back() == '\r') id.pop_back();
        if (id.empty()) continue;
        ++ids;
        ExpectSize(atlas->GetSprite(id), id, 160, 160);
    }
    EXPECT_EQ(ids, 24);
}

TEST_F(ArtContractTest, UiSpritesLoadAndSlicedOnesHaveBorders) {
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
    };
    auto atlas = Assets::LoadAtlas("art/ui");
    ASSERT_TRUE(atlas);
    for (const auto& row : table) {
        // Through the atlas and by path: both give the atlas entry with its border.
        for (auto s : {atlas->GetSprite(row.name), Assets::LoadSprite(std::string("art/ui/") + row.name)}) {
            ASSERT_TRUE(s && s->texture()) << row.name;
            const auto b = s->border();
            const bool hasBorder = b.x > 0 && b.y > 0 && b.z > 0 && b.w > 0;
            EXPECT_EQ(hasBorder, row.sliced) << row.name;
            if (hasBorder) {  // the stretched middle must exist
                EXPECT_LT(b.x + b.z, s->texture()->width()) << row.name;
                EXPECT_LT(b.y + b.w, s->texture()->height()) << row.name;
            }
            if (row.width) ExpectSize(s, row.name, row.width, row.height);
        }
    }
}

TEST_F(ArtContractTest, ChapterBannersLoad) {
    for (const char* name : {"Chapter1", "Chapter2", "Chapter3"})
        ExpectSize(Assets::LoadSprite(std::string("art/banner/") + name), name, 900, 420);
}

// Each bone timeline of a looping animation ends where it starts, so the loop has no jump.
void ExpectSeamless(const engine::AnimationData& anim, const engine::SkeletonData& data) {
    for (const auto& tl : anim.bones) {
        ASSERT_FALSE(tl.keys.empty());
        const auto& first = tl.keys.front();
        const auto& last = tl.keys.back();
        const std::string where = anim.name + " / " + data.Bones()[tl.bone].name;
        EXPECT_NEAR(first.a, last.a, 1e-4) << where;
        EXPECT_NEAR(first.b, last.b, 1e-4) << where;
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
        for (const char* bone : row.bones) EXPECT_GE(data->FindBoneIndex(bone), 0) << row.name << " " << bone;
        for (const auto& slot : data->Slots()) {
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
            EXPECT_NEAR(anim->duration, 1.f, 0.25f) << name;
        }
    }
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

}  // namespace
