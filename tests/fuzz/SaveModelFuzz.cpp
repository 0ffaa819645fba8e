// libFuzzer target for the saved-model loader (clang only; see build line below).
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. -Itests \
//     tests/fuzz/SaveModelFuzz.cpp -o build/save_model_fuzz && build/save_model_fuzz -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kit/LocalPlayerData/FuzzModels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzmodels::CheckAll(std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
    return 0;
}
