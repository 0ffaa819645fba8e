// The battlefield's hero: the gunner on the shelter with its radar, look, muzzle and shoulders.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/Battle/AttackRadar.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/BattleSorting.h"
#include "game/Battle/Hero.h"
#include "game/Battle/Renderer/HeroRenderer2.h"
#include "game/Battle/ShootPositionHero2.h"
#include "game/Battle/Sound/HeroSound.h"
#include "game/Scenes/DefenderTemplates.h"

namespace Vantor {

namespace {

constexpr const char* kHeroSkeleton = "hero_battle";
constexpr engine::Vector3 kHeroPosition{0, 0.55f, 0};
constexpr float kRadarRadius = 6.5f;
// The shoulders above the hero's feet: the arm's base on each facing.
constexpr engine::Vector3 kShoulderLeft{-0.25f, 0.75f, 0};
constexpr engine::Vector3 kShoulderRight{0.25f, 0.75f, 0};

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 local) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

// Whether the skeleton's file is there (where the asset loader looks for it), so that a field built
// before the hero's art exists plays on without its look.
bool HasSkeleton(const std::string& name) {
    return engine::Assets::Find(name, {"", ".json"}) ||
           engine::Assets::Find("skeletons/" + name, {"", ".json"});
}

}  // namespace

void BuildHeroField(engine::GameObject* field, BattleManager* battle) {
    auto* go = Child(field, "Hero", {});
    go->transform()->SetPosition(kHeroPosition);
    auto* hero = go->AddComponent<Hero>();
    hero->_lstRestAnim = {"rest1", "rest2", "rest3"};

    // The radar moves with a dynamic body so that it meets the enemies' static triggers.
    auto* radarGo = Child(go, "Radar", {});
    auto* body = radarGo->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    auto* area = radarGo->AddComponent<engine::CircleCollider2D>();
    area->SetIsTrigger(true);
    area->SetRadius(kRadarRadius);
    hero->_radar = radarGo->AddComponent<AttackRadar>();

    // The look is mirrored as a whole; the shoulders are not (each facing has its own).
    auto* lookGo = Child(go, "Look", {});
    auto* skeleton = lookGo->AddComponent<engine::SkeletonAnimation>();
    if (HasSkeleton(kHeroSkeleton)) {
        if (auto data = engine::Assets::LoadSkeletonData(kHeroSkeleton)) {
            skeleton->SetSkeletonDataAsset(std::move(data));
            skeleton->SetStartingAnimation("idle", true);
        }
    } else {
        engine::Debug::LogWarning(std::string("The hero has no look yet: skeleton ") + kHeroSkeleton +
                                  " is not among the assets");
    }
    skeleton->SetSortingOrder(SortingOrderAtY(kHeroPosition.y));
    auto* renderer = go->AddComponent<HeroRenderer2>();
    renderer->_transRenderer = lookGo->transform();
    renderer->_skeletonAnim = skeleton;
    renderer->_unit = hero;
    hero->_renderer = renderer;

    auto* muzzle = go->AddComponent<ShootPositionHero2>();
    muzzle->_unit = hero;
    muzzle->_renderer = renderer;
    muzzle->_transLeft = Child(go, "ShoulderLeft", kShoulderLeft)->transform();
    muzzle->_transRight = Child(go, "ShoulderRight", kShoulderRight)->transform();
    hero->_shootPosition = muzzle;
    auto* sound = go->AddComponent<HeroSound>();
    sound->_reload = SFXName::sfx_gun_reload;
    sound->_gunShot = SFXName::sfx_gun_shoot;
    sound->_tbShot = SFXName::sfx_mortartower_shoot;
    sound->_dibShot = SFXName::sfx_icetower_shoot;
    sound->_emsShot = SFXName::sfx_lightningtower_shoot;
    sound->_ccShot = SFXName::sfx_cyclone_whoosh;
    hero->_sound = sound;

    if (battle) battle->_hero = hero;
}

}  // namespace Vantor
