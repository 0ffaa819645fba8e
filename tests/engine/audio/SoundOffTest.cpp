// With no sound device the device opened plays into nothing: the game says so once, in one line.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "support/Headless.h"

namespace {

using engine::Audio;

class SoundOffTest : public testsupport::HeadlessTest {
  protected:
    void TearDown() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::UseNullBackend();
        HeadlessTest::TearDown();
    }
    int SoundOffLines() const {
        int n = 0;
        for (const auto& l : log_) n += l.text == "No sound device: sound is off";
        return n;
    }
};

TEST_F(SoundOffTest, SaidOnceWhenOnlyTheSilentDriverOpens) {
    // A driver that does not exist stands for a machine without a sound card: the dummy driver opens.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    struct Case {
        const char* how;
        void (*open)();
    };
    const Case cases[] = {
        {"first use", [] { Audio::Init(); }},
        {"explicit open", [] { Audio::UseSdlBackend(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Audio::Shutdown();
        log_.clear();
        engine::Engine::ResetForTests();  // a new run of the game
        c.open();
        EXPECT_EQ(Audio::BackendName(), "SDL");
        c.open();  // opened again: not said twice
        EXPECT_EQ(SoundOffLines(), 1);
        EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 1);  // one line, nothing else
    }
}

TEST_F(SoundOffTest, NotSaidForTheHeadlessNullDevice) {
    log_.clear();
    Audio::UseNullBackend();
    EXPECT_EQ(Audio::BackendName(), "null");
    EXPECT_EQ(SoundOffLines(), 0);
}

}  // namespace
