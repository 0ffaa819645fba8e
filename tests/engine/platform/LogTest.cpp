// Log filter and capture hooks.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"

TEST(Log, HooksSeeFilteredLines) {
    std::vector<engine::LogLine> seen;
    // The hook captures seen by reference, so it has to be removed before the test returns.
    int h = engine::Debug::AddHook([&](const engine::LogLine& l) { seen.push_back(l); });
    // The filter does not apply to hooks: "info" is below Error and still arrives.
    engine::Debug::SetFilterLevel(engine::LogLevel::Error);
    engine::Debug::Log("info");
    engine::Debug::LogError("bad");
    // The level is shared by the whole process, so it is put back.
    engine::Debug::SetFilterLevel(engine::LogLevel::Log);
    engine::Debug::RemoveHook(h);
    engine::Debug::Log("after");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "info");
    EXPECT_EQ(seen[1].level, engine::LogLevel::Error);
}
