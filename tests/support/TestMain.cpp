// Test entry: quiet engine log, headless drivers, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Debug::SetQuiet(std::getenv("VANTOR_TEST_LOG") == nullptr);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
