// The battlefield's status effects: templates named after their ids, and the manager of the field.
#include "game/Scenes/VisualEffectField.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "game/Battle/VisualEffect/VisualEffect.h"
#include "game/Battle/VisualEffect/VisualEffectLook.h"
#include "game/Battle/VisualEffect/VisualEffectManager.h"
#include "game/ResourceManager.h"
#include "game/Scenes/BattlefieldTemplates.h"

namespace Vantor {

namespace {

using engine::GameObject;

// Seconds an effect shows when its caller gives no duration (a damage-over-time tick, a hit). Every
// tick shows one more: burning lasts as long as the gap between two burn ticks, so a steady burn shows
// one set of flames.
float LifeTimeOf(VisualEffectId id) {
    switch (id) {
        case VisualEffectId::Burning:
            return 0.5f;
        case VisualEffectId::Freeze:
            return 1.5f;
        case VisualEffectId::Paralyze:
            return 0.9f;
        case VisualEffectId::None:
            break;
    }
    return 1;
}

VisualEffect* BuildVisualEffectTemplate(GameObject* root, VisualEffectId id) {
    const std::string name = engine::EnumName(id);
    auto* go = GameObject::Create(name, root->transform());
    auto* effect = go->AddComponent<VisualEffect>();
    effect->_id = id;
    effect->_timeLife = LifeTimeOf(id);
    auto* skeleton = GameObject::Create("Look", go->transform())->AddComponent<engine::SkeletonAnimation>();
    if (auto data = engine::Assets::LoadSkeletonData(VisualEffectSkeletonName(id))) {
        skeleton->SetSkeletonDataAsset(std::move(data));
        skeleton->SetStartingAnimation(VisualEffectLook::kAnimName, true);
    }
    go->AddComponent<VisualEffectLook>()->_skeletonAnim = skeleton;
    return effect;
}

}  // namespace

std::string VisualEffectSkeletonName(VisualEffectId id) {
    return "effect_" + engine::EnumName(id);
}

void BuildVisualEffectField(GameObject* field) {
    if (ResourceManager::IsInstanceValid()) {
        ResourceManager* resources = ResourceManager::Instance();
        if (resources->_lstVisualEffectPrefabs.empty()) {
            GameObject* root = BattlefieldTemplatesRoot();
            for (const auto& entry : engine::EnumEntries<VisualEffectId>())
                if (entry.value != VisualEffectId::None)
                    resources->_lstVisualEffectPrefabs.emplace_back(
                        BuildVisualEffectTemplate(root, entry.value));
        }
    }
    if (field == nullptr) return;
    auto* container = GameObject::Create("VisualEffects");
    auto* manager = GameObject::Create("VisualEffectManager", field->transform());
    manager->AddComponent<VisualEffectManager>()->_transContainer = container->transform();
}

}  // namespace Vantor
