// Releasing cached assets that nothing holds: held ones stay, released ones go in later calls.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "support/Headless.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks that the asset cache lets go of exactly those entries that no caller holds any longer.
// SetUp writes two texts, one sprite and an atlas to a temporary folder, and the test keeps shared
// pointers to some of them. The count that each unload returns is compared with what should have
// become free.
class UnloadUnusedAssetsTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        root_ = fs::temp_directory_path() / ("vantor-unload-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "art/sheet");
        std::ofstream(root_ / "notes.txt") << "kept";
        std::ofstream(root_ / "other.txt") << "dropped";
        auto r = CreateOffscreenRenderer(4, 4);
        r->BeginFrame({1, 0, 0, 1});
        ASSERT_TRUE(r->Screenshot(root_ / "art/sheet/a.png"));
        std::ofstream(root_ / "art/sheet/atlas.json") << "{}";
        Assets::SetSearchFolders({root_});
    }
    void TearDown() override {
        Assets::SetSearchFolders({});
        fs::remove_all(root_);
        HeadlessTest::TearDown();
    }
    fs::path root_;
};

TEST_F(UnloadUnusedAssetsTest, DropsOnlyWhatNothingHolds) {
    auto kept = Assets::LoadText("notes.txt");
    // The shared pointer is a temporary and ends with this line, so only the cache still holds the
    // text. The raw pointer serves just for the null check and must not be followed after the
    // unload.
    const TextAsset* dropped = Assets::LoadText("other.txt").get();
    ASSERT_TRUE(kept && dropped);
    auto sprite = Assets::LoadSprite("sheet/a");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(Assets::LoadAtlas("art/sheet"));  // cached, held by nothing
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 2u);  // other.txt and the atlas
    // Equal pointers mean that the cache still had this text. A fresh read from the file would
    // give a different object.
    EXPECT_EQ(Assets::LoadText("notes.txt"), kept);
    EXPECT_EQ(Assets::LoadSprite("sheet/a"), sprite);
    // Ends the last hold outside the cache, which makes the sprite free for the next unload.
    sprite.reset();
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 1u);  // the sprite, no longer held
    EXPECT_EQ(Assets::UnloadUnusedAssets(), 0u);
    EXPECT_EQ(Assets::LoadText("notes.txt"), kept);  // still held
}

}  // namespace
