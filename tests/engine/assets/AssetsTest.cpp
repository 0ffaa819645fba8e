// Assets by name and type from a fixture folder, missing and unsafe names, and the generated art.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "support/Headless.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds a small asset tree in a temporary folder and asks Assets for things by name, checking
// which file answers and what is logged when none does. The tree has two search folders, a and b,
// with some names in both, so that the order of the folders shows in the colour of the loaded
// sprite. Text files are made by Write, and images by WritePng through the off-screen renderer. A
// last test reads the art that the build generates instead.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Writes a PNG of one colour through the off-screen backend.
void WritePng(const fs::path& p, int w, int h, Color c) {
    // Called for each file, so that tests may name folders that do not exist yet.
    fs::create_directories(p.parent_path());
    auto r = CreateOffscreenRenderer(w, h);
    // Beginning a frame clears the target to the colour, so a screenshot without any drawing is a
    // plain image of it.
    r->BeginFrame(c);
    ASSERT_TRUE(r->Screenshot(p));
}

class AssetsTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        // The removal below clears what a broken-off run with the same id may have left.
        root_ = fs::temp_directory_path() / ("vantor-assets-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Write(root_ / "a/config/Table.txt", "Id\tName\n1\tOne\n");
        Write(root_ / "a/data/sounds.json", R"({"clips": ["hit", "miss"]})");
        // A file that exists but does not parse, so that bad JSON can be told apart from a missing
        // asset by its error line.
        Write(root_ / "a/data/broken.json", "{nope");
        Write(root_ / "a/skeletons/hero.json", R"({"bones": [{"name": "root"}]})");
        WritePng(root_ / "a/art/box.png", 8, 4, {1, 0, 0, 1});
        WritePng(root_ / "b/art/box.png", 8, 4, {0, 1, 0, 1});  // shadowed by folder a
        WritePng(root_ / "b/art/only_b.png", 2, 2, {0, 0, 1, 1});
        // An atlas cut from a sheet, with one whole-file entry and one bad entry.
        WritePng(root_ / "a/ui/sheet.png", 64, 32, {1, 1, 1, 1});
        Write(root_ / "a/ui/atlas.json", R"({"pixelsPerUnit": 32, "texture": "sheet.png", "sprites": [
            {"name": "left", "rect": [0, 0, 32, 32], "pivot": [0, 1], "border": [4, 4, 4, 4]},
            {"name": "right", "rect": [32, 0, 32, 32]},
            {"name": "outside", "rect": [40, 0, 32, 32]},
            {"name": "file", "file": "../art/box.png"},
            {"rect": [0, 0, 1, 1]}]})");
        // An atlas of every PNG, split across both folders.
        Write(root_ / "a/art/atlas.json", "{}");
        // The order is the priority: a name found in a is not looked for in b.
        Assets::SetSearchFolders({root_ / "a", root_ / "b"});
    }
    void TearDown() override {
        // The search list outlives the test, so it is emptied before the folder it points to is
        // deleted.
        Assets::SetSearchFolders({});
        fs::remove_all(root_);
        HeadlessTest::TearDown();
    }
    fs::path root_;
};

TEST_F(AssetsTest, TextJsonAndSkeletonByNameWithOrWithoutExtension) {
    auto t = Assets::LoadText("config/Table");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "Table");
    EXPECT_EQ(t->text, "Id\tName\n1\tOne\n");
    EXPECT_EQ(Assets::LoadText("config/Table.txt")->text, t->text);
    // This compares pointers, not text: the second request must return the very same object.
    EXPECT_EQ(Assets::LoadText("config/Table"), t);  // cached
    auto j = Assets::LoadJson("data/sounds");
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["clips"][1], "miss");
    EXPECT_FALSE(Assets::LoadJson("data/broken"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Asset is not valid JSON: data/broken"));
    // The file lies in skeletons/, which the caller does not have to name.
    auto sk = Assets::LoadSkeletonData("hero");
    ASSERT_TRUE(sk);
    EXPECT_EQ(sk->Bones().size(), 1u);
}

TEST_F(AssetsTest, SpritesComeFromTheFirstFolderThatHasThem) {
    auto box = Assets::LoadSprite("art/box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->rect(), (Rect{0, 0, 8, 4}));
    // Red is the box from folder a. The green one from b would mean that the folders were searched
    // in the wrong order.
    EXPECT_EQ(*box->texture()->GetPixel(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Assets::LoadSprite("only_b"));  // bare names look under art/
    auto atlas = Assets::LoadAtlas("art");
    ASSERT_TRUE(atlas);
    // The atlas file is an empty object and lists nothing, so the atlas gathers the PNGs of art/
    // from both folders. A name found in both appears once.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"box", "only_b"}));
    EXPECT_EQ(*atlas->GetSprite("box")->texture()->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Assets::LoadSprite("art/only_b"));
}

TEST_F(AssetsTest, AtlasManifestCutsTheSheetAndSkipsBadEntries) {
    auto atlas = Assets::LoadAtlas("ui");
    ASSERT_TRUE(atlas);
    // Three of the five entries are dropped and the rest still load. The entry outside starts at
    // 40 and is 32 wide, so it would end at 72 on a sheet 64 wide.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"left", "right"}));
    auto left = atlas->GetSprite("left");
    EXPECT_EQ(left->rect(), (Rect{0, 0, 32, 32}));
    EXPECT_EQ(left->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(left->border(), (Vector4{4, 4, 4, 4}));
    // Bounds are in units: 32 texels at 32 pixels a unit make 1.
    EXPECT_EQ(left->bounds(), (Vector2{1, 1}));
    // Sprites cut from one sheet share its texture and differ only in their rect.
    EXPECT_EQ(atlas->GetSprite("right")->texture(), left->texture());
    EXPECT_NE(atlas->GetSprite("left"), left);  // a new copy on every request
    EXPECT_FALSE(atlas->GetSprite("missing"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Atlas ui: sprite outside lies outside its texture"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Atlas ui: a sprite entry without a name is skipped"));
    // The box image does exist at that place. The entry is turned down because its path climbs out
    // of the atlas folder with two dots.
    EXPECT_TRUE(Logged(LogLevel::Error, "Atlas ui: sprite file not found: ../art/box.png"));
    // "atlas/sprite" names reach into an atlas.
    EXPECT_EQ(Assets::LoadSprite("ui/right")->rect(), (Rect{32, 0, 32, 32}));
}

TEST_F(AssetsTest, FolderedNamesAlsoLookUnderArt) {
    // These files are written after the search folders were set and must still be found.
    WritePng(root_ / "b/art/banner/Chapter1.png", 4, 2, {0, 0, 1, 1});
    WritePng(root_ / "b/art/menu/panel.9.png", 6, 6, {1, 1, 0, 1});
    // The atlas file is in folder a and its image in folder b, so an image named by an atlas is
    // also looked up through all the search folders.
    Write(root_ / "a/art/menu/atlas.json",
          R"({"sprites": [{"name": "panel", "file": "panel.9.png", "border": [2, 2, 2, 2]}]})");
    auto banner = Assets::LoadSprite("banner/Chapter1");
    ASSERT_TRUE(banner);
    // The sprite's name is only the last part of the path it was asked for by.
    EXPECT_EQ(banner->name(), "Chapter1");
    auto panel = Assets::LoadSprite("menu/panel");  // an atlas folder under art/
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->border(), (Vector4{2, 2, 2, 2}));
}

TEST_F(AssetsTest, MissingOrUnsafeNamesGiveNullAndAnErrorLine) {
    // Each case pairs a load that must give null with the full error line, which repeats the name
    // as it was asked for and adds the kind of asset.
    struct Case {
        std::function<bool()> load;
        const char* line;
    } cases[] = {
        {[] { return !Assets::LoadText("config/Nope"); }, "Asset not found: config/Nope (text)"},
        {[] { return !Assets::LoadSprite("nope"); }, "Asset not found: nope (sprite)"},
        {[] { return !Assets::LoadAtlas("config"); }, "Asset not found: config (atlas)"},
        {[] { return !Assets::LoadJson("data/none"); }, "Asset not found: data/none (json)"},
        {[] { return !Assets::LoadSkeletonData("ghost"); }, "Asset not found: ghost (skeleton)"},
        {[] { return !Assets::LoadText("../a/config/Table"); }, "Asset not found: ../a/config/Table (text)"},
        {[] { return !Assets::LoadText("/etc/passwd"); }, "Asset not found: /etc/passwd (text)"},
        {[] { return !Assets::LoadSprite(""); }, "Asset not found:  (sprite)"},
    };
    // The name ../a/config/Table would lead from folder a back to a file that exists, so its case
    // shows that the name itself is refused.
    for (auto& c : cases) {
        EXPECT_TRUE(c.load()) << c.line;
        EXPECT_TRUE(Logged(LogLevel::Error, c.line)) << c.line;
    }
}

using GeneratedArtTest = testsupport::HeadlessTest;

TEST_F(GeneratedArtTest, BuildRendersTheSvgSourcesIntoTheGeneratedFolder) {
    const char* names[] = {"ui_panel",     "button_normal", "button_pressed", "button_disabled", "icon_frame",
                           "white_square", "circle",        "zombie",         "survivor",        "shelter"};
    for (const char* n : names) {
        fs::path png = fs::path(VANTOR_GENERATED_ASSETS) / "art" / (std::string(n) + ".png");
        EXPECT_TRUE(fs::is_regular_file(png)) << png;
        // The test sets no search folders, so the default lookup has to reach the build's output
        // by bare name.
        auto s = Assets::LoadSprite(n);
        ASSERT_TRUE(s) << n;
        EXPECT_GT(s->texture()->width(), 0);
    }
    auto white = Assets::LoadSprite("white_square");
    EXPECT_EQ(*white->texture()->GetPixel(16, 16), (Color32{255, 255, 255, 255}));
    auto circle = Assets::LoadSprite("circle");
    // The corner of the image lies outside the disc and must be fully clear, while a point well
    // inside is fully opaque. This shows that transparency survives the conversion from SVG.
    EXPECT_EQ(circle->texture()->GetPixel(0, 0)->a, 0);
    EXPECT_EQ(circle->texture()->GetPixel(64, 64)->a, 255);
    // The ten names above are the least there must be. Further art may be added without touching
    // this test.
    EXPECT_GE(Assets::LoadAtlas("art")->spriteCount(), 10);
}

}  // namespace
