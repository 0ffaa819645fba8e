// The game's one door to analytics: each operation forwards one event to the engine's analytics sink.
#pragma once

namespace Vantor {

// Stateless; every call sends at once and reads no result. Event names and parameters are fixed here.
class VantorAnalyticsManager {
  public:
    static void MainMenuLoaded();               // "main_menu_loaded"
    static void GameplayStarted();              // "gameplay_started"
    static void LevelStarted(int level);        // "level_started" {level}
    static void LevelFailed();                  // "level_failed" {reason: "Shelter Destroyed"}
    static void LevelCompleted();               // "level_completed"
    static void TutorialStepStarted(int step);  // "tutorial_step_started" {step}
    static void TutorialStepCompleted();        // "tutorial_step_completed"
};

}  // namespace Vantor
