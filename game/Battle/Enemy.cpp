// Enemy: spawning, the per-tick state machine, walking, blows on the shelter, knock-back, freeze and death.
#include "game/Battle/Enemy.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/EnemyManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/ShelterOutsidePoint.h"
#include "game/Battle/Sound/ZombieSound.h"
#include "game/Battle/SpawnPoint.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

Enemy* Enemy::OfCollider(engine::Collider2D* other) {
    if (other == nullptr || !VantorUtils::IsEnemy(other->gameObject())) return nullptr;
    return other->GetComponent<Enemy>();
}

namespace {

constexpr float kArriveDistance = 0.01f;
// The table's speed is in fiftieths of a world unit per second.
constexpr float kSpeedUnit = 0.02f;
constexpr float kSpawnJitter = 1.f;
constexpr float kInsideJitter = 0.4f;

BattleManager* Battle() {
    return BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
}

const ConfigEnemyRecord* EnemyRow(EnemyId id) {
    const ConfigEnemy* table = ConfigManager::Enemy();
    return table ? table->GetById(id) : nullptr;
}

engine::Vector3 Jitter(float range) {
    return {engine::Random::Range(-range, range), engine::Random::Range(-range, range), 0};
}

}  // namespace

void Enemy::Init(Orvik::ZunObjectPool<Enemy>* pool, std::string id, SpawnPoint* spawnPoint,
                 ShelterOutsidePoint* targetPoint) {
    Unit::Init(std::move(id));
    _pool = pool;
    _targetPoint = targetPoint;
    _insidePathIndex = 0;
    _freezeTimer = 0;
    _timeCD = 0;
    _knockbackVector = engine::Vector3::zero();
    _state = State::None;
    // A pooled object starts a new life at every spawn; its look follows the current one.
    if (EnemyRenderer* look = _renderer.Get()) look->_enemy = this;

    if (!EnemyRow(_enemyId)) {
        engine::Debug::LogError("No ConfigEnemy row for " + engine::EnumName(_enemyId) +
                                ": the enemy is not spawned");
        ReturnToPool();
        return;
    }
    if (!spawnPoint || !targetPoint) {
        engine::Debug::LogError("Enemy " + engine::EnumName(_enemyId) +
                                " has no spawn point or wall point: the enemy is not spawned");
        ReturnToPool();
        return;
    }
    SetupStat();
    transform()->SetPosition(spawnPoint->transform()->position() + Jitter(kSpawnJitter));
    _targetPosition = targetPoint->GetPos();
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->AddEnemy(this);
    _direction = VantorUtils::GetDirection(transform()->position(), _targetPosition);
    if (EnemyRenderer* look = _renderer.Get()) look->ChangeDirection(_direction);
    _state = State::Spawn;
    if (EnemyRenderer* look = _renderer.Get()) look->PlayAppear();
}

void Enemy::SetupStat() {
    const ConfigEnemyRecord* row = EnemyRow(_enemyId);
    if (!row || !Stat()) return;
    Stat()->MaxHP = row->MaxHp;
    Stat()->Speed = row->Speed;
    Stat()->Damage = row->Damage;
    if (EnvironmentScale::IsInstanceValid()) EnvironmentScale::Instance()->ApplyEnemy(*this);
}

void Enemy::UpdateDt(float dt) {
    UpdateBuffs(dt);
    if (_freezeTimer > 0) {
        _freezeTimer -= dt;
        if (_freezeTimer <= 0) {
            _freezeTimer = 0;
            SetAnimTimeScale(1);
        }
    }
    switch (_state) {
        case State::Spawn:
            _timeCD += dt;
            if (_timeCD >= _appearDur) {
                _timeCD = 0;
                if (EnemyRenderer* look = _renderer.Get()) look->PlayWalk();
                _state = State::Move;
            }
            break;
        case State::Move:
            if (WalkToward(_targetPosition, dt)) {
                _state = State::Attack;
                _timeCD = AttackInterval();
            }
            break;
        case State::Attack:
            Attack(dt);
            break;
        case State::Knockback:
            _timeCD += dt;
            if (_timeCD >= _knockbackDur) {
                _state = State::Move;
                _timeCD = 0;
                if (EnemyRenderer* look = _renderer.Get()) look->PlayWalk();
            } else {
                transform()->SetPosition(transform()->position() + _knockbackVector * dt);
            }
            break;
        case State::Die:
            _timeCD += dt;
            if (_timeCD >= _dieTime) {
                _timeCD = 0;
                Death();
            }
            break;
        case State::GoInside:
            if (WalkToward(_insideTargetPosition, dt)) GetInsidePosition();
            break;
        case State::None:
        case State::Complete:
            break;
    }
}

float Enemy::AttackInterval() const {
    return _attackSpeed > 0 ? 1.f / _attackSpeed : std::numeric_limits<float>::infinity();
}

// A blow when due; once the shelter has fallen the enemy turns inside instead. Without a battle or a
// shelter the blow stays due and the enemy waits.
void Enemy::Attack(float dt) {
    const float interval = AttackInterval();
    if (!std::isfinite(interval)) return;
    _timeCD += dt;
    if (_timeCD < interval) return;
    BattleManager* battle = Battle();
    Vantor::Shelter* shelter = battle ? battle->Shelter() : nullptr;
    if (!shelter) return;
    if (shelter->GetHpRatio() <= 0) {
        if (EnemyRenderer* look = _renderer.Get()) look->PlayWalk();
        const ShelterOutsidePoint* wall = _targetPoint.Get();
        if (!wall || wall->LstPathToInside().empty()) {
            _state = State::Complete;
        } else {
            GetInsidePosition();
            if (_state != State::Complete) _state = State::GoInside;
        }
        return;
    }
    battle->OnShelterTakeDamage(GetDamageValue(DamageElement::None));
    _timeCD = 0;
    if (EnemyRenderer* look = _renderer.Get()) look->Attack();
    if (ZombieSound* sound = _sound.Get()) sound->PlayerAttack();
}

// The step lands exactly on the goal when it is nearer than the step. The facing follows the way still
// to go; on the goal itself there is none, so the enemy keeps the facing it arrived with.
bool Enemy::WalkToward(engine::Vector3 goal, float dt) {
    const float step = std::max(0.f, GetSpeed() * dt * kSpeedUnit);
    engine::Transform* t = transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 pos = engine::Vector3::MoveTowards(from, goal, step);
    t->SetPosition(pos);
    const float left = engine::Vector3::Distance(pos, goal);
    // A step that lands on the goal faces the way it came (from the goal itself every way reads
    // alike); standing on the goal keeps the facing.
    const bool moved = engine::Vector3::Distance(from, goal) > 1e-5f;
    if (moved) {
        const Vantor::Direction facing = VantorUtils::GetDirection(left > 1e-5f ? pos : from, goal);
        if (facing != _direction) {
            _direction = facing;
            if (EnemyRenderer* look = _renderer.Get()) look->ChangeDirection(_direction);
        }
    }
    if (ZombieSound* sound = _sound.Get()) sound->PlayWalk(dt);
    return left < kArriveDistance;
}

void Enemy::GetInsidePosition() {
    const ShelterOutsidePoint* wall = _targetPoint.Get();
    const size_t count = wall ? wall->LstPathToInside().size() : 0;
    // Way points that are gone are passed over.
    while (static_cast<size_t>(_insidePathIndex) < count) {
        const engine::Transform* point = wall->LstPathToInside()[static_cast<size_t>(_insidePathIndex)].Get();
        ++_insidePathIndex;
        if (!point) continue;
        _insideTargetPosition = point->position() + Jitter(kInsideJitter);
        return;
    }
    _state = State::Complete;
}

void Enemy::AddBuff(std::unique_ptr<Buff> buff) {
    if (!buff || !IsAlive()) return;
    const VisualEffectId effect = buff->Effect;
    const float duration = buff->Dur;
    const size_t before = LstBuffs().size();
    Unit::AddBuff(std::move(buff));
    if (LstBuffs().size() == before) return;  // refused by the stack limit
    if (effect == VisualEffectId::Freeze) {
        _freezeTimer = duration;
        SetAnimTimeScale(0);
    }
}

void Enemy::TakeDamage(DamageValue damageValue, engine::Vector3 knockBackVector) {
    if (_state == State::Die) return;
    Unit::TakeDamage(damageValue, knockBackVector);
    if (GetHpRatio() <= 0) {
        _freezeTimer = 0;
        SetAnimTimeScale(1);
        _state = State::Die;
        _timeCD = 0;
        if (EnemyRenderer* look = _renderer.Get()) look->PlayDie();
        if (ZombieSound* sound = _sound.Get()) sound->PlayDead();
    } else if (knockBackVector.sqrMagnitude() >= 1e-10f) {
        _knockbackVector = knockBackVector;
        _state = State::Knockback;
        _timeCD = 0;
    }
    if (EnemyRenderer* look = _renderer.Get()) look->TakeDamage();
}

engine::Vector3 Enemy::ProjectileTargetPoint() const {
    if (const engine::Transform* point = _transProjectileTargetPoint.Get()) return point->position();
    return Unit::ProjectileTargetPoint();
}

void Enemy::SetAnimTimeScale(float scale) const {
    const EnemyRenderer* look = _renderer.Get();
    if (engine::SkeletonAnimation* anim = look ? look->SkeletonAnim() : nullptr) anim->SetTimeScale(scale);
}

void Enemy::ReturnToPool() {
    _state = State::None;
    if (_pool)
        _pool->Remove(this);
    else
        gameObject()->SetActive(false);
}

// Off the list before the report: the report may clear the wave and spawn the next one, whose first
// enemy can be this very object in a new life.
void Enemy::Death() {
    const EnemyId kind = _enemyId;
    ReturnToPool();
    if (EnemyManager::IsInstanceValid()) EnemyManager::Instance()->RemoveEnemy(this);
    if (BattleManager* battle = Battle()) battle->OnEnemyKilled(kind);
}

}  // namespace Vantor
