// EnvironmentScale: the battle scene's multipliers of enemy hit points, speed and damage for the day.
#pragma once

#include "framework/Utils/ManualSingletonMono.h"

namespace Vantor {

class Enemy;

// Set by the battle manager at the start of every battle day; staged battles leave it as it is.
class EnvironmentScale : public Orvik::ManualSingletonMono<EnvironmentScale> {
  public:
    EnvironmentScale() = default;
    EnvironmentScale(const EnvironmentScale&) = default;

    float EnemyHpScale = 1;
    float EnemySpeedScale = 1;
    float EnemyDmgScale = 1;

    // Scales the enemy's freshly set stat record: MaxHP, Speed and Damage by the three scales.
    void ApplyEnemy(Enemy& enemy) const;
};

}  // namespace Vantor
