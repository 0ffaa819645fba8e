// The engine's graphics quality levels, the current level and the device's graphics facts.
#pragma once

#include <string>
#include <vector>

namespace engine {

// What one level changes in the window backend. Texture filtering is cheap: the window applies it to
// textures it uploads from the next frame on. Vsync is expensive (the display pipeline is rebuilt):
// it changes only when a level is set with applyExpensiveChanges, at the window's next frame start.
struct QualityLevelSettings {
    std::string name;
    bool linearFiltering = true;  // smooth scaling of sprites; nearest texels when false
    bool vsync = true;            // present in step with the display
};

// Main thread only. Levels are ordered from cheapest to finest; the default list is "Low", "Medium",
// "High", and the current level starts at the finest. Engine::ResetForTests restores the defaults.
class QualitySettings {
  public:
    static const std::vector<QualityLevelSettings>& Levels();
    static std::vector<std::string> Names();
    static int Count();
    // A project may replace the list (at least one level; an empty list is refused with an error
    // line); the current index is clamped into it.
    static void SetLevels(std::vector<QualityLevelSettings> levels);

    static int GetQualityLevel();
    // Indexes outside the list are clamped to it.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevelSettings& Current();
    // The vsync of the last level set with its expensive changes applied (what the window uses).
    static bool AppliedVsync();

    // Device facts for choosing a level: the shader model as a number (35 for 3.5, 0 unknown) and
    // graphics memory in MB (0 unknown). The window backend fills them from its renderer; tests set them.
    static int GraphicsShaderLevel();
    static void SetGraphicsShaderLevel(int level);
    static int GraphicsMemoryMB();
    static void SetGraphicsMemoryMB(int megabytes);
};

}  // namespace engine
