// QualityManager: level reads, steps and the device-based first choice.
#include "framework/Utils/Quality/QualityManager.h"

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/QualitySettings.h"

namespace Orvik {

// Reads and steps the engine's quality level and picks a first one to suit the device. Both steps
// and the detection end in SetLevel, which updates the feature flags, applies the level and runs
// OnQualityChanged. AutoDetectQualityLevel gathers the device values, and Detect turns them into a
// level by arithmetic alone.
QualityLevel QualityManager::GetQualityLevel() const {
    int index = engine::QualitySettings::GetQualityLevel();
    if (index < 0 || index > 2) return QualityLevel::Low;
    return static_cast<QualityLevel>(index);
}

bool QualityManager::IsMinQuality() const {
    return GetQualityLevel() == QualityLevel::Low;
}

bool QualityManager::IsMaxQuality() const {
    // Uses the raw index, so one above 2 is not the maximum here, while GetQualityLevel reads it
    // as Low.
    return engine::QualitySettings::GetQualityLevel() == 2;
}

void QualityManager::DecreaseLevel() {
    int level = engine::QualitySettings::GetQualityLevel();
    // Works on the raw index: 3 steps down to High, and 0 stays where it is.
    if (level >= 1 && level <= 3) SetLevel(static_cast<QualityLevel>(level - 1));
}

void QualityManager::IncreaseLevel() {
    int level = engine::QualitySettings::GetQualityLevel();
    // An index of -1 steps up to Low; 2 and above are left alone.
    if (level >= -1 && level <= 1) SetLevel(static_cast<QualityLevel>(level + 1));
}

bool QualityManager::LevelCountMatches() const {
    // Levels are cast straight to engine indexes, so nothing is applied unless the counts agree.
    if (engine::QualitySettings::Count() == kQualityLevelCount) return true;
    engine::Debug::LogError("Please update eQualityLevel to the new quality levels.");
    return false;
}

void QualityManager::SetLevel(QualityLevel level) {
    if (!LevelCountMatches()) return;
    // Done before the early return below, so setting the level already in force still brings the
    // flags in line, though without a notification.
    if (engine::EnumIsDefined(level)) {
        EnableBeautify = level >= QualityLevel::Medium;
        EnableReflection = level == QualityLevel::High;
    }
    if (static_cast<int>(level) == engine::QualitySettings::GetQualityLevel()) return;
    engine::QualitySettings::SetQualityLevel(static_cast<int>(level), false);
    if (OnQualityChanged) OnQualityChanged();
}

void QualityManager::AutoDetectQualityLevel() {
    if (!LevelCountMatches()) return;
    const int shaderLevel = engine::QualitySettings::GraphicsShaderLevel();
    const int vram = engine::QualitySettings::GraphicsMemoryMB();
    const int cpus = engine::Platform::ProcessorCount();
    engine::Debug::Log(
        engine::Format("System Info: shaderLevel={0} vram={1} cpus={2}", shaderLevel, vram, cpus));
    const int width = engine::Platform::ScreenWidth();
    const int height = engine::Platform::ScreenHeight();
    const Detection d = Detect(shaderLevel, vram, cpus, width, height);
    engine::Debug::Log(engine::Format("Auto detect quality: {0}x{1} need {2} has {3} = {4} level", width,
                                      height, d.need, d.capacity, d.level));
    SetLevel(d.level);
}

QualityManager::Detection QualityManager::Detect(int shaderLevel, int graphicsMemoryMB, int processors,
                                                 int screenWidth, int screenHeight) {
    Detection d;
    // Shader level 35 with 8 processors and 1024 MB gives 3000 * 3 * 2 = 18000.
    int capacity = shaderLevel < 10 ? 1000 : shaderLevel < 20 ? 1300 : shaderLevel < 30 ? 2000 : 3000;
    if (processors >= 6) {
        capacity *= 3;
    } else if (processors >= 3) {
        capacity *= 2;
    }
    // Sizes between 129 and 511 MB leave the capacity unchanged.
    if (graphicsMemoryMB <= 128) {
        capacity /= 2;
    } else if (graphicsMemoryMB >= 512) {
        capacity *= 2;
    }
    d.capacity = capacity;
    // A 1920x1080 screen needs (2073600 + 120000) * 0.00003, about 65.8.
    d.need = static_cast<float>(screenWidth * screenHeight + 120000) * 0.00003f;
    // Cost factors per level; only the entries of Medium and High are ever reached.
    constexpr float kFactor[] = {5, 30, 100, 200, 320};
    // Climbs while the next level's cost stays below the capacity. With a need of 65.8, Medium
    // costs about 1974 and High about 6581: a capacity of 18000 reaches High, 3000 stops at Medium
    // and 1000 stays at Low.
    int level = 0;
    while (level < 2 && d.need * kFactor[level + 1] < static_cast<float>(capacity)) ++level;
    d.level = static_cast<QualityLevel>(level);
    return d;
}

}  // namespace Orvik
