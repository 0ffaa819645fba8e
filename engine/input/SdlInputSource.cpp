// The SDL input source.
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Drains SDL's event queue into the InputQueue once a frame, turning window coordinates with y
// down into output pixels with y up. Mouse positions go through ScaleFor and FromWindow, while
// finger positions arrive normalised and are scaled in Pump. `fingers_` maps each held SDL finger
// to a small pointer id, from its touch-down until its lift or a loss of focus. Resizes and the
// F11 fullscreen toggle are handled on the spot and not queued.
struct Scale {
    float sx = 1, sy = 1;
    int outputHeight = 0;
};

// Window coordinates to output pixels, for the window an event belongs to.
Scale ScaleFor(uint32_t windowId) {
    Scale s;
    s.outputHeight = Platform::ScreenHeight();
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // With no such window the scale stays 1 and the y flip uses the screen height.
    if (!window) return s;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // Without a renderer the output counts as window-sized, giving a scale of 1.
    int ow = ww, oh = wh;
    if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &ow, &oh);
    // Guards the divisions against a window of zero size.
    if (ww > 0 && wh > 0) {
        s.sx = static_cast<float>(ow) / ww;
        s.sy = static_cast<float>(oh) / wh;
    }
    if (oh > 0) s.outputHeight = oh;
    return s;
}

// For an 800 by 600 window with 1600 by 1200 output, the scale is 2 and (100, 50) becomes (200,
// 1100).
Vector2 FromWindow(uint32_t windowId, int x, int y) {
    Scale s = ScaleFor(windowId);
    return {x * s.sx, s.outputHeight - y * s.sy};
}

PointerButton ButtonOf(uint8_t b) {
    if (b == SDL_BUTTON_RIGHT) return PointerButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    // Other buttons, such as side buttons, count as Left too.
    return PointerButton::Left;
}

}  // namespace

SdlInputSource::SdlInputSource() {
    Renderer::SetInputModuleActive(true);
}
SdlInputSource::~SdlInputSource() {
    Renderer::SetInputModuleActive(false);
}

// Returns the finger's pointer id, or -1 if it is unknown and `create` is false. A new finger gets
// the lowest free id: the map is ordered by finger, not by id, so the scan restarts after each
// hit. With 1 and 3 held, 1 is taken and 2 is given out.
int SdlInputSource::FingerPointer(int64_t fingerId, bool create) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Ids start at 1 because 0 is the mouse.
    int id = 1;
    for (bool taken = true; taken;) {
        taken = false;
        for (auto& [f, p] : fingers_)
            if (p == id) {
                taken = true;
                ++id;
                break;
            }
    }
    fingers_[fingerId] = id;
    return id;
}

void SdlInputSource::Pump(InputQueue& queue) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                queue.Quit();
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = ev.window.data1, h = ev.window.data2;
                    if (SDL_Window* win = SDL_GetWindowFromID(ev.window.windowID))
                        if (SDL_Renderer* r = SDL_GetRenderer(win)) SDL_GetRendererOutputSize(r, &w, &h);
                    // A size of zero is ignored, leaving the previous screen size.
                    if (w > 0 && h > 0) Platform::SetScreenSize(w, h);
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Contacts held when the window loses focus never report their lift.
                    for (auto& [f, p] : fingers_) queue.PointerCancel(p);
                    // A late motion or lift of these fingers then finds no id and is ignored.
                    fingers_.clear();
                    // Sent whether or not a button is held; the dispatch drops it for an idle
                    // mouse.
                    queue.PointerCancel(kMousePointerId);
                }
                break;
            case SDL_KEYDOWN:
                // Holding a key down queues it once.
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK)
                    queue.Back();
                else if (ev.key.keysym.sym == SDLK_F11)
                    Renderer::Current().SetFullscreen(!Renderer::Current().IsFullscreen());
                else
                    queue.KeyDown(static_cast<int>(ev.key.keysym.sym));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL also makes mouse events out of touches; the finger events below already
                // cover those.
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                Vector2 p = FromWindow(ev.button.windowID, ev.button.x, ev.button.y);
                // The move comes first, so the travel to the click point is reported as a move and
                // the press itself has no delta.
                queue.PointerMove(kMousePointerId, p);
                if (ev.type == SDL_MOUSEBUTTONDOWN)
                    queue.PointerDown(kMousePointerId, p, ButtonOf(ev.button.button));
                else
                    queue.PointerUp(kMousePointerId, p, ButtonOf(ev.button.button));
                break;
            }
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                queue.PointerMove(kMousePointerId, FromWindow(ev.motion.windowID, ev.motion.x, ev.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                float amount = ev.wheel.preciseY;
                // A flipped wheel reports its sign reversed; negating it keeps positive as up.
                if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
                queue.Wheel(FromWindow(ev.wheel.windowID, mx, my), amount);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The reverse case: touches SDL makes out of the mouse, already handled as mouse
                // events.
                if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                // Finger coordinates are normalised to the window.
                int w = Platform::ScreenWidth(), h = Platform::ScreenHeight();
                if (SDL_Window* win = SDL_GetWindowFromID(ev.tfinger.windowID)) {
                    SDL_GetWindowSize(win, &w, &h);
                    if (SDL_Renderer* r = SDL_GetRenderer(win)) SDL_GetRendererOutputSize(r, &w, &h);
                }
                // On a 1000 by 500 output, (0.25, 0.25) from the top left becomes (250, 375) from
                // the bottom left.
                Vector2 p{ev.tfinger.x * w, (1.f - ev.tfinger.y) * h};
                int64_t fid = static_cast<int64_t>(ev.tfinger.fingerId);
                if (ev.type == SDL_FINGERDOWN) {
                    queue.PointerDown(FingerPointer(fid, true), p);
                } else if (ev.type == SDL_FINGERMOTION) {
                    int id = FingerPointer(fid, false);
                    if (id > 0) queue.PointerMove(id, p);
                } else {
                    int id = FingerPointer(fid, false);
                    if (id > 0) {
                        queue.PointerUp(id, p);
                        // Frees the id at once. A finger landing later in this same pump may reuse
                        // it, since the queue keeps the lift ahead of the new touch.
                        fingers_.erase(fid);
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace engine
