// ZombieRenderer: enemy animations, facing, hit flash and track, and draw order by height.
#include "game/Battle/Renderer/ZombieRenderer.h"

#include "engine/time/Time.h"
#include "game/Battle/BattleSorting.h"
#include "game/Battle/Enemy.h"

namespace Vantor {

// Base animations play on track 0 and the hit on its own track above, so a hit does not replace a
// walk or an attack. TakeDamage and Attack start two countdowns; Update runs them down, restores
// the white tint and picks the next loop from the enemy's state. The methods here reach the hit
// timer through BindHitTrack, so a changed skeleton or hit animation is picked up at the next use.
void ZombieRenderer::Awake() {
    BindHitTrack();
}

engine::AnimationState* ZombieRenderer::State() const {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (!anim || !anim->valid()) return nullptr;
    return &anim->AnimationState();
}

void ZombieRenderer::Play(const std::string& name, bool loop) {
    if (engine::AnimationState* state = State()) state->SetAnimation(0, name, loop);
}

void ZombieRenderer::SetTint(engine::Color color) {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (!anim || !anim->valid()) return;
    anim->SetColor(color);
}

AnimTrackTimer& ZombieRenderer::BindHitTrack() {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    // Remade only on a change: a new timer on each call would replace the one TakeDamage had
    // started.
    if (_hitTrack.SkeletonAnim() != anim || _hitTrack.AnimName() != _getHitAnim)
        _hitTrack = AnimTrackTimer(anim, kHitTrack, _getHitAnim);
    return _hitTrack;
}

void ZombieRenderer::ChangeDirection(Direction direction) {
    engine::Transform* t = _transRenderer.Get();
    if (!t) return;
    const bool left = direction == Direction::FrontLeft || direction == Direction::BackLeft;
    t->SetLocalScale(left ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
}

void ZombieRenderer::TakeDamage() {
    // A hit during a flash does not restart its timer, so rapid hits cannot stretch one flash
    // beyond its length. The hit track below is asked to play in either case.
    if (!(_changeColorTimer > 0)) {
        SetTint(kHitColor);
        _changeColorTimer = _changeColorDur;
    }
    BindHitTrack().Play(_getHitDur, false);
}

void ZombieRenderer::PlayAppear() {
    Play(_appearAnim, false);
}

void ZombieRenderer::PlayWalk() {
    Play(_walkAnim, true);
}

void ZombieRenderer::Attack() {
    if (_attackTimer > 0) return;
    Play(_attackAnim, false);
    _attackTimer = _attackDur;
}

void ZombieRenderer::PlayDie() {
    if (engine::AnimationState* state = State()) {
        // Without this the hit track could go on playing over the death animation.
        state->ClearTracks();
        state->SetAnimation(0, _deathAnim, false);
    }
}

// Each timer acts once, when it runs out; an idle timer does nothing.
void ZombieRenderer::Update() {
    const float dt = engine::Time::deltaTime();
    if (_changeColorTimer > 0) {
        _changeColorTimer -= dt;
        if (!(_changeColorTimer > 0)) {
            _changeColorTimer = 0;
            SetTint(engine::Color::white());
        }
    }
    if (_attackTimer > 0) {
        _attackTimer -= dt;
        if (!(_attackTimer > 0)) {
            _attackTimer = 0;
            if (const Enemy* enemy = _enemy.Get()) {
                // The state is read when the hold ends, not when the attack began: an enemy still
                // attacking idles until its next attack, one that is moving walks. In other states
                // nothing is played, so an animation such as the death keeps track 0.
                if (enemy->CurState() == Enemy::State::Attack)
                    Play(_idleAnim, true);
                else if (enemy->CurState() == Enemy::State::Move)
                    Play(_walkAnim, true);
            }
        }
    }
    BindHitTrack().Update(dt);
}

// After the battle tick moved the enemy this frame.
void ZombieRenderer::LateUpdate() {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (!anim) return;
    const Enemy* enemy = _enemy.Get();
    // A look without an enemy is sorted by its own position.
    const engine::Transform* feet = enemy ? enemy->transform() : transform();
    anim->SetSortingOrder(SortingOrderAtY(feet->position().y));
}

void ZombieRenderer::OnDisable() {
    BindHitTrack().Reset();
    // Update does not run while the component is disabled, so a flash cut short here would
    // otherwise stay red.
    if (_changeColorTimer > 0) SetTint(engine::Color::white());
    _changeColorTimer = 0;
    _attackTimer = 0;
}

}  // namespace Vantor
