// Random seeding, data folder safety, analytics sink and platform facts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace fs = std::filesystem;

namespace {

// A fresh temporary folder, removed with everything in it afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string tmpl = (fs::temp_directory_path() / "vantor-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string that belongs
        // to this scope.
        path = mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code reports a failure without throwing. An exception leaving
        // a destructor would end the program.
        fs::remove_all(path, ec);
    }
};

// Sets an environment variable for the scope and restores it afterwards.
struct ScopedEnv {
    std::string name;
    // Empty when the variable was not set, which is kept apart from a variable set to an empty
    // string.
    std::optional<std::string> old;
    // A null value unsets the variable for the scope. The old value is copied before the change,
    // because the pointer from getenv may not survive setenv.
    ScopedEnv(const char* n, const char* value) : name(n) {
        if (const char* v = getenv(n)) old = v;
        if (value)
            setenv(n, value, 1);
        else
            unsetenv(n);
    }
    ~ScopedEnv() {
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

// The data folder points at a temporary folder for the fixture's lifetime.
class DataFolderTest : public testing::Test {
  protected:
    TempFolder temp;
    // Initialised from temp, so it must stay declared after it. The folder itself is not created
    // here, and OverrideIsCreatedOnFirstUse depends on that.
    fs::path root = temp.path / "data";
    void SetUp() override { engine::DataFolder::SetOverride(root); }
    // The override is static and would reach later tests. An empty path clears it.
    void TearDown() override { engine::DataFolder::SetOverride({}); }
};

TEST(Random, IntegerRangeExcludesMaxAndReachesEveryValue) {
    engine::Random::InitState(1234);
    std::set<int> seen;
    // Five values are possible, -2 to 2. With 2000 draws a missing value is practically ruled out,
    // and the fixed seed makes every run the same.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower end, and a reversed one gives its first argument.
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    EXPECT_EQ(engine::Random::Range(9, 2), 9);
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, which an int cannot hold, so Range must compute the width in a
        // wider or unsigned type.
        int v = engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    engine::Random::InitState(99);
    for (int i = 0; i < 2000; ++i) {
        // Unlike the integer form, the upper end is allowed here, so callers must not rely on the
        // result staying below it.
        float v = engine::Random::Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        float u = engine::Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SeedsRepeatExactly) {
    // Eight draws from a million values make an accidental match between two sequences negligible.
    auto draws = [] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(engine::Random::Range(0, 1000000));
        return v;
    };
    engine::Random::InitState(42);
    auto a = draws();
    engine::Random::InitState(42);
    EXPECT_EQ(draws(), a);

    // A global seed fixes both the seed sequence and the engine generator.
    engine::Random::SetGlobalSeed(7);
    EXPECT_EQ(engine::Random::GlobalSeed(), 7u);
    // Braces evaluate their elements from left to right, so seeds[0] is the first seed after
    // SetGlobalSeed.
    std::vector<uint32_t> seeds{engine::Random::NewSeed(), engine::Random::NewSeed(),
                                engine::Random::NewSeed()};
    auto fromSeed = draws();
    engine::Random::SetGlobalSeed(7);
    // The first time, three seeds were taken before the draws; now the draws come first. Both
    // still match, which shows that NewSeed and Range do not advance each other's state.
    EXPECT_EQ(draws(), fromSeed);
    EXPECT_EQ(engine::Random::NewSeed(), seeds[0]);
    EXPECT_EQ(engine::Random::NewSeed(), seeds[1]);
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(seeds[1], seeds[2]);
    engine::Random::SetGlobalSeed(8);
    EXPECT_NE(engine::Random::NewSeed(), seeds[0]);

    // Clearing the global seed also keeps the fixed sequence from leaking into later tests.
    engine::Random::SetGlobalSeed(std::nullopt);
    EXPECT_EQ(engine::Random::GlobalSeed(), std::nullopt);
    EXPECT_NE(engine::Random::NewSeed(), engine::Random::NewSeed());
}

TEST(DataFolder, DefaultFollowsXdgThenHome) {
    TempFolder temp;
    // An override would win over the environment, so it is cleared first.
    engine::DataFolder::SetOverride({});
    {
        // Each block ends its ScopedEnv before the next begins, so the two cases do not mix.
        ScopedEnv xdg("XDG_DATA_HOME", temp.path.c_str());
        EXPECT_EQ(engine::DataFolder::Path(), temp.path / "vantor");
        EXPECT_TRUE(fs::is_directory(temp.path / "vantor"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // not absolute: ignored
        // HOME points into the temporary folder, which keeps the fallback from touching the real
        // home. Path must create every missing level, since .local does not exist there yet.
        ScopedEnv home("HOME", temp.path.c_str());
        EXPECT_EQ(engine::DataFolder::Path(), temp.path / ".local/share/vantor");
        EXPECT_TRUE(fs::is_directory(temp.path / ".local/share/vantor"));
    }
}

TEST_F(DataFolderTest, OverrideIsCreatedOnFirstUse) {
    // This check has to come before the first call to Path, which creates the folder.
    EXPECT_FALSE(fs::exists(root));
    EXPECT_EQ(engine::DataFolder::Path(), root);
    EXPECT_TRUE(fs::is_directory(root));
}

TEST_F(DataFolderTest, InsideOnlyBelowTheFolder) {
    fs::create_directories(root / "shots");
    fs::create_directories(temp.path / "outside");
    // The link stands inside the folder but leads out of it, so comparing path text alone would
    // wrongly accept it.
    fs::create_directory_symlink(temp.path / "outside", root / "link");
    // A path need not exist to count as inside. Any ".." is refused, even where it would lead back
    // in, as with shots/../shots. "data2" begins with the same letters as the folder "data", so
    // the comparison must go by whole path components. The folder itself does not count as inside.
    const struct {
        fs::path path;
        bool inside;
    } cases[] = {
        {root / "shots", true},
        {root / "shots" / "a.png", true},
        {root / "not-yet" / "made", true},
        {root, false},
        {root / "", false},
        {root / "shots" / ".." / "shots", false},
        {root / ".." / "outside", false},
        {root / "link", false},  // resolves outside
        {root / "link" / "x", false},
        {temp.path / "data2", false},
        {temp.path, false},
        {"/", false},
        {"shots", false},  // relative paths are refused
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::DataFolder::IsInside(c.path), c.inside) << c.path;
}

TEST(DataFolder, SafeFileNames) {
    // Only the exact names "." and ".." are special, so "..hidden" is allowed. The last entry
    // gives its length explicitly, because a plain literal would end at the null character and
    // test just "a".
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"shot_1.png", true}, {"..hidden", true},
        {"a b", true},        {"", false},
        {".", false},         {"..", false},
        {"a/b", false},       {"/abs", false},
        {"a\\b", false},      {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::DataFolder::IsSafeFileName(c.name), c.safe) << c.name;
}

TEST_F(DataFolderTest, AnalyticsRecorderSeesOrderedParams) {
    std::vector<engine::AnalyticsEvent> seen;
    // The sink refers to the local list, so it must be replaced before the test returns.
    engine::Analytics::SetSink([&](const engine::AnalyticsEvent& e) { seen.push_back(e); });
    engine::Analytics::LogEvent("level_start", {{"level", "3"}, {"chapter", "1"}});
    engine::Analytics::LogEvent("menu_loaded");
    // A null sink is not the default one: it discards events, while ResetSink brings the file sink
    // back.
    engine::Analytics::SetSink(nullptr);  // drops events
    engine::Analytics::LogEvent("dropped");
    engine::Analytics::ResetSink();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "level_start");
    EXPECT_EQ(seen[0].params, (engine::AnalyticsParams{{"level", "3"}, {"chapter", "1"}}));
    EXPECT_TRUE(seen[1].params.empty());
    // The file must be absent even after the dropped event, so neither the custom sink nor the
    // null one wrote to it.
    EXPECT_FALSE(fs::exists(root / "analytics.jsonl"));
}

TEST_F(DataFolderTest, AnalyticsDefaultSinkAppendsJsonLines) {
    engine::Analytics::ResetSink();
    engine::Analytics::LogEvent("level_failed", {{"reason", "Shelter Destroyed"}, {"a", "1"}});
    engine::Analytics::LogEvent("bad\xff", {{"k", "v\xfe"}});  // invalid UTF-8 is replaced, not thrown

    // The file is read straight after the calls, so the lines must have reached it by the time
    // LogEvent returns.
    std::ifstream file(root / "analytics.jsonl");
    // ordered_json keeps keys in file order. The plain json type sorts them, which would put "a"
    // before "reason" and hide a wrong order.
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_failed");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"reason":"Shelter Destroyed","a":"1"})");
    EXPECT_TRUE(lines[0]["time"].is_number_integer());
    // The three bytes are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(lines[1]["event"], "bad\xEF\xBF\xBD");
}

TEST(Platform, ScreenAndDensityDefaultsAndBadValues) {
    // These defaults hold only while no earlier test in the process has changed them, which is why
    // the size and density are put back below.
    EXPECT_EQ(engine::Platform::ScreenWidth(), 1080);
    EXPECT_EQ(engine::Platform::ScreenHeight(), 1920);
    EXPECT_EQ(engine::Platform::Dpi(), 96.0f);
    engine::Platform::SetScreenSize(720, 1280);
    // A bad size leaves the previous one in place.
    engine::Platform::SetScreenSize(0, -5);  // refused
    EXPECT_EQ(engine::Platform::ScreenWidth(), 720);
    EXPECT_EQ(engine::Platform::ScreenHeight(), 1280);
    engine::Platform::SetDpi(320);
    EXPECT_EQ(engine::Platform::Dpi(), 320.0f);
    // A bad density goes back to the default of 96 instead of keeping 320, unlike a bad screen
    // size.
    engine::Platform::SetDpi(std::nanf(""));
    EXPECT_EQ(engine::Platform::Dpi(), 96.0f);
    engine::Platform::SetScreenSize(1080, 1920);
    EXPECT_EQ(engine::Platform::BuildNumber(), VANTOR_BUILD_NUMBER);
}

TEST(Platform, AssetsFolderPrefersTheEnvironment) {
    TempFolder temp;
    {
        ScopedEnv env("VANTOR_ASSETS", temp.path.c_str());
        EXPECT_EQ(engine::Platform::AssetsFolder(), temp.path);
    }
    {
        // The variable names a folder that does not exist, so it must be passed over and the next
        // choice used.
        ScopedEnv env("VANTOR_ASSETS", (temp.path / "missing").c_str());
        // On Linux this link leads to the running test binary. Whether an assets folder stands
        // next to it depends on the build, so the check accepts the folder that applies.
        fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
        EXPECT_EQ(engine::Platform::AssetsFolder(),
                  fs::is_directory(beside) ? beside : fs::path(VANTOR_SOURCE_ASSETS));
    }
}

}  // namespace
