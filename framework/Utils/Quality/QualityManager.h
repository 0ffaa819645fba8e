// QualityManager: picks the engine's quality level from the device and steps it down or up.
#pragma once

#include <functional>

#include "framework/Utils/Quality/QualityLevel.h"
#include "framework/Utils/Singleton.h"

namespace Orvik {

class QualityManager : public Singleton<QualityManager> {
  public:
    // Flags for other code to read; SetLevel keeps them in step with the level asked for.
    bool EnableBeautify = true;    // Medium and High
    bool EnableReflection = true;  // High only
    // Raised after the engine's level changed (never for a set to the current level).
    std::function<void()> OnQualityChanged;

    // The engine's index as a level; an index outside Low..High reads as Low.
    QualityLevel GetQualityLevel() const;
    bool IsMinQuality() const;
    bool IsMaxQuality() const;
    // One level down (from Medium or High) or up (from Low or Medium); otherwise nothing.
    void DecreaseLevel();
    void IncreaseLevel();
    // Refused with an error line when the engine's level count differs from QualityLevel's. The
    // engine's expensive changes are left for later.
    void SetLevel(QualityLevel level);
    // From the shader level, graphics memory, processors and screen size; logs what it read and chose.
    void AutoDetectQualityLevel();

    // The choice of AutoDetectQualityLevel for given device facts: the need per unit of the screen,
    // the device's capacity and the level.
    struct Detection {
        float need = 0;
        int capacity = 0;
        QualityLevel level = QualityLevel::Low;
    };
    static Detection Detect(int shaderLevel, int graphicsMemoryMB, int processors, int screenWidth,
                            int screenHeight);

  private:
    friend class Singleton<QualityManager>;
    QualityManager() = default;
    bool LevelCountMatches() const;
};

}  // namespace Orvik
