// The battlefield of scene_battle and the templates of its enemies, shelter looks and damage numbers.
#include "game/Scenes/BattlefieldTemplates.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/BattleSorting.h"
#include "game/Battle/DamageNumber.h"
#include "game/Battle/DamageNumberManager.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/EnemyManager.h"
#include "game/Battle/HealthBar.h"
#include "game/Battle/Renderer/MainTowerRenderer.h"
#include "game/Battle/Renderer/ShelterRenderer.h"
#include "game/Battle/Renderer/ShelterWallRenderer.h"
#include "game/Battle/Renderer/ZombieRenderer.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/ShelterInsidePoint.h"
#include "game/Battle/ShelterOutsidePoint.h"
#include "game/Battle/ShelterPointGroup.h"
#include "game/Battle/Sound/ZombieEnvironmentSound.h"
#include "game/Battle/Sound/ZombieSound.h"
#include "game/Battle/SpawnMachine.h"
#include "game/Battle/SpawnPoint.h"
#include "game/Battle/SpawnPointGroup.h"
#include "game/ResourceManager.h"
#include "game/Scenes/DefenderTemplates.h"
#include "game/Scenes/VisualEffectField.h"
#include "game/Scenes/VisitorField.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::Vector3;
using Side = Shelter::TargetPointGroup;

constexpr const char* kTemplatesRoot = "BattlefieldTemplates";
constexpr int kEnemyLayer = 8;

// ---- enemy kinds ----

struct KindLook {
    float radius;       // trigger radius around the aim point, world units
    float aimHeight;    // the chest, where projectiles aim, above the feet
    float attackSpeed;  // blows a second
    float height;       // damage numbers rise from here
};

// Every chapter dresses the same ten kinds: five zombies, three elites, two bosses.
KindLook LookOf(EnemyId id) {
    static constexpr KindLook kZombies[] = {
        {0.30f, 0.66f, 1.0f, 1.3f},  // shambler
        {0.28f, 0.64f, 1.2f, 1.2f},  // runner
        {0.38f, 0.68f, 0.8f, 1.3f},  // bloated
        {0.32f, 0.68f, 1.0f, 1.3f},  // armoured
        {0.28f, 0.74f, 1.0f, 1.3f},  // long-armed
    };
    static constexpr KindLook kElites[] = {
        {0.55f, 1.01f, 0.8f, 1.9f},  // brute
        {0.50f, 0.94f, 0.8f, 1.8f},  // spitter
        {0.40f, 1.07f, 0.9f, 1.9f},  // blade
    };
    static constexpr KindLook kBosses[] = {
        {0.90f, 1.35f, 0.6f, 2.5f},  // hulk
        {0.70f, 1.51f, 0.6f, 2.8f},  // giant
    };
    const std::string name = engine::EnumName(id);
    const auto number = [&](size_t prefix) {
        int n = 1;
        try {
            n = std::stoi(name.substr(prefix));
        } catch (...) {
        }
        return std::max(1, n) - 1;
    };
    if (name.rfind("Boss", 0) == 0) return kBosses[number(4) % 2];
    if (name.rfind("Elite", 0) == 0) return kElites[number(5) % 3];
    return kZombies[number(6) % 5];
}

GameObject* TemplatesRoot() {
    for (auto& root : engine::SceneManager::DontDestroyScene().roots())
        if (root->name() == kTemplatesRoot) return root.get();
    auto* root = GameObject::Create(kTemplatesRoot);
    root->SetActive(false);  // templates never run
    engine::Object::DontDestroyOnLoad(root);
    return root;
}

Enemy* BuildEnemyTemplate(GameObject* root, EnemyId id) {
    const KindLook look = LookOf(id);
    auto* go = GameObject::Create(engine::EnumName(id), root->transform());
    go->SetTag("Enemy");
    go->SetLayer(kEnemyLayer);
    // A bare trigger (its hidden body moves with the enemy); what looks for enemies (radars,
    // projectiles) has a dynamic body and finds the enemies it overlaps.
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(look.radius);
    trigger->SetOffset({0, look.aimHeight});

    auto* lookGo = GameObject::Create("Look", go->transform());
    auto* skeleton = lookGo->AddComponent<engine::SkeletonAnimation>();
    // Read when the first enemy of the kind comes: a chapter meets only some kinds.
    skeleton->SetSkeletonDataLoader(
        [name = EnemySkeletonName(id)] { return engine::Assets::LoadSkeletonData(name); });
    skeleton->SetStartingAnimation("idle", true);
    auto* aim = GameObject::Create("Aim", go->transform());
    aim->transform()->SetLocalPosition({0, look.aimHeight, 0});

    auto* enemy = go->AddComponent<Enemy>();
    enemy->_enemyId = id;
    enemy->_attackSpeed = look.attackSpeed;
    enemy->_height = look.height;
    const float effectScale = look.height / 1.3f;  // effects are drawn for a unit 1.3 units tall
    enemy->_effectScale = {effectScale, effectScale, 1};
    enemy->_transProjectileTargetPoint = aim->transform();
    auto* renderer = go->AddComponent<ZombieRenderer>();
    renderer->_transRenderer = lookGo->transform();
    renderer->_skeletonAnim = skeleton;
    renderer->_enemy = enemy;
    enemy->_renderer = renderer;
    auto* sound = go->AddComponent<ZombieSound>();
    sound->_attackName = SFXName::enemy_growl;
    sound->_deadName = SFXName::enemy_die;
    enemy->_sound = sound;
    return enemy;
}

// One shelter look: four wall sets, each its far half behind the units at the far wall and its near
// half over them.
ShelterRenderer* BuildShelterTemplate(GameObject* root, int chapter) {
    auto* go = GameObject::Create("Chapter" + std::to_string(chapter), root->transform());
    auto* renderer = go->AddComponent<ShelterRenderer>();
    auto* group = go->AddComponent<Orvik::ZunToggleGroup>();
    const std::string dir = "shelter/chapter" + std::to_string(chapter) + "/stage";
    for (int stage = 0; stage < 4; ++stage) {
        auto* set = GameObject::Create("Stage" + std::to_string(stage), go->transform());
        set->SetActive(false);
        auto* toggle = set->AddComponent<Orvik::ZunToggle>();
        toggle->group = group;
        auto* walls = set->AddComponent<ShelterWallRenderer>();
        walls->_stg = toggle;
        walls->_takeDamageColor = {1, 0.55f, 0.5f, 1};
        struct Half {
            const char* name;
            float footY;  // height of the half's foot, for its draw order
        };
        for (const Half half : {Half{"back", 1.3f}, Half{"front", -1.6f}}) {
            auto* sr =
                GameObject::Create(half.name, set->transform())->AddComponent<engine::SpriteRenderer>();
            sr->transform()->SetLocalPosition({0, 0.2f, 0});  // the canvas centre stands 0.2 above the origin
            sr->SetSprite(engine::Assets::LoadSprite(dir + std::to_string(stage) + "_" + half.name));
            sr->SetSortingOrder(SortingOrderAtY(kShelterY + half.footY));
            walls->_lstWalls.emplace_back(sr);
        }
        renderer->_lstRenderers.emplace_back(walls);
        set->SetActive(stage == 0);
    }
    // The main tower on the roof, drawn over the far wall behind it.
    auto* mainTower = GameObject::Create("MainTower", go->transform());
    mainTower->transform()->SetLocalPosition({0, 0.9f, 0});
    auto* skeleton = mainTower->AddComponent<engine::SkeletonAnimation>();
    if (auto data = engine::Assets::LoadSkeletonData("main_tower")) {
        skeleton->SetSkeletonDataAsset(std::move(data));
        skeleton->SetStartingAnimation("idle_lv1", true);
    }
    skeleton->SetSortingOrder(SortingOrderAtY(kShelterY + 0.85f));
    auto* towerLook = mainTower->AddComponent<MainTowerRenderer>();
    towerLook->_skeletonAnim = skeleton;
    renderer->_mainTowerRenderer = towerLook;
    return renderer;
}

DamageNumber* BuildDamageNumberTemplate(GameObject* root) {
    auto* go = GameObject::Create("DamageNumber", root->transform());
    auto* text = GameObject::Create("Label", go->transform())->AddComponent<engine::TextMesh>();
    text->SetSize({2.4f, 0.7f});
    text->settings().fontSize = 44;
    text->settings().alignment = engine::TextAnchor::MiddleCenter;
    text->settings().outline = true;  // readable over light ground and dark walls alike
    text->settings().outlineColor = {0.16f, 0.09f, 0.06f, 1};
    text->settings().outlineWidth = 3;
    text->SetSortingOrder(3000);
    auto* number = go->AddComponent<DamageNumber>();
    number->_txt = text;
    number->_lstColors = {engine::Color{1, 0.97f, 0.86f, 1}, engine::Color{1, 0.36f, 0.18f, 1}};
    return number;
}

// ---- the field ----

GameObject* Child(GameObject* parent, const std::string& name, Vector3 local) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

// A side's stretch of wall split in three attack points, each with its way in through the breach in
// front of it: along x for the far and near walls, along y for the side walls.
ShelterPointGroup* BuildSide(GameObject* shelter, Side side) {
    static const char* names[] = {"Up", "Down", "Left", "Right"};
    auto* sideGo = Child(shelter, std::string("Points") + names[static_cast<int>(side)], {});
    auto* group = sideGo->AddComponent<ShelterPointGroup>();
    const bool horizontal = side == Side::Up || side == Side::Down;
    // Offsets from the shelter: where the attackers stand, and the line of the breach.
    const float stand = side == Side::Up     ? 1.75f
                        : side == Side::Down ? -1.85f
                        : side == Side::Left ? -2.35f
                                             : 2.35f;
    const float breach = side == Side::Up     ? 1.1f
                         : side == Side::Down ? -1.2f
                         : side == Side::Left ? -1.7f
                                              : 1.7f;
    const std::array<std::array<float, 2>, 3> spans =
        horizontal ? std::array<std::array<float, 2>, 3>{{{-1.8f, -0.7f}, {-0.5f, 0.5f}, {0.7f, 1.8f}}}
                   : std::array<std::array<float, 2>, 3>{{{-1.2f, -0.45f}, {-0.3f, 0.45f}, {0.6f, 1.2f}}};
    int i = 0;
    for (const auto& span : spans) {
        auto* pointGo = Child(sideGo, "Point" + std::to_string(i++), {});
        auto* point = pointGo->AddComponent<ShelterOutsidePoint>();
        point->_group = group;
        const auto at = [&](float along, float across) {
            return horizontal ? Vector3{along, across, 0} : Vector3{across, along, 0};
        };
        point->_pointA = Child(pointGo, "A", at(span[0], stand))->transform();
        point->_pointB = Child(pointGo, "B", at(span[1], stand))->transform();
        const float mid = (span[0] + span[1]) / 2;
        point->_lstPathToInside = {Child(pointGo, "Breach", at(mid, breach))->transform(),
                                   Child(pointGo, "Inside", at(mid * 0.45f, breach * 0.35f))->transform()};
        group->_lstPoints.emplace_back(point);
    }
    return group;
}

Shelter* BuildShelter(GameObject* field) {
    auto* go = Child(field, "Shelter", {kShelterX, kShelterY, 0});
    auto* shelter = go->AddComponent<Shelter>();
    shelter->_height = 2.6f;
    for (Side side : {Side::Up, Side::Down, Side::Left, Side::Right})
        shelter->_lstTargetPointGroup.emplace_back(BuildSide(go, side));
    Child(go, "Inside", {0, 0.1f, 0})->AddComponent<ShelterInsidePoint>();

    // The hit-point bar over the roof: a dark plate and a red fill that shrinks toward its left end.
    auto* barGo = Child(go, "HealthBar", {0, 2.35f, 0});
    const auto square = engine::Assets::LoadSprite("white_square");
    const engine::Vector2 unit = square ? square->bounds() : engine::Vector2{1, 1};
    const auto bar = [&](GameObject* parent, const char* name, Vector3 at, engine::Vector2 size,
                         engine::Color color, int order) {
        auto* sr = Child(parent, name, at)->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(square);
        sr->SetColor(color);
        sr->SetSortingOrder(order);
        if (unit.x > 0 && unit.y > 0) sr->transform()->SetLocalScale({size.x / unit.x, size.y / unit.y, 1});
        return sr;
    };
    bar(barGo, "Plate", {}, {2.1f, 0.26f}, {0.12f, 0.08f, 0.07f, 0.9f}, 2500);
    auto* fillRoot = Child(barGo, "FillRoot", {-1.0f, 0, 0});
    bar(fillRoot, "Fill", {1.0f, 0, 0}, {2.0f, 0.16f}, {0.86f, 0.2f, 0.16f, 1}, 2501);
    auto* health = barGo->AddComponent<HealthBar>();
    health->_tranScale = fillRoot->transform();
    shelter->_healBar = health;
    barGo->SetActive(false);
    return shelter;
}

// Spawn groups around the shelter, each sending its enemies to one side; the points stand at the edges
// of the battle view (size 9 on a portrait screen), below the top bar.
void BuildSpawnGroups(GameObject* field, SpawnMachine* spawner) {
    struct Group {
        const char* name;
        Side side;
        std::vector<Vector3> points;
    };
    const Group groups[] = {
        {"North", Side::Up, {{-3.2f, 4.9f, 0}, {0, 5.1f, 0}, {3.2f, 4.9f, 0}}},
        {"South", Side::Down, {{-3.2f, -6.9f, 0}, {0, -7.4f, 0}, {3.2f, -6.9f, 0}}},
        {"West", Side::Left, {{-4.4f, 3.0f, 0}, {-4.5f, 0.4f, 0}, {-4.4f, -2.4f, 0}}},
        {"East", Side::Right, {{4.4f, 3.0f, 0}, {4.5f, 0.4f, 0}, {4.4f, -2.4f, 0}}},
        {"SouthWest", Side::Left, {{-4.2f, -5.2f, 0}}},
        {"SouthEast", Side::Right, {{4.2f, -5.2f, 0}}},
    };
    auto* root = Child(field, "SpawnGroups", {});
    for (const Group& g : groups) {
        auto* go = Child(root, g.name, {});
        auto* group = go->AddComponent<SpawnPointGroup>();
        group->_targetGroup = g.side;
        int i = 0;
        for (Vector3 at : g.points) {
            auto* point = Child(go, "Spawn" + std::to_string(i++), at)->AddComponent<SpawnPoint>();
            point->_group = group;
            group->_lstSpawnPoints.emplace_back(point);
        }
        spawner->_lstSpawnGroups.emplace_back(group);
    }
}

}  // namespace

GameObject* BattlefieldTemplatesRoot() {
    return TemplatesRoot();
}

std::string EnemySkeletonName(EnemyId id) {
    return "enemy_" + engine::EnumName(id);
}

void EnsureBattlefieldTemplates() {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) {
        engine::Debug::LogError("No resource manager: the battlefield has no templates");
        return;
    }
    if (!resources->_lstEnemyPrefabs.empty()) return;
    GameObject* root = TemplatesRoot();
    for (const auto& entry : engine::EnumEntries<EnemyId>())
        resources->_lstEnemyPrefabs.emplace_back(BuildEnemyTemplate(root, entry.value));
    for (int chapter = 1; chapter <= 3; ++chapter)
        resources->_lstShelterPrefabs.emplace_back(BuildShelterTemplate(root, chapter));
    resources->_damageNumberPrefab = BuildDamageNumberTemplate(root);
}

void BuildBattlefield(GameObject* world, BattleManager* battle) {
    EnsureBattlefieldTemplates();
    // Enemies only meet what looks for them (radars, projectiles), never each other.
    engine::Physics2D::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
    auto* field = Child(world, "Battlefield", {});
    Shelter* shelter = BuildShelter(field);
    // A root of its own: every enemy's world place is read several times a frame.
    auto* enemies = GameObject::Create("Enemies");
    auto* spawner = Child(field, "SpawnMachine", {})->AddComponent<SpawnMachine>();
    spawner->_transEnemyContainer = enemies->transform();
    BuildSpawnGroups(field, spawner);
    Child(field, "EnemyManager", {})->AddComponent<EnemyManager>();
    auto* numbers = Child(field, "DamageNumbers", {});
    numbers->AddComponent<DamageNumberManager>()->_container = numbers->transform();
    auto* ambience = Child(field, "ZombieAmbience", {})->AddComponent<ZombieEnvironmentSound>();
    BuildProjectileField(field);
    BuildVisualEffectField(field);
    BuildHeroField(field, battle);
    BuildTowerAndSurvivorField(field, battle);
    BuildVisitor(field, battle);
    if (battle) {
        battle->_shelter = shelter;
        battle->_spawnMachine = spawner;
        battle->_zombieEnvSound = ambience;
    }
}

}  // namespace Vantor
