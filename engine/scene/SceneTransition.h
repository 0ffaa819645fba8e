// SceneTransition: the circle-mask transition that wraps the game's scene loads.
#pragma once

#include <string>

namespace engine {

// A full-screen overlay on its own top canvas, kept across the load: a circle closes over the screen
// (unscaled time), the scene is loaded through SceneManager, then the circle opens again and the
// overlay is destroyed. Works with the null renderer. Main thread only.
class SceneTransition {
  public:
    // Seconds the circle takes to close, and again to open (unscaled time).
    static constexpr float kCloseSeconds = 0.35f;
    static constexpr float kOpenSeconds = 0.35f;

    // Starts a transition to `name` after `delaySeconds` of unscaled time. While one runs, a further
    // request is ignored with a warning. An unknown scene name logs an error and starts nothing.
    static void LoadScene(const std::string& name, float delaySeconds = 0);
    // True from a started LoadScene until the circle has opened again.
    static bool IsRunning();
};

}  // namespace engine
