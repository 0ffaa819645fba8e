// Forwarding of the game's analytics moments to the engine sink.
#include "game/Analytics/VantorAnalyticsManager.h"

#include <string>

#include "engine/platform/Analytics.h"

namespace Vantor {

void VantorAnalyticsManager::MainMenuLoaded() {
    engine::Analytics::LogEvent("main_menu_loaded");
}

void VantorAnalyticsManager::GameplayStarted() {
    engine::Analytics::LogEvent("gameplay_started");
}

void VantorAnalyticsManager::LevelStarted(int level) {
    engine::Analytics::LogEvent("level_started", {{"level", std::to_string(level)}});
}

// No progress value is sent with a failure.
void VantorAnalyticsManager::LevelFailed() {
    engine::Analytics::LogEvent("level_failed", {{"reason", "Shelter Destroyed"}});
}

void VantorAnalyticsManager::LevelCompleted() {
    engine::Analytics::LogEvent("level_completed");
}

void VantorAnalyticsManager::TutorialStepStarted(int step) {
    engine::Analytics::LogEvent("tutorial_step_started", {{"step", std::to_string(step)}});
}

void VantorAnalyticsManager::TutorialStepCompleted() {
    engine::Analytics::LogEvent("tutorial_step_completed");
}

}  // namespace Vantor
