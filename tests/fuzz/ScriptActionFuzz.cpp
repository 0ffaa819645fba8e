// libFuzzer target for the scripted-action reader (clang only; see build lines below). Each input is
// read both as "<type>\n<json>" (one stored action) and as a stored list that is then run.
//   clang++ -std=c++20 -O1 -fsanitize=address -I. -c engine/task/TaskScheduler.cpp -o build/fuzz_tasks.o
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. -Itests \
//     tests/fuzz/ScriptActionFuzz.cpp kit/ScriptAction/Script{Action,ActionJson,MultiAction,Sequence}.cpp \
//     engine/platform/Log.cpp engine/core/TypeName.cpp build/fuzz_tasks.o -o build/script_action_fuzz \
//     && build/script_action_fuzz -max_total_time=60
// The task scheduler is built apart without UBSan (clang 14 fails on it with fuzzer and UBSan together).
#include "kit/ScriptAction/ScriptActionFuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

// No frame loop runs here: every action of the fuzzer ends at once, so nothing waits on the clock or
// on a frame step, and the scheduler's links to them are inert.
namespace engine {
void Engine::AddStepHook(FrameStep, std::function<void()>) {}
void Engine::AddResetHook(std::function<void()>) {}
void Engine::LogUnhandled(const std::exception_ptr&) {
    std::abort();
}
double Time::timeAsDouble() {
    return 0;
}
double Time::unscaledTimeAsDouble() {
    return 0;
}
double Time::realtimeSinceStartupAsDouble() {
    return 0;
}
int Time::frameCount() {
    return 0;
}
}  // namespace engine

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!scriptfuzz::CheckAll(std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
    return 0;
}
