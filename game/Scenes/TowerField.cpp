// The battlefield's towers and survivors: a template per tower kind and per survivor kind, and the
// four tower places and six survivor places with their patrol points.
#include <array>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Enum.h"
#include "game/Battle/AttackRadar.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/BattleSorting.h"
#include "game/Battle/Renderer/HumanRenderer.h"
#include "game/Battle/Renderer/TowerFireRenderer.h"
#include "game/Battle/Renderer/TowerRenderer.h"
#include "game/Battle/ShootPositionSimple.h"
#include "game/Battle/ShootPositionSurvivor.h"
#include "game/Battle/ShootPositionTower.h"
#include "game/Battle/Sound/TowerSound.h"
#include "game/Battle/Survivor.h"
#include "game/Battle/SurvivorLocation.h"
#include "game/Battle/Tower.h"
#include "game/Battle/TowerLocation.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/ResourceManager.h"
#include "game/Scenes/BattlefieldTemplates.h"
#include "game/Scenes/DefenderTemplates.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::Vector3;

// Fills a battlefield with four tower places and six survivor places, and sees to it that the
// resource manager holds a template for every unit kind. BuildTowerAndSurvivorField is the way in:
// it fills the template lists first, then creates the places, which hold no units of their own
// yet. Each template is put together from a radar, a look, shooting positions and a sound, tied to
// the unit by plain field writes in both directions. The tower table serves templates and places
// alike, so one row sets a tower's weapon, its reach and where it stands.
struct TowerKind {
    TowerId id;
    ProjectileId projectile;
    DamageElement element;
    float radar;  // world units
    Vector3 place;
};

// The row order is also the order of the tower templates and of the tower places. A new row needs
// the array size raised and a case in TowerShotSound, or the new tower gets no shot sound.
constexpr std::array<TowerKind, 4> kTowers{{
    {TowerId::TowerLightning,
     ProjectileId::LightningDischarge,
     DamageElement::Lightning,
     4.5f,
     {-1.75f, 1.55f, 0}},
    {TowerId::TowerFire, ProjectileId::Flamethrower, DamageElement::Fire, 3.2f, {1.75f, 1.55f, 0}},
    {TowerId::TowerMortar, ProjectileId::Mortar, DamageElement::Phys, 6.5f, {-1.75f, -0.75f, 0}},
    {TowerId::TowerIce, ProjectileId::IceBall, DamageElement::Ice, 4.5f, {1.75f, -0.75f, 0}},
}};

constexpr float kTowerAttackTime = 0.6f;
constexpr float kTowerShotTime = 0.25f;
constexpr float kSurvivorAttackTime = 0.5f;
constexpr float kSurvivorShotTime = 0.2f;
constexpr float kSurvivorRadar = 5.5f;

// Three rows of two, mirrored about x = 0. The index becomes the number in the place's name and
// its order in the battle's list.
constexpr std::array<Vector3, 6> kSurvivorPlaces{{
    {-1.0f, 1.25f, 0},
    {1.0f, 1.25f, 0},
    {-1.25f, 0.35f, 0},
    {1.25f, 0.35f, 0},
    {-0.7f, -0.5f, 0},
    {0.7f, -0.5f, 0},
}};
// Patrol points around a place, all within half a unit of it.
constexpr std::array<Vector3, 3> kPatrolOffsets{{{-0.35f, 0.1f, 0}, {0.3f, 0.2f, 0}, {0.05f, -0.3f, 0}}};

// The position is relative to the parent, so an empty vector puts the child on the parent's own
// origin.
GameObject* Child(GameObject* parent, const std::string& name, Vector3 local) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

// What finds enemies: a trigger circle that moves with a dynamic body of no gravity.
AttackRadar* BuildRadar(GameObject* unit, float radius) {
    auto* go = Child(unit, "Radar", {});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // With gravity on, the dynamic body would fall away from its unit.
    body->SetGravityScale(0);
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    // A trigger reports overlaps without pushing what it meets.
    trigger->SetIsTrigger(true);
    trigger->SetRadius(radius);
    return go->AddComponent<AttackRadar>();
}

// The component is returned even when the skeleton data fails to load. Callers need no null check,
// but they have to ask valid() before they touch the skeleton, as BuildTowerMuzzles does.
engine::SkeletonAnimation* BuildLook(GameObject* look, const std::string& skeletonName,
                                     const char* startAnim) {
    auto* skeleton = look->AddComponent<engine::SkeletonAnimation>();
    if (auto data = engine::Assets::LoadSkeletonData(skeletonName)) {
        skeleton->SetSkeletonDataAsset(std::move(data));
        skeleton->SetStartingAnimation(startAnim, true);
    }
    return skeleton;
}

// A muzzle per level: at the look's "muzzle_lv<n>" bone when it has one, else a little higher with
// every level.
ShootPositionTower* BuildTowerMuzzles(GameObject* go, Tower* tower, engine::SkeletonAnimation* skeleton) {
    auto* shoot = go->AddComponent<ShootPositionTower>();
    shoot->_unit = tower;
    // Stays null without a loaded skeleton, and then every level takes the fallback height.
    engine::Skeleton* pose = nullptr;
    if (skeleton->valid()) {
        pose = &skeleton->Skeleton();
        // Bones get their world positions from this call; read before it, they would not match the
        // pose.
        pose->UpdateWorldTransform();
    }
    // Levels count from 1 and the list from 0, so the muzzle of level n is entry n - 1.
    for (int32_t level = 1; level <= Tower::kTopLevel; ++level) {
        const std::string name = "muzzle_lv" + std::to_string(level);
        // The fallback rises by 0.15 a level: 0.9 at level 1, 1.05 at level 2, 1.2 at level 3.
        Vector3 at{0, 0.9f + 0.15f * static_cast<float>(level - 1), 0};
        // Bone positions are in the skeleton's space. They can serve as positions under the tower
        // because the "Look" child sits on the tower's origin.
        if (const engine::Bone* bone = pose ? pose->FindBone(name) : nullptr)
            at = {bone->WorldX(), bone->WorldY(), 0};
        auto* point = Child(go, "Muzzle" + std::to_string(level), at)->AddComponent<ShootPositionSimple>();
        point->_unit = tower;
        point->_transPos = point->transform();
        shoot->_lstPosComp.emplace_back(point);
    }
    return shoot;
}

// A unit's shot and upgrade sounds on its own object.
TowerSound* AddSound(AttackerUnit* unit, SFXName shot, SFXName upgrade) {
    auto* sound = unit->gameObject()->AddComponent<TowerSound>();
    sound->_shot = shot;
    sound->_upgrade = upgrade;
    unit->_sound = sound;
    return sound;
}

// An id without a case falls through to None.
SFXName TowerShotSound(TowerId id) {
    switch (id) {
        case TowerId::TowerLightning:
            return SFXName::sfx_lightningtower_shoot;
        case TowerId::TowerFire:
            return SFXName::sfx_firetower_shoot;
        case TowerId::TowerMortar:
            return SFXName::sfx_mortartower_shoot;
        case TowerId::TowerIce:
            return SFXName::sfx_icetower_shoot;
    }
    return SFXName::None;
}

// Survivors carry pistols; a called-down strike is heard in its explosion instead.
SFXName SurvivorShotSound(ProjectileId projectile) {
    return projectile == ProjectileId::LightningStrike ? SFXName::None : SFXName::sfx_pistol_shoot;
}

// The enum name is the object's name and, after "tower_", the skeleton's name, so renaming an id
// also changes which skeleton is asked for.
Tower* BuildTowerTemplate(GameObject* root, const TowerKind& kind) {
    const std::string name = engine::EnumName(kind.id);
    auto* go = GameObject::Create(name, root->transform());
    auto* tower = go->AddComponent<Tower>();
    tower->_towerId = kind.id;
    tower->_projectileId = kind.projectile;
    tower->_baseElement = kind.element;
    tower->_attackTime = kTowerAttackTime;
    tower->_shotTime = kTowerShotTime;
    tower->_height = 1.6f;
    tower->_radar = BuildRadar(go, kind.radar);

    auto* lookGo = Child(go, "Look", {});
    engine::SkeletonAnimation* skeleton = BuildLook(lookGo, "tower_" + name, "idle_lv1");
    // The template stands under the templates' root and not at its place, so the drawing order
    // comes from the table's y. One fixed value is enough because each tower kind has a single
    // place.
    skeleton->SetSortingOrder(SortingOrderAtY(kind.place.y));
    TowerRenderer* look = kind.id == TowerId::TowerFire ? lookGo->AddComponent<TowerFireRenderer>()
                                                        : lookGo->AddComponent<TowerRenderer>();
    look->_skeAnim = skeleton;
    look->_unit = tower;
    tower->_renderer = look;
    // Has to follow BuildLook, since the muzzles are read from the bones of the loaded skeleton.
    tower->_shootPosition = BuildTowerMuzzles(go, tower, skeleton);
    AddSound(tower, TowerShotSound(kind.id), SFXName::sfx_tower_upgrade);
    return tower;
}

// Derived from the projectile, so the element follows the survivor's config row; any projectile
// not named here counts as physical.
DamageElement SurvivorElement(ProjectileId projectile) {
    if (projectile == ProjectileId::IceBullet) return DamageElement::Ice;
    if (projectile == ProjectileId::LightningStrike) return DamageElement::Lightning;
    return DamageElement::Phys;
}

Survivor* BuildSurvivorTemplate(GameObject* root, SurvivorId id) {
    const std::string name = engine::EnumName(id);
    auto* go = GameObject::Create(name, root->transform());
    auto* survivor = go->AddComponent<Survivor>();
    survivor->_survivorId = id;
    // Without the table or the row the survivor falls back to Bullet, which makes it physical with
    // a pistol sound. The projectile has to be settled here because both the element and the shot
    // sound are worked out from it: LightningStrike, for one, gives Lightning and no shot sound.
    const ConfigSurvivor* table = ConfigManager::Survivor();
    const ConfigSurvivorRecord* row = table ? table->GetById(id) : nullptr;
    survivor->_projectileId = row ? row->ProjectileId : ProjectileId::Bullet;
    survivor->_baseElement = SurvivorElement(survivor->_projectileId);
    survivor->_attackTime = kSurvivorAttackTime;
    survivor->_shotTime = kSurvivorShotTime;
    survivor->_height = 1.2f;
    survivor->_radar = BuildRadar(go, kSurvivorRadar);

    auto* lookGo = Child(go, "Look", {});
    engine::SkeletonAnimation* skeleton = BuildLook(lookGo, "survivor_" + name, "idle");
    auto* look = lookGo->AddComponent<HumanRenderer>();
    look->_transRenderer = lookGo->transform();
    look->_skeletonAnim = skeleton;
    look->_idleAnim = "idle";
    look->_attackAnim = "atk";
    look->_unit = survivor;
    survivor->_renderer = look;

    auto* shoot = go->AddComponent<ShootPositionSurvivor>();
    shoot->_unit = survivor;
    shoot->_renderer = look;
    shoot->_transLeft = Child(go, "ArmLeft", {-0.2f, 0.6f, 0})->transform();
    shoot->_transRight = Child(go, "ArmRight", {0.2f, 0.6f, 0})->transform();
    survivor->_shootPosition = shoot;
    AddSound(survivor, SurvivorShotSound(survivor->_projectileId), SFXName::None);
    return survivor;
}

// Each list is filled only while it is empty, so building another field reuses the templates
// already there. Without a resource manager nothing is made, and the places are still built.
void EnsureTemplates() {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    GameObject* root = BattlefieldTemplatesRoot();
    if (resources->_lstTowerPrefabs.empty())
        for (const TowerKind& kind : kTowers)
            resources->_lstTowerPrefabs.emplace_back(BuildTowerTemplate(root, kind));
    // Survivor templates follow the enum's entries, so a new SurvivorId gets one with no change
    // here; the number of places does not grow with it.
    if (resources->_lstSurvivorPrefabs.empty())
        for (const auto& entry : engine::EnumEntries<SurvivorId>())
            resources->_lstSurvivorPrefabs.emplace_back(BuildSurvivorTemplate(root, entry.value));
}

}  // namespace

// A null battle is allowed: the places are created under the field but entered in no list.
void BuildTowerAndSurvivorField(GameObject* field, BattleManager* battle) {
    EnsureTemplates();
    auto* towers = Child(field, "Towers", {});
    for (const TowerKind& kind : kTowers) {
        auto* place =
            Child(towers, "Place" + engine::EnumName(kind.id), kind.place)->AddComponent<TowerLocation>();
        // A tower place is bound to one tower id, while the survivor places below are given none.
        place->_towerId = kind.id;
        if (battle) battle->_lstTowers.emplace_back(place);
    }
    auto* survivors = Child(field, "Survivors", {});
    for (size_t i = 0; i < kSurvivorPlaces.size(); ++i) {
        auto* go = Child(survivors, "Place" + std::to_string(i), kSurvivorPlaces[i]);
        auto* place = go->AddComponent<SurvivorLocation>();
        // Patrol points are children of their place, so the offsets add to it: the first point of
        // place 0 lies at (-1.35, 1.35) within "Survivors".
        for (size_t p = 0; p < kPatrolOffsets.size(); ++p)
            place->_lstTransPatrolPos.emplace_back(
                Child(go, "Patrol" + std::to_string(p), kPatrolOffsets[p])->transform());
        go->SetActive(false);  // shown by the set-up of a recruit
        if (battle) battle->_lstSurvivorLocation.emplace_back(place);
    }
}

}  // namespace Vantor
