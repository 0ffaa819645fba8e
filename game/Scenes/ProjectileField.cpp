// The battlefield's projectiles and explosions: their managers with their containers, and one template
// per projectile and explosion kind (made once, kept under the battlefield's template root).
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Enum.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Battle/Explosion.h"
#include "game/Battle/Projectile/ExplosionLook.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/Battle/Projectile/ProjectileAttackArea.h"
#include "game/Battle/Projectile/ProjectileCycloneCannon.h"
#include "game/Battle/Projectile/ProjectileFireThrower.h"
#include "game/Battle/Projectile/ProjectileLightning.h"
#include "game/Battle/Projectile/ProjectileLightningLook.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/Projectile/ProjectileMoveLiner2.h"
#include "game/Battle/Projectile/ProjectileMoveParabol.h"
#include "game/Battle/Projectile/ProjectileMoveTele.h"
#include "game/Battle/Sound/ExplosionSound.h"
#include "game/Battle/Sound/ProjectileSound.h"
#include "game/Battle/VantorExplosionManager.h"
#include "game/ResourceManager.h"
#include "game/Scenes/BattlefieldTemplates.h"
#include "game/Scenes/DefenderTemplates.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kEnemyLayer = 8;
// Projectiles and explosions meet enemies only: never each other, the radars or the units.
constexpr int kShotLayer = 9;
// In the air, over every unit (about 520 to 1480) and under the bars and damage numbers.
constexpr int kProjectileOrder = 2000;
// Below the projectiles at 2000, so a shot stays visible over a blast, yet above the units, which
// end at about 1480.
constexpr int kExplosionOrder = 1900;

// `parent` must not be null. Without a `local` argument the child sits at the parent's origin.
GameObject* Child(GameObject* parent, const std::string& name, Vector3 local = {}) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

// A dynamic body without gravity, so that the trigger meets the enemies' static ones.
void AddBody(GameObject* go) {
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
}

// The sprite goes on a child object, apart from the projectile's own object with its body,
// collider and mover.
engine::SpriteRenderer* AddSprite(GameObject* parent, const std::string& name, const std::string& sprite) {
    auto* sr = Child(parent, name)->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Assets::LoadSprite(sprite));
    sr->SetSortingOrder(kProjectileOrder);
    return sr;
}

// The area of a projectile on its own object: a circle, or a box from the origin along +x.
ProjectileAttackArea* AddCircleArea(Projectile* projectile, float radius) {
    // The body, the trigger and the area all go on the projectile's own object, the one
    // BuildProjectileTemplate puts on kShotLayer. On a child they would not be on the object whose
    // layer is set there.
    GameObject* go = projectile->gameObject();
    AddBody(go);
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(radius);
    auto* area = go->AddComponent<ProjectileAttackArea>();
    // The link runs both ways: the area knows its projectile and the projectile its area. Setting
    // only one side would leave the other without its partner.
    area->_projectile = projectile;
    projectile->_attackArea = area;
    return area;
}

ProjectileAttackArea* AddBoxArea(Projectile* projectile, engine::Vector2 size) {
    GameObject* go = projectile->gameObject();
    AddBody(go);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    // Moves the box forward by half its length so that it starts at the origin: a length of 2.5
    // gives an offset of 1.25 and covers x from 0 to 2.5.
    box->SetOffset({size.x / 2, 0});
    auto* area = go->AddComponent<ProjectileAttackArea>();
    area->_projectile = projectile;
    projectile->_attackArea = area;
    return area;
}

// M needs a `_projectile` field and must fit `_moveComp`. A projectile holds one mover, so a
// second call would replace the first in that field while both components stayed on the object.
template <class M>
M* AddMover(Projectile* projectile) {
    M* mover = projectile->gameObject()->AddComponent<M>();
    mover->_projectile = projectile;
    projectile->_moveComp = mover;
    return mover;
}

ProjectileMoveLiner2* StraightOn(Projectile* projectile, float speed) {
    auto* mover = AddMover<ProjectileMoveLiner2>(projectile);
    mover->_speed = speed;
    return mover;
}

// An arc is given by its flight time and peak height, where StraightOn takes a speed.
ProjectileMoveParabol* Arc(Projectile* projectile, float duration, float height) {
    auto* mover = AddMover<ProjectileMoveParabol>(projectile);
    mover->_duration = duration;
    mover->_maxHeightY = height;
    return mover;
}

// Shots are heard at their launch (the shooter's sound) and their explosions; contact hits tick, and the
// long-lived flame and cyclone repeat a sparse roar while they fly.
void AddProjectileSound(Projectile* projectile) {
    // Every kind gets this component, even one with neither a hit sound nor a loop, so `_sound` is
    // set on each template. The choice below reads `_id`, which must therefore be assigned before
    // this call.
    auto* sound = projectile->gameObject()->AddComponent<ProjectileSound>();
    projectile->_sound = sound;
    const auto loop = [&](SFXName name, float delay, float every) {
        SoundLoop l;
        l.Enable = true;
        l.Sound = name;
        l.Delay = delay;
        l.LoopTime = every;
        sound->_soundLoop = l;
    };
    switch (projectile->_id) {
        case ProjectileId::Bullet:
        case ProjectileId::IceBullet:
            sound->_hit = SFXName::sfx_bullet_hit;
            break;
        case ProjectileId::DryIceBomb:
            sound->_hit = SFXName::sfx_iceball_hit;
            break;
        case ProjectileId::Flamethrower:
            loop(SFXName::sfx_flame_roar, 0.35f, 0.5f);
            break;
        case ProjectileId::Cyclone:
            loop(SFXName::sfx_cyclone_whoosh, 0.6f, 0.9f);
            break;
        default:
            break;
    }
}

// There is no default branch, so a compiler that checks switches over enums can point out a newly
// added kind. None and any unlisted value fall through to the silent result at the end.
SFXName ExplosionSfx(ExplosionId id) {
    switch (id) {
        case ExplosionId::MortarExplosion:
            return SFXName::sfx_mortar_hit;
        case ExplosionId::ThermoBombExplosion:
            return SFXName::explode;
        case ExplosionId::LightningStrikeExplosion:
            return SFXName::sfx_lightningtower_shoot;
        case ExplosionId::BulletExplosion:
            return SFXName::sfx_small_explode;
        case ExplosionId::IceBallExplosion:
            return SFXName::sfx_iceball_hit;
        case ExplosionId::None:
            break;
    }
    return SFXName::None;
}

// The enumerator's name serves as both object name and sprite path, so Bullet loads
// "projectile/Bullet". Renaming an enumerator means renaming its picture too.
Projectile* BuildProjectileTemplate(GameObject* root, ProjectileId id) {
    const std::string name = engine::EnumName(id);
    auto* go = Child(root, name);
    go->SetLayer(kShotLayer);
    auto* projectile = go->AddComponent<Projectile>();
    projectile->_id = id;
    const std::string sprite = "projectile/" + name;
    // Each kind is put together from up to three parts: a look, a mover and an attack area. A kind
    // without an area has no collider and cannot touch enemies in flight.
    switch (id) {
        case ProjectileId::Bullet:
        case ProjectileId::IceBullet:
        case ProjectileId::EMParticle:
            AddSprite(go, "Look", sprite);
            StraightOn(projectile, 12);
            AddCircleArea(projectile, 0.25f);
            break;
        // Same build as the bullets but slower and slightly wider: speed 7 against 12, radius 0.3
        // against 0.25.
        case ProjectileId::DryIceBomb:
            AddSprite(go, "Look", sprite);
            StraightOn(projectile, 7);
            AddCircleArea(projectile, 0.3f);
            break;
        // Flies in an arc like Mortar and IceBall but, unlike them, carries an attack area and so
        // can meet enemies on its way.
        case ProjectileId::ThermoBomb:
            AddSprite(go, "Look", sprite);
            Arc(projectile, 0.7f, 1.5f);
            AddCircleArea(projectile, 0.25f);
            break;
        // No attack area: the shell passes over enemies without any contact.
        case ProjectileId::Mortar:
            AddSprite(go, "Look", sprite);
            Arc(projectile, 1.0f, 3.0f);
            break;
        case ProjectileId::IceBall:
            AddSprite(go, "Look", sprite);
            Arc(projectile, 0.9f, 2.5f);
            break;
        case ProjectileId::LightningDischarge: {
            // The beam hits its target at the end; the bolt is drawn between its two ends.
            auto* mover = AddMover<ProjectileLightning>(projectile);
            // Both ends start at the projectile's origin. The mover and the look below are given
            // the same two transforms, so the bolt is drawn between exactly the ends the mover
            // holds; separate objects would let the picture and the beam drift apart.
            mover->_objStart = Child(go, "Start")->transform();
            mover->_objEnd = Child(go, "End")->transform();
            auto* look = go->AddComponent<ProjectileLightningLook>();
            look->_objStart = mover->_objStart;
            look->_objEnd = mover->_objEnd;
            look->_bolt = AddSprite(go, "Bolt", sprite)->transform();
            break;
        }
        case ProjectileId::LightningStrike:
            AddSprite(go, "Look", sprite);  // its pivot is the bolt's foot
            AddMover<ProjectileMoveTele>(projectile);
            AddCircleArea(projectile, 0.4f);
            break;
        case ProjectileId::Cyclone: {
            AddSprite(go, "Look", sprite);
            // Speed 3 is a quarter of a bullet's 12, and the 0.6 radius set below is the widest
            // circle among the projectiles.
            auto* mover = AddMover<ProjectileCycloneCannon>(projectile);
            mover->_speed = 3;
            mover->_growthRate = 0.3f;
            AddCircleArea(projectile, 0.6f);
            break;
        }
        case ProjectileId::Flamethrower: {
            // The cone's base at the origin, 2.5 units along +x; the tower aims its tip.
            AddSprite(go, "Look", sprite);
            auto* mover = AddMover<ProjectileFireThrower>(projectile);
            // The tip lies at the far end of the attack box, which also reaches 2.5 along +x.
            // Change the two together, or the aimed point and the area that hits no longer match.
            mover->_transTarget = Child(go, "Tip", {2.5f, 0, 0})->transform();
            mover->_rotateSpeed = 40;
            AddBoxArea(projectile, {2.5f, 0.9f});
            break;
        }
        // Would give a bare projectile without look, mover or area. EnsureProjectileTemplates
        // skips this value.
        case ProjectileId::None:
            break;
    }
    AddProjectileSound(projectile);
    return projectile;
}

// The body, the trigger and the sound sit on the root object, the skeleton on a child. Without
// skeleton data the explosion keeps its collider and sound and merely has no animation.
Explosion* BuildExplosionTemplate(GameObject* root, ExplosionId id) {
    const std::string name = engine::EnumName(id);
    auto* go = Child(root, name);
    go->SetLayer(kShotLayer);
    auto* explosion = go->AddComponent<Explosion>();
    explosion->_id = id;
    explosion->_startTime = 0.05f;
    AddBody(go);
    // Radius 1: the explosion's scale carries its range.
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(1);
    auto* skeleton = Child(go, "Look")->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSortingOrder(kExplosionOrder);
    if (auto data = engine::Assets::LoadSkeletonData("explosion_" + name)) {
        skeleton->SetSkeletonDataAsset(std::move(data));
        // Played once, unlike the hero's looping idle.
        skeleton->SetStartingAnimation("explode", false);
    }
    go->AddComponent<ExplosionLook>()->_skeletonAnim = skeleton;
    auto* sound = go->AddComponent<ExplosionSound>();
    sound->_sfx = ExplosionSfx(id);
    explosion->_sound = sound;
    return explosion;
}

// Can be called for every battlefield: a list that already has entries is left alone, so the
// templates are built only the first time. Without a ResourceManager there is nowhere to store
// them and nothing is built.
void EnsureProjectileTemplates() {
    ResourceManager* resources = ResourceManager::IsInstanceValid() ? ResourceManager::Instance() : nullptr;
    if (resources == nullptr) return;
    GameObject* root = BattlefieldTemplatesRoot();
    if (resources->_lstProjectilePrefabs.empty())
        for (const auto& entry : engine::EnumEntries<ProjectileId>())
            if (entry.value != ProjectileId::None)
                resources->_lstProjectilePrefabs.emplace_back(BuildProjectileTemplate(root, entry.value));
    // Checked apart from the projectile list, so either list can be filled while the other already
    // has its templates.
    if (resources->_lstExplosionPrefabs.empty())
        for (const auto& entry : engine::EnumEntries<ExplosionId>())
            if (entry.value != ExplosionId::None)
                resources->_lstExplosionPrefabs.emplace_back(BuildExplosionTemplate(root, entry.value));
}

}  // namespace

// The templates and the collision mask do not depend on `field`, so they are set up even when it
// is null; only the managers and their containers are then left out.
void BuildProjectileField(GameObject* field) {
    EnsureProjectileTemplates();
    // The mask has one bit per layer: 1u << 8 is 256, the enemy layer alone. Bit 9 stays clear,
    // which is what keeps shots from meeting each other.
    engine::Physics2D::SetLayerCollisionMask(kShotLayer, 1u << kEnemyLayer);
    if (field == nullptr) return;
    // Roots of their own: hundreds of shots read and write their world places every frame.
    auto* projectiles = GameObject::Create("Projectiles");
    auto* explosions = GameObject::Create("Explosions");
    // The manager lives under the field but its container does not, so moving or scaling the field
    // leaves the shots where they are.
    Child(field, "ProjectileManager")->AddComponent<ProjectileManager>()->_container =
        projectiles->transform();
    Child(field, "ExplosionManager")->AddComponent<VantorExplosionManager>()->_container =
        explosions->transform();
}

}  // namespace Vantor
