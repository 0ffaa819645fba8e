// The SDL source: events pushed into SDL's queue come out as pointers (y up), back, wheel, resize, quit.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Feeds real SDL events through the SDL input source and checks the engine events that come out.
// The helpers build mouse, finger and key events, Push places them in SDL's queue, and the next
// Frames call lets the source drain and translate them into seen and the Input state. The screen
// is fixed at 400 by 800, so the expected positions follow from flipping y and, for fingers,
// scaling by that size. SDL's event subsystem must be running before the first push and until the
// source is gone.
class SdlInputSourceTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // SDL's queue is shared by the whole process, so events left by earlier code would
        // otherwise show up in seen.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Platform::SetScreenSize(400, 800);
        Input::SetSource(std::make_unique<SdlInputSource>());
        Input::OnPointer().Subscribe([this](const PointerEvent& e) { seen.push_back(e); });
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the source goes before the SDL subsystem it reads from, and the
        // screen size is put back because some tests resize it.
        Input::SetSource(nullptr);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Platform::SetScreenSize(1080, 1920);
        HeadlessTest::TearDown();
    }
    // A failed ASSERT leaves only this function, not the calling test, which then goes on without
    // the event.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Fills the button member of the SDL union, so it suits button-down and button-up types but
    // not motion or wheel events.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y down. The touch id
    // 1 marks a real touch device, as opposed to SDL_MOUSE_TOUCHID.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return e;
    }
    std::vector<PointerEvent> seen;
};

// The input module flag follows the source's lifetime: set while it is installed and cleared once
// it is removed.
TEST_F(SdlInputSourceTest, TakesOverTheWindowEventQueue) {
    EXPECT_TRUE(Renderer::InputModuleActive());
    Input::SetSource(nullptr);
    EXPECT_FALSE(Renderer::InputModuleActive());
}

TEST_F(SdlInputSourceTest, MouseIsPointerZeroWithYUp) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT));
    Push(Mouse(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_LEFT));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // made from a touch
    Frames(1);
    std::vector<PointerEvent> presses;
    // Moves are filtered out so that the count covers presses and lifts alone. Three remain of the
    // four pushed, because the press made from a touch is skipped.
    for (auto& e : seen)
        if (e.phase != PointerPhase::Move) presses.push_back(e);
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[0].pointerId, kMousePointerId);
    // y is flipped against the screen height: 800 - 20 = 780.
    EXPECT_EQ(presses[0].position, Vector2(10, 780));
    EXPECT_EQ(presses[1].phase, PointerPhase::Up);
    EXPECT_EQ(presses[2].button, PointerButton::Right);
    EXPECT_EQ(presses[2].position, Vector2(30, 760));
}

TEST_F(SdlInputSourceTest, FingersGetTheLowestFreePointerIds) {
    Push(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 55, 1.f, 1.f));
    Push(Finger(SDL_FINGERMOTION, 12345, 0.f, 0.f));  // a finger never seen down
    Frames(1);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].pointerId, 1);
    // 0.25 * 400 = 100 across and 800 - 0.25 * 800 = 600 up.
    EXPECT_EQ(seen[0].position, Vector2(100, 600));
    EXPECT_EQ(seen[1].pointerId, 2);
    EXPECT_EQ(seen[2].phase, PointerPhase::Up);
    EXPECT_EQ(seen[3].pointerId, 1) << "the lifted finger's id is free again";
    EXPECT_EQ(seen[3].position, Vector2(400, 0));
    // SDL can report a mouse press as a touch as well. Accepting it would count one press twice,
    // so the total must stay at four.
    SDL_Event mouseFinger = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    mouseFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;  // made from the mouse
    Push(mouseFinger);
    Frames(1);
    EXPECT_EQ(seen.size(), 4u);
}

// All of these events are handled in one frame, including the resize, which is visible through
// Platform straight afterwards.
TEST_F(SdlInputSourceTest, KeysWheelResizeAndQuit) {
    int backs = 0, keys = 0;
    float wheel = 0;
    Input::OnBack().Subscribe([&] { ++backs; });
    Input::OnKeyDown().Subscribe([&](int) { ++keys; });
    Input::OnWheel().Subscribe([&](const WheelEvent& w) { wheel += w.amount; });
    Push(Key(SDLK_ESCAPE));
    Push(Key(SDLK_ESCAPE, true));  // auto-repeat
    Push(Key(SDLK_AC_BACK));
    Push(Key(SDLK_a));
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 2;
    // Both wheel fields hold the same amount, and the expected total of 2 shows that they are not
    // added together.
    w.wheel.preciseY = 2;
    Push(w);
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 600;
    resize.window.data2 = 900;
    Push(resize);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frames(1);
    // Escape and the Android back key each count once and the auto-repeat is ignored. Neither
    // raises OnKeyDown, which leaves the letter key as the single key event.
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(keys, 1);
    EXPECT_FLOAT_EQ(wheel, 2);
    EXPECT_EQ(Platform::ScreenWidth(), 600);
    EXPECT_EQ(Platform::ScreenHeight(), 900);
    EXPECT_TRUE(Input::QuitRequested());
}

}  // namespace
