// Device and build facts read from the OS (/proc, sysconf) and build-time definitions.
#include "engine/platform/Platform.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/Number.h"

#ifndef VANTOR_BUILD_NUMBER
#define VANTOR_BUILD_NUMBER 0
#endif
#ifndef VANTOR_SOURCE_ASSETS
#define VANTOR_SOURCE_ASSETS "assets"
#endif
// Two levels are needed because # does not expand its operand. VANTOR_STRINGIFY expands the macro
// first, so build number 42 becomes "42" and not the macro's name, which would not parse as a
// number.
#define VANTOR_STRINGIFY_VALUE(x) #x
#define VANTOR_STRINGIFY(x) VANTOR_STRINGIFY_VALUE(x)

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 96;

std::atomic<int> gWidth{kDefaultWidth};
std::atomic<int> gHeight{kDefaultHeight};
// Zero means unknown; Dpi() then answers kDefaultDpi.
std::atomic<float> gDpi{0};

bool IsFolder(const fs::path& p) {
    // The error_code overload turns a failed query into false instead of an exception.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

int Platform::ScreenWidth() {
    return gWidth.load();
}
int Platform::ScreenHeight() {
    return gHeight.load();
}

void Platform::SetScreenSize(int width, int height) {
    // One bad dimension rejects the pair, so the previous width and height both stay.
    if (width <= 0 || height <= 0) {
        Debug::LogError("Ignored screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    gWidth = width;
    gHeight = height;
}

float Platform::Dpi() {
    float dpi = gDpi.load();
    return dpi > 0 ? dpi : kDefaultDpi;
}

void Platform::SetDpi(float dpi) {
    // NaN fails both comparisons and infinity fails the upper one, so either resets the density to
    // unknown.
    gDpi = dpi > 0 && dpi < 1e5f ? dpi : 0;
}

int Platform::SystemMemoryMB() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        // Skips the nine characters of "MemTotal:". Without a "kB" the whole rest is parsed, and
        // ParseInt64 tolerates the padding: "  16384000 kB" gives 16000 MB. An unreadable value
        // leaves the loop for the sysconf route.
        std::string_view rest = std::string_view(line).substr(9);
        size_t unit = rest.find("kB");
        if (auto kb = ParseInt64(rest.substr(0, unit)); kb && *kb > 0) return static_cast<int>(*kb / 1024);
        break;
    }
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying, since the byte count can exceed a 32-bit long.
    if (pages > 0 && pageSize > 0)
        return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return 0;
}

int Platform::ProcessorCount() {
    unsigned n = std::thread::hardware_concurrency();
    if (n == 0) {
        long online = sysconf(_SC_NPROCESSORS_ONLN);
        n = online > 0 ? static_cast<unsigned>(online) : 1;
    }
    return static_cast<int>(n);
}

int Platform::BuildNumber() {
    static const int number = ParseInt32(VANTOR_STRINGIFY(VANTOR_BUILD_NUMBER)).value_or(0);
    return number;
}

fs::path Platform::AssetsFolder() {
    // An empty variable counts as unset; a wrong one is logged and the search goes on.
    if (const char* env = std::getenv("VANTOR_ASSETS"); env && *env) {
        if (IsFolder(env)) return fs::path(env);
        Debug::LogError(std::string("VANTOR_ASSETS is not a folder: ") + env);
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "assets";
        if (IsFolder(beside)) return beside;
    }
    // Last resort, returned without checking that the folder exists.
    return fs::path(VANTOR_SOURCE_ASSETS);
}

}  // namespace engine
