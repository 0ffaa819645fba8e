// Quality levels: the list, the current index and the applied expensive settings.
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Keeps the quality levels, the chosen index and the device facts in one static state that every
// accessor reaches through S(). The index is clamped on each change, so Current() can use it
// unchecked. Vsync is held twice, as the level's wish and as the value applied.
std::vector<QualityLevelSettings> DefaultLevels() {
    return {{"Low", false, false}, {"Medium", true, true}, {"High", true, true}};
}

struct State {
    std::vector<QualityLevelSettings> levels = DefaultLevels();
    // Index of "High" in the default list; appliedVsync matches that level.
    int current = 2;
    bool appliedVsync = true;
    int shaderLevel = 0;
    int graphicsMemory = 0;
};

State& S() {
    static State s;
    // Runs once, on first access, so the reset hook is added a single time.
    static bool hooked = [] {
        Engine::AddResetHook([] { s = State{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

}  // namespace

const std::vector<QualityLevelSettings>& QualitySettings::Levels() {
    return S().levels;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (auto& l : S().levels) names.push_back(l.name);
    return names;
}

int QualitySettings::Count() {
    return static_cast<int>(S().levels.size());
}

void QualitySettings::SetLevels(std::vector<QualityLevelSettings> levels) {
    if (levels.empty()) {
        Debug::LogError("Quality levels need at least one level; the list is kept.");
        return;
    }
    auto& s = S();
    s.levels = std::move(levels);
    // A shorter list pulls the index down: 2 becomes 1 when two levels remain. The applied vsync
    // is left as it was.
    s.current = std::clamp(s.current, 0, Count() - 1);
}

int QualitySettings::GetQualityLevel() {
    return S().current;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    auto& s = S();
    s.current = std::clamp(index, 0, Count() - 1);
    // Going from High to Low without expensive changes leaves this true, although Current().vsync
    // is then false.
    if (applyExpensiveChanges) s.appliedVsync = s.levels[s.current].vsync;
}

const QualityLevelSettings& QualitySettings::Current() {
    auto& s = S();
    return s.levels[s.current];
}

bool QualitySettings::AppliedVsync() {
    return S().appliedVsync;
}

int QualitySettings::GraphicsShaderLevel() {
    return S().shaderLevel;
}
void QualitySettings::SetGraphicsShaderLevel(int level) {
    // Negative values become 0, which means unknown.
    S().shaderLevel = std::max(0, level);
}
int QualitySettings::GraphicsMemoryMB() {
    return S().graphicsMemory;
}
void QualitySettings::SetGraphicsMemoryMB(int megabytes) {
    S().graphicsMemory = std::max(0, megabytes);
}

}  // namespace engine
