// Helper process of the save crash test: writes records in a loop and reports each committed one.
//
//   save_crash_child <database> <first number> <seed>
// Writes CrashValue(k, n) under CrashKey(k) with n rising from <first number>; after each batch is
// committed it prints "k n" lines on stdout. It runs until it is killed.
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "support/SaveCrashValue.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    engine::Debug::SetQuiet(true);
    engine::SaveStore::Open(argv[1]);
    int64_t n = std::atoll(argv[2]);
    std::mt19937 rng(static_cast<unsigned>(std::atoll(argv[3])));
    std::string report;
    for (;;) {
        int batch = static_cast<int>(rng() % 4) + 1;
        std::vector<std::pair<int, int64_t>> written;
        for (int i = 0; i < batch; ++i) {
            int k = static_cast<int>(rng() % testsupport::kCrashKeys);
            ++n;
            engine::SaveStore::Write(testsupport::CrashKey(k), testsupport::CrashValue(k, n));
            written.emplace_back(k, n);
        }
        engine::SaveStore::WaitCommitted();
        report.clear();
        for (auto& [k, v] : written) report += std::to_string(k) + " " + std::to_string(v) + "\n";
        if (write(STDOUT_FILENO, report.data(), report.size()) < 0) return 1;
    }
}
