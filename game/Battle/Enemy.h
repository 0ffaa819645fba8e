// Enemy: one pooled zombie of the wave battle. It rises at a spawn point, walks to a point of the
// shelter's wall, strikes the shelter at its own pace, is knocked back by heavy hits, can be frozen and
// dies back into its pool; once the shelter has fallen it walks inside along the wall point's path.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Battle/Renderer/EnemyRenderer.h"
#include "game/Battle/Unit.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class SpawnPoint;
class ShelterOutsidePoint;
class ZombieSound;

class Enemy : public Unit {
  public:
    // The enemy of an "Enemy"-tagged collider, or null.
    static Enemy* OfCollider(engine::Collider2D* other);

    enum class State : int32_t {
        None = 0,
        Spawn = 1,
        Move = 2,
        Attack = 3,
        Knockback = 4,
        Die = 5,
        GoInside = 6,
        Complete = 7
    };

    Enemy() = default;
    Enemy(const Enemy&) = default;

    // Template-set.
    EnemyId _enemyId = EnemyId::Zombie1;
    float _attackSpeed = 1;  // blows on the shelter per second
    float _appearDur = 1;    // seconds
    float _knockbackDur = 0.2f;
    float _dieTime = 1;  // seconds from the killing hit to removal
    engine::Ref<EnemyRenderer> _renderer;
    engine::Ref<engine::Transform> _transProjectileTargetPoint;
    engine::Ref<ZombieSound> _sound;  // may be absent

    // A new life from `pool` at `spawnPoint`, heading for a point of `targetPoint`'s wall. Without a
    // table row for its kind (or without its points) the enemy goes back to its pool at once, with an
    // error line, and stays in state None.
    void Init(Orvik::ZunObjectPool<Enemy>* pool, std::string id, SpawnPoint* spawnPoint,
              ShelterOutsidePoint* targetPoint);
    // Stats from the enemy's table row, scaled by the day's environment scale.
    void SetupStat();
    void UpdateDt(float dt) override;
    void AddBuff(std::unique_ptr<Buff> buff) override;
    void TakeDamage(DamageValue damageValue, engine::Vector3 knockBackVector) override;
    engine::Vector3 ProjectileTargetPoint() const override;
    // Sets the state only.
    void ChangeState(State state) { _state = state; }
    // The next point of the path into the shelter, or Complete at its end.
    void GetInsidePosition();
    // State None, back to the pool, off the enemy list, then the kill report (which may start the next
    // wave and take this very object from the pool again).
    void Death();

    EnemyId GetEnemyId() const { return _enemyId; }
    EnemyRenderer* Renderer() const { return _renderer.Get(); }
    engine::Transform* TransProjectileTargetPoint() const { return _transProjectileTargetPoint.Get(); }
    engine::Vector3 TargetPosition() const { return _targetPosition; }
    State CurState() const { return _state; }
    Vantor::Direction Direction() const { return _direction; }
    float FreezeTimer() const { return _freezeTimer; }
    float TimeCD() const { return _timeCD; }

  private:
    // One walking step toward `goal`; true once within 0.01 of it.
    bool WalkToward(engine::Vector3 goal, float dt);
    // Seconds between blows; infinite for an attack speed of 0 or less (no blows).
    float AttackInterval() const;
    void Attack(float dt);
    void SetAnimTimeScale(float scale) const;
    // Out of the field without a life: back to the pool (or inactive without one).
    void ReturnToPool();

    Orvik::ZunObjectPool<Enemy>* _pool = nullptr;
    engine::Vector3 _targetPosition{};
    State _state = State::None;
    float _timeCD = 0;
    Vantor::Direction _direction = Vantor::Direction::FrontLeft;
    engine::Vector3 _knockbackVector{};
    engine::Ref<ShelterOutsidePoint> _targetPoint;
    int32_t _insidePathIndex = 0;
    engine::Vector3 _insideTargetPosition{};
    float _freezeTimer = 0;
};

}  // namespace Vantor
