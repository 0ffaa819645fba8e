// The asset catalog, whole-file text, folder clearing, the countdown, the version label and the camera
// screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "kit/Util/ResourceManager/TarnelAssetCatalog.h"
#include "kit/Util/ResourceManager/ZunSimpleSave/FileSaving.h"
#include "kit/Util/UI/UIAppVersion.h"
#include "kit/Util/UI/UITimeRemainCountdown.h"
#include "kit/Util/Utils/FileIOUtils.h"
#include "kit/Util/Utils/ScreenshotHandler.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using Tarnel::FileIOUtils;
using Tarnel::FileSaving;
using Tarnel::TarnelAssetCatalog;

// A temporary folder holding the data folder ("data") and an assets folder ("assets").
class UtilTest : public testsupport::HeadlessTest {
  protected:
    // Gives every test its own temporary tree and points the data folder and the asset lookup into
    // it, so no test reads or writes the real ones.
    void SetUp() override {
        HeadlessTest::SetUp();
        std::string tmpl = (fs::temp_directory_path() / "vantor-util-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so it needs a writable
        // string and not the temporary path itself.
        root_ = mkdtemp(tmpl.data());
        fs::create_directories(Data());
        fs::create_directories(root_ / "assets");
        engine::DataFolder::SetOverride(Data());
        engine::Assets::SetSearchFolders({root_ / "assets"});
    }
    // The overrides are lifted before the tree is deleted, so neither one names a folder that is
    // gone. The error code overload keeps a failed deletion from throwing during teardown.
    void TearDown() override {
        engine::Assets::SetSearchFolders({});
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        fs::remove_all(root_, ec);
        HeadlessTest::TearDown();
    }
    fs::path Data() const { return root_ / "data"; }
    // Creates the parent folders first, since a file stream does not. Binary mode writes the bytes
    // as given, and the temporary stream closes at the end of its statement, so the file is
    // complete when this returns.
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path root_;
};

// ---- asset catalog ----

TEST_F(UtilTest, CatalogAddressesLoadThroughTheAssetLookupInTheNextFrame) {
    Write(root_ / "assets/notes/welcome.txt", "Chào mừng");
    // The address leaves out the .txt extension; the lookup finds the file by the rest of its
    // path.
    auto text = TarnelAssetCatalog::LoadAssetAsync<engine::TextAsset>("notes/welcome");
    // Even with the file at hand, a load doesn't finish inside the call. Callers have to wait for
    // the next frame.
    EXPECT_FALSE(text.IsCompleted());
    Frames(1);
    ASSERT_TRUE(text.IsCompleted());
    EXPECT_EQ(text.Result()->text, "Chào mừng");

    std::string got;
    std::string handleAddress;
    // The form with callbacks still returns a task. It hands out the asset first and the handle
    // second, and the handler relies on that order when it looks at got.
    auto withCallbacks = TarnelAssetCatalog::LoadAssetAsync<engine::TextAsset>(
        "notes/welcome", [&](std::shared_ptr<const engine::TextAsset> a) { got = a->text; },
        [&](std::shared_ptr<TarnelAssetCatalog::Handle<engine::TextAsset>> h) {
            EXPECT_TRUE(h->isDone);
            EXPECT_TRUE(got.size() > 0);  // the asset's callback runs first
            handleAddress = h->address;
            // Releasing drops the handle's reference to the asset. The text was copied in the
            // first callback, so it stays usable afterwards.
            h->Release();
            EXPECT_EQ(h->result, nullptr);
        });
    Frames(1);
    EXPECT_TRUE(withCallbacks.IsCompleted());
    EXPECT_EQ(got, "Chào mừng");
    EXPECT_EQ(handleAddress, "notes/welcome");
}

// A failed load neither throws from the call nor runs a callback. The error is kept in the task
// and thrown when its result is asked for.
TEST_F(UtilTest, AFailedCatalogLoadFailsTheAwaitableAndCallsNothing) {
    Write(root_ / "assets/notes/welcome.txt", "hello");
    struct Case {
        const char* what;
        engine::Task<void> load;
    };
    // Shared by all three cases, so one check at the end covers them.
    bool called = false;
    auto cb = [&](std::shared_ptr<const engine::Sprite>) { called = true; };
    std::vector<Case> cases;
    cases.push_back({"no asset", TarnelAssetCatalog::LoadAssetAsync<engine::Sprite>("icons/none", cb, {})});
    cases.push_back(
        {"another type", TarnelAssetCatalog::LoadAssetAsync<engine::Sprite>("notes/welcome", cb, {})});
    cases.push_back(
        {"leaves the folder", TarnelAssetCatalog::LoadAssetAsync<engine::Sprite>("../x", cb, {})});
    Frames(1);
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.load.IsCompleted());
        EXPECT_THROW(c.load.Result(), std::runtime_error);
    }
    EXPECT_FALSE(called);

    // An exception from the caller's own callback travels through the same task and keeps its
    // type, which sets it apart from the runtime_error of a failed load.
    auto throwing = TarnelAssetCatalog::LoadAssetAsync<engine::TextAsset>(
        "notes/welcome", [](std::shared_ptr<const engine::TextAsset>) { throw std::logic_error("caller"); },
        {});
    Frames(1);
    EXPECT_THROW(throwing.Result(), std::logic_error);
}

// ---- whole-file text ----

TEST_F(UtilTest, SavedTextReadsBackUnchangedAndIsUtf16WithAMark) {
    // Mixes accented Latin, Cyrillic, a Chinese character, a line break and an emoji. The emoji
    // needs two UTF-16 units, so a conversion that handles single units only would damage it.
    const std::string text = "Người sống sót 🧟\nдом 家 ẞ";
    ASSERT_TRUE(FileSaving::Save("a.txt", text));
    std::ifstream in(Data() / "a.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 4u);
    // FF FE marks little-endian UTF-16 and is followed by the letter N as 4E 00. The length is
    // given because the text contains a zero byte, where a plain C string would end.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFEN\0", 4));
    EXPECT_EQ(FileSaving::Load("a.txt"), text);
    EXPECT_EQ(FileSaving::Load(Data() / "a.txt"), text);  // absolute inside the folder

    // Files from elsewhere are read by their mark: a UTF-8 mark is removed, no mark is taken as
    // UTF-8, and FE FF means big-endian UTF-16.
    Write(Data() / "plain.txt", "\xEF\xBB\xBFwith mark");
    EXPECT_EQ(FileSaving::Load("plain.txt"), "with mark");
    Write(Data() / "bare.txt", "không dấu");
    EXPECT_EQ(FileSaving::Load("bare.txt"), "không dấu");
    // After the mark, 00 41 is A and 1E A0 is the accented one. Here too the zero byte makes the
    // explicit length necessary.
    Write(Data() / "big.txt", std::string("\xFE\xFF\x00\x41\x1E\xA0", 6));
    EXPECT_EQ(FileSaving::Load("big.txt"), "AẠ");
    // A missing file is a normal answer and logs nothing. The single error counted below comes
    // from the failed save.
    EXPECT_EQ(FileSaving::Load("missing.txt"), std::nullopt);
    EXPECT_FALSE(FileSaving::Save("no-such-folder/a.txt", text));  // folders are not made
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    log_.clear();
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(UtilTest, FilePathsOutsideTheDataFolderAreRefused) {
    Write(root_ / "outside.txt", "keep");
    // The link lies inside the data folder but leads to its parent, so out/outside.txt looks like
    // an inner path and is refused only if links are resolved first.
    fs::create_directory_symlink(root_, Data() / "out");
    // The five ways tried are climbing up, an absolute path, the link, a system file and an empty
    // path.
    for (const fs::path& p : {fs::path("../outside.txt"), root_ / "outside.txt", fs::path("out/outside.txt"),
                              fs::path("/etc/passwd"), fs::path("")}) {
        SCOPED_TRACE(p.string());
        log_.clear();
        EXPECT_FALSE(FileSaving::Save(p, "gone"));
        EXPECT_EQ(FileSaving::Load(p), std::nullopt);
        // One error from the save and one from the load.
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
    }
    // A refusal must come before the file is opened for writing, as opening alone could already
    // have emptied it.
    std::ifstream in(root_ / "outside.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "keep");
}

// ---- folders ----

TEST_F(UtilTest, ClearingEmptiesAFolderInsideTheDataFolderOnly) {
    const fs::path box = Data() / "cache";
    auto fill = [&] {
        Write(box / "a.txt", "a");
        Write(box / "b.bin", "b");
        Write(box / "sub/c.txt", "c");
        Write(box / "sub/deeper/d.txt", "d");
    };
    fill();
    // This form deletes the files directly in the folder and leaves subfolders with their
    // contents.
    EXPECT_TRUE(FileIOUtils::ClearFileInTopDirectory(box));
    EXPECT_FALSE(fs::exists(box / "a.txt"));
    EXPECT_TRUE(fs::exists(box / "sub/deeper/d.txt"));
    fill();
    // This form removes subfolders as well, yet keeps the folder itself.
    EXPECT_TRUE(FileIOUtils::ClearDirectory(box));
    EXPECT_TRUE(fs::is_directory(box));
    EXPECT_TRUE(fs::is_empty(box));
    // A folder that doesn't exist counts as already clear, so the answer is true and no error is
    // logged.
    EXPECT_TRUE(FileIOUtils::ClearDirectory(Data() / "missing"));  // nothing to do
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);

    // Links inside are deleted, never what they name.
    Write(root_ / "outside/keep.txt", "keep");
    fs::create_directory_symlink(root_ / "outside", box / "linkdir");
    fs::create_symlink(root_ / "outside/keep.txt", box / "linkfile");
    EXPECT_TRUE(FileIOUtils::ClearDirectory(box));
    EXPECT_TRUE(fs::is_empty(box));
    EXPECT_TRUE(fs::exists(root_ / "outside/keep.txt"));

    // Folders that are not strictly inside are refused.
    fs::create_directory_symlink(root_ / "outside", Data() / "out");
    // The data folder itself is refused too, so clearing cannot wipe everything at once. The
    // relative name is refused although a folder called cache exists there: unlike the file calls
    // above, these don't resolve it against the data folder.
    for (const fs::path& p : {root_ / "outside", Data() / "../outside", Data() / "out", Data(),
                              fs::path("cache"), fs::path("/")}) {
        SCOPED_TRACE(p.string());
        log_.clear();
        EXPECT_FALSE(FileIOUtils::ClearDirectory(p));
        EXPECT_FALSE(FileIOUtils::ClearFileInTopDirectory(p));
        // Each of the two calls logs its own refusal.
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
    }
    EXPECT_TRUE(fs::exists(root_ / "outside/keep.txt"));
}

TEST_F(UtilTest, FindingAFileGivesTheFirstListedMatch) {
    Write(root_ / "tree/one/save.json", "1");
    Write(root_ / "tree/two/save.json", "2");
    Write(root_ / "tree/two/Save.JSON", "3");
    Write(root_ / "tree/notes.txt", "4");
    // The order in which a folder is listed is not fixed, so the expected match is found by the
    // same kind of walk and not assumed to be the one in folder one.
    fs::path firstListed;
    for (const auto& e : fs::recursive_directory_iterator(root_ / "tree"))
        if (e.path().filename() == "save.json" && firstListed.empty()) firstListed = e.path();
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(root_ / "tree", "*.json", "save.json"), firstListed);
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(root_ / "tree", "s?ve.*", "save.json"), firstListed);
    // A file must pass both tests, the pattern and the exact name. Here the pattern lets only
    // notes.txt through, which has the wrong name.
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(root_ / "tree", "*.txt", "save.json"), std::nullopt);
    // Names are compared with their case, so neither save.json nor Save.JSON matches.
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(root_ / "tree", "*", "SAVE.json"), std::nullopt);
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(root_ / "missing", "*", "save.json"), std::nullopt);
    // The star may span dots, here a.b, and the pattern has to cover the whole name. A question
    // mark stands for exactly one character, so a? cannot match three.
    EXPECT_TRUE(FileIOUtils::MatchesPattern("a.b.c", "*.c"));
    EXPECT_FALSE(FileIOUtils::MatchesPattern("abc", "a?"));
}

// ---- countdown and version ----

struct CountdownScene {
    Tarnel::UITimeRemainCountdown* countdown;
    engine::Text* label;
};
// Puts label and countdown on one new object and links them, since Setup writes to the label
// straight away.
CountdownScene MakeCountdown() {
    auto* go = engine::GameObject::Create("Countdown");
    auto* label = go->AddComponent<engine::Text>();
    auto* countdown = go->AddComponent<Tarnel::UITimeRemainCountdown>();
    countdown->_txtTime = label;
    return {countdown, label};
}

TEST_F(UtilTest, TheCountdownTicksOncePerScaledSecondAndCallsBackOnce) {
    auto [countdown, label] = MakeCountdown();
    int calls = 0;
    countdown->Setup(3, "Ready", [&] { ++calls; });
    // The first entry is taken before any frame runs, so it shows that Setup itself writes the
    // starting time.
    std::vector<std::string> shown{label->text()};
    for (int s = 0; s < 4; ++s) {
        Frames(60);
        shown.push_back(label->text());
    }
    // The end text replaces 00:00 in the third second. The fourth second changes nothing, and the
    // callback is not repeated.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "Ready", "Ready"}));
    EXPECT_EQ(calls, 1);

    // Paused time and a disabled countdown count nothing.
    countdown->Setup(90, "", nullptr);
    // Both pauses last two real seconds. If either were counted or made up for later, the label
    // would read less than 01:29 after the one running second at the end.
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(label->text(), "01:30");
    engine::Time::SetTimeScale(1);
    countdown->SetEnabled(false);
    Frames(120);
    countdown->SetEnabled(true);
    Frames(60);
    EXPECT_EQ(label->text(), "01:29");
}

TEST_F(UtilTest, TheCountdownsTimeoutTexts) {
    struct Case {
        const char* what;
        std::string custom;
        bool canBeEmpty;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"no custom text", "", false, "00:00:00"},
        {"custom text", "Hết giờ", false, "Hết giờ"},
        {"may be empty", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto [countdown, label] = MakeCountdown();
        // Has to be set before Setup, because a countdown of zero writes its end text within that
        // call.
        countdown->_canTextTimeOutEmpty = c.canBeEmpty;
        int calls = 0;
        // With no time left, text and callback both happen before Setup returns. The 130 frames
        // afterwards, a little over two seconds, show that neither is repeated.
        countdown->Setup(0, c.custom, [&] { ++calls; });
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(calls, 1);
        Frames(130);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(calls, 1);
    }
    auto [countdown, label] = MakeCountdown();
    countdown->_onlyShowDayForMoreThan1Day = true;
    // 3 days and 5 hours in seconds. With the flag on, the hours are dropped once there is at
    // least a whole day; with it off, both parts appear with two digits.
    countdown->Setup(3 * 86400 + 5 * 3600, "", nullptr);
    EXPECT_EQ(label->text(), "3d");
    countdown->_onlyShowDayForMoreThan1Day = false;
    // Writes the label again from the remaining time, which makes the changed flag visible without
    // a new Setup.
    countdown->SetText();
    EXPECT_EQ(label->text(), "03d05h");

    // A callback that sets up again leaves the new countdown without a callback.
    int calls = 0;
    // The callback runs inside the outer Setup. The inner Setup starts a new countdown of 2
    // seconds, but the called mark is set again once the callback returns, so the new callback
    // never runs. Adding 100 would make such a call stand out.
    countdown->Setup(0, "", [&, cd = countdown] {
        ++calls;
        cd->Setup(2, "again", [&] { calls += 100; });
    });
    EXPECT_TRUE(countdown->_hasCalledCallback);
    EXPECT_EQ(calls, 1);
    // 190 frames are 3.17 s, well past the new countdown's 2 seconds. Its end text appears, so the
    // countdown did run.
    Frames(190);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->text(), "again");
}

TEST_F(UtilTest, TheVersionLabelShowsTheEnvironmentAndTheBuildsVersion) {
    auto* go = engine::GameObject::Create("Version");
    auto* version = go->AddComponent<Tarnel::UIAppVersion>();
    version->_txt = go->AddComponent<engine::Text>();
    Frames(1);
    // The build number is asked from the platform and not written here, so the test holds for any
    // build.
    EXPECT_EQ(version->_txt->text(), "prod_1.0." + std::to_string(engine::Platform::BuildNumber()));
}

// ---- screenshot ----

class ScreenshotTest : public UtilTest {
  protected:
    // Sets up a scene whose picture can be worked out by hand: a blue background and a red square
    // right of the centre, with each captured picture stored in shots_.
    void SetUp() override {
        UtilTest::SetUp();
        auto r = engine::CreateOffscreenRenderer(64, 64);
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without a renderer.
        ASSERT_NE(r, nullptr);
        engine::Renderer::Install(std::move(r));
        auto* camGo = engine::GameObject::Create("Camera");
        cam_ = camGo->AddComponent<engine::Camera>();
        cam_->SetOrthographicSize(1);  // 2 world units high
        cam_->SetBackgroundColor({0, 0, 1, 1});
        // A red square of one world unit on the camera's right half.
        auto* sq = engine::GameObject::Create("Square");
        // The square is one unit wide around x = 0.5, so its left edge lies on the camera's centre
        // line.
        sq->transform()->SetPosition({0.5f, 0, 0});
        auto* sr = sq->AddComponent<engine::SpriteRenderer>();
        auto tex = engine::Texture::CreateSolid(10, 10, {255, 0, 0, 255});
        // 10 pixels at 10 per unit give one world unit.
        sr->SetSprite(engine::Sprite::Create("red", tex, 10));
        handler_ = camGo->AddComponent<Tarnel::ScreenshotHandler>();
        handler_->_cam = cam_;
        handler_->Callback = [this](std::shared_ptr<engine::Texture> t) { shots_.push_back(t); };
    }
    engine::Camera* cam_ = nullptr;
    Tarnel::ScreenshotHandler* handler_ = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> shots_;
};

TEST_F(ScreenshotTest, TheNextFrameCapturesTheCameraAtTheAskedSizeAndWritesThePng) {
    handler_->_fileSave = "shot.png";
    // The call only arms the handler. The picture is taken while the next frame runs, and that
    // also disarms it. The size asked for is independent of the renderer's own 64 x 64.
    handler_->TakeScreenshot(80, 40);
    EXPECT_TRUE(handler_->_takeScreenshotOnNextFrame);
    Frames(1);
    EXPECT_FALSE(handler_->_takeScreenshotOnNextFrame);
    ASSERT_EQ(shots_.size(), 1u);
    const auto& shot = *shots_[0];
    EXPECT_EQ(shot.width(), 80);
    EXPECT_EQ(shot.height(), 40);
    // 40 pixels are 2 units: the square spans x 40..60, y 10..30 of the picture.
    EXPECT_EQ(shot.GetPixel(50, 20)->r, 255);
    // These two points lie left and right of the square, so together with the red one they catch a
    // picture that is shifted, mirrored or stretched.
    EXPECT_EQ(shot.GetPixel(20, 20)->b, 255);
    EXPECT_EQ(shot.GetPixel(70, 20)->b, 255);
    // The file name is taken relative to the data folder.
    auto png = engine::Texture::LoadFile(Data() / "shot.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 80);
    EXPECT_EQ(png->GetPixel(50, 20)->r, 255);
    Frames(3);
    EXPECT_EQ(shots_.size(), 1u);  // disarmed
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(ScreenshotTest, WithoutAFileNameOrWithAnUnsafeOneOnlyTheCallbackGetsThePicture) {
    // An empty name means that no file is wanted and is no error. The others are refused with one
    // error each, even sub/shot.png, which would stay inside the data folder: only a bare file
    // name is accepted.
    for (const std::string name : {"", "../escape.png", "sub/shot.png", ".."}) {
        SCOPED_TRACE(name);
        log_.clear();
        handler_->_fileSave = name;
        handler_->TakeScreenshot(16, 16);
        Frames(1);
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), name.empty() ? 0 : 1);
    }
    // One picture for each of the four names, so a refused file doesn't keep the callback from its
    // picture.
    EXPECT_EQ(shots_.size(), 4u);
    EXPECT_TRUE(fs::is_empty(Data()));
    EXPECT_FALSE(fs::exists(root_ / "escape.png"));
}

TEST_F(ScreenshotTest, ABackendWithoutPixelsCapturesNothingAndSaysSo) {
    // Replaces the renderer installed in SetUp with one that draws nothing.
    engine::Renderer::Install(engine::CreateNullRenderer(64, 64));
    handler_->TakeScreenshot(16, 16);
    Frames(1);
    // The callback is not called at all, so a receiver does not get a null picture; the error in
    // the log is the only sign.
    EXPECT_TRUE(shots_.empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Camera capture: the null renderer keeps no pixels"));
}

}  // namespace
