// The file and asset loaders of ConfigDataTable: line ends, "sep=" line, numbering and messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ConfigTestSupport.h"

using namespace configtest;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// Runs the asset bundle, asset path and file path loaders against text in memory and files in a
// throwaway folder, and checks rows, rebuild counts and messages. TempFolder creates a unique
// folder and deletes it with its contents at the end of the scope. AssetsFolderOverride points
// VANTOR_ASSETS at such a folder and puts the former setting back. A test declares the folder
// before the override, so the setting is restored before the folder disappears.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp writes the generated name over the six X characters, so it needs a writable
        // buffer and not a literal.
        std::string pattern = (fs::temp_directory_path() / "vantor-config-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec; a filesystem_error thrown
        // from a destructor would end the test program.
        fs::remove_all(Path, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((Path / name).parent_path());
        // Binary mode keeps line ends and the byte order mark exactly as given. The temporary
        // stream is closed at the end of the statement, so the file is complete when Write
        // returns.
        std::ofstream(Path / name, std::ios::binary) << text;
    }
    fs::path Path;
};

// Points the assets folder at a temporary folder for one test.
class AssetsFolderOverride {
  public:
    explicit AssetsFolderOverride(const fs::path& folder) {
        // The value is copied before setenv runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("VANTOR_ASSETS")) _old = old;
        setenv("VANTOR_ASSETS", folder.c_str(), 1);
    }
    ~AssetsFolderOverride() {
        if (_old)
            setenv("VANTOR_ASSETS", _old->c_str(), 1);
        else
            unsetenv("VANTOR_ASSETS");
    }

  private:
    // Empty when the variable was not set at all, which the destructor must tell apart from a
    // variable set to an empty value.
    std::optional<std::string> _old;
};

}  // namespace

TEST(ConfigStreamLoader, AssetBundleReadsAnyLineEndAndNumbersRowsFromOne) {
    RowTable table;
    LogCapture log;
    // CR LF and lone CR end lines; "0"/"1" in the last column read cleanly here.
    const std::string text = std::string("Id\tName\tType\tRate\tFlag\r\n") +
                             "1\ta\tAlpha\t1\t1\r\n"
                             "2\tshort\r"
                             "x\tb\tAlpha\t1\t0\n"
                             "4\tc\tBeta\t1\t0\r\n"
                             "\r\n"
                             "5\tafter\tBeta\t1\t0\n";
    table.LoadFromAssetBundle(&text, "Config/Row");
    ASSERT_EQ(table.Records().size(), 2u);
    EXPECT_TRUE(table.Records()[0].Flag);
    EXPECT_EQ(table.Records()[1].Id, 4);
    EXPECT_EQ(table.Rebuilds, 1);
    // Rows count from 1 without the header: "short" is row 2 and the bad Id is row 3. A conversion
    // failure logs the cell and then the whole row, unlike the single line LoadFromString writes.
    // The row after the blank line is neither loaded nor reported.
    EXPECT_EQ(log.Errors(), (Strings{"2\tshort", "Load config Config/Row line 2 error 2,5", "x",
                                     "Load config Config/Row line 3 error text:x\tb\tAlpha\t1\t0"}));
}

TEST(ConfigStreamLoader, SeparatorLineDropsTheHeaderAfterIt) {
    struct Case {
        std::string text;
        size_t records;
    };
    const std::string row = "1\ta\tAlpha\t1\t0\n";
    // The second case shows that "sep=" counts anywhere in the first line, not just at its start.
    // In the first two cases a header read as a row would log an error on "Id". A hint alone gives
    // no records but still a rebuild.
    for (const Case& c : {Case{"sep=\t\r\n" + std::string(kHeader) + row, 1},
                          Case{"x sep=\tanything\n" + std::string(kHeader) + row, 1},
                          Case{std::string(kHeader) + row, 1}, Case{"sep=\t\n", 0}}) {
        RowTable table;
        LogCapture log;
        table.LoadFromAssetBundle(&c.text, "p");
        EXPECT_EQ(table.Records().size(), c.records) << c.text;
        EXPECT_TRUE(log.Errors().empty()) << c.text;
        EXPECT_EQ(table.Rebuilds, 1);
    }
    RowTable empty;
    const std::string nothing;
    // Empty or null text returns before the rebuild.
    empty.LoadFromAssetBundle(&nothing, "p");
    empty.LoadFromAssetBundle(nullptr, "p");
    EXPECT_EQ(empty.Rebuilds, 0);
}

TEST(ConfigStreamLoader, AssetPathPrefersCsvThenTextResource) {
    TempFolder folder;
    AssetsFolderOverride assets(folder.Path);
    folder.Write("config/Both.csv", std::string(kHeader) + "1\tcsv\tAlpha\t1\t0\n");
    folder.Write("config/Both.txt", std::string(kHeader) + "1\ttxt\tAlpha\t1\t0\n");
    // Row 2 names Delta, which Kind does not have, so it provokes this loader's conversion
    // message.
    folder.Write("config/Resource.txt", std::string(kHeader) + "1\ttxt\tAlpha\t1\t0\n2\tb\tDelta\t1\t0\n");

    RowTable both;
    both.LoadFromAssetPath("config/Both");
    ASSERT_EQ(both.Records().size(), 1u);
    EXPECT_EQ(both.Records()[0].Name, "csv");

    RowTable resource;
    LogCapture log;
    resource.LoadFromAssetPath("config/Resource");
    ASSERT_EQ(resource.Records().size(), 1u);
    EXPECT_EQ(resource.Records()[0].Name, "txt");
    // This loader's first line names the column position.
    EXPECT_EQ(log.Errors(),
              (Strings{"2 | Delta", "Load config config/Resource line 2 error text:2\tb\tDelta\t1\t0"}));

    RowTable missing;
    // The same capture is still alive and holds the errors of the load before.
    log.Lines.clear();
    missing.LoadFromAssetPath("config/Missing");
    ASSERT_EQ(log.Lines.size(), 1u);
    // A missing asset is an ordinary log line, not an error or an exception, and no rebuild
    // follows.
    EXPECT_EQ(log.Lines[0].level, engine::LogLevel::Log);
    EXPECT_EQ(log.Lines[0].text, "not found or not readable");
    EXPECT_EQ(missing.Rebuilds, 0);
}

TEST(ConfigStreamLoader, FilePathHonoursByteOrderMarkAndRaisesOpenErrors) {
    TempFolder folder;
    folder.Write("t.txt",
                 "\xEF\xBB\xBFsep=\t\n" + std::string(kHeader) + "1\ta\tAlpha\t1\t0\n2\tb\tAlpha\tfast\t0\n");
    RowTable table;
    LogCapture log;
    const std::string path = (folder.Path / "t.txt").string();
    table.LoadFromFilePath(path);
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(log.Errors(),
              (Strings{"fast", "Load config " + path + " line 2 error text:2\tb\tAlpha\tfast\t0"}));

    // Unlike a missing asset path, a file that does not exist throws. So does a folder, and the
    // record loaded earlier stays in the table.
    EXPECT_THROW(table.LoadFromFilePath((folder.Path / "none.txt").string()), fs::filesystem_error);
    EXPECT_THROW(table.LoadFromFilePath(folder.Path.string()), fs::filesystem_error);
    EXPECT_EQ(table.Records().size(), 1u);
}
