// ZombieRenderer: the look of every enemy kind: appear, walk, attack, hit flash and hit track, death.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/Renderer/AnimTrackTimer.h"
#include "game/Battle/Renderer/EnemyRenderer.h"

namespace Vantor {

// Its timers count the frame's scaled time, so they run on while the battle is paused. It never
// changes the enemy, nor its skeleton's time scale (the enemy freezes it). Each frame it sorts the
// skeleton by the enemy's height on the field, so lower enemies draw over higher ones.
class ZombieRenderer : public EnemyRenderer {
  public:
    ZombieRenderer() = default;
    ZombieRenderer(const ZombieRenderer&) = default;

    // Template-set. The look is authored facing left; the mirrored part is _transRenderer.
    engine::Ref<engine::Transform> _transRenderer;
    std::string _appearAnim = "appear";
    std::string _idleAnim = "idle";
    std::string _walkAnim = "walk";
    std::string _attackAnim = "atk";
    std::string _getHitAnim = "hit";
    std::string _deathAnim = "die";
    float _getHitDur = 0.333f;  // seconds the hit track holds
    float _attackDur = 1;       // seconds an attack holds before the loop resumes
    float _changeColorDur = 0.05f;

    // The track the hit animation plays on, over the base animation of track 0.
    static constexpr int32_t kHitTrack = 2;
    static constexpr engine::Color kHitColor{1, 0, 0, 1};

    void ChangeState(int32_t) override {}
    // Left-facing directions keep the authored look; right-facing ones mirror it.
    void ChangeDirection(Direction direction) override;
    // A red flash (unless one runs), then the hit track (unless it still plays).
    void TakeDamage() override;
    void PlayAppear() override;
    void PlayWalk() override;
    // Ignored while the previous attack animation holds.
    void Attack() override;
    // Clears every track, then the death animation once.
    void PlayDie() override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    // Back to the pool: the hit track, flash and attack hold end, so the next life starts clean.
    void OnDisable() override;

    float ChangeColorTimer() const { return _changeColorTimer; }
    float AttackTimer() const { return _attackTimer; }
    const AnimTrackTimer& HitTrack() const { return _hitTrack; }

  private:
    // Track 0 of the skeleton; null without a skeleton or its data.
    engine::AnimationState* State() const;
    void Play(const std::string& name, bool loop);
    void SetTint(engine::Color color);
    // The hit-track timer for the current skeleton and hit animation (remade when either changed).
    AnimTrackTimer& BindHitTrack();

    AnimTrackTimer _hitTrack;
    float _changeColorTimer = 0;
    float _attackTimer = 0;
};

}  // namespace Vantor
