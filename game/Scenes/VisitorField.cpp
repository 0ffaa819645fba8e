// The visitor of scene_battle: the skinned human and the car, each on its own look object.
#include "game/Scenes/VisitorField.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/NPC.h"
#include "game/Battle/Renderer/NPCRenderer.h"

namespace Vantor {

namespace {

using engine::GameObject;

// Builds one look as a child of the visitor, with its skeleton and renderer on the same object,
// and leaves it inactive.
NPCRenderer* BuildLook(GameObject* visitor, const std::string& name, const std::string& skeletonName,
                       const char* skin) {
    auto* look = GameObject::Create(name, visitor->transform());
    auto* skeleton = look->AddComponent<engine::SkeletonAnimation>();
    // When the skeleton data cannot be loaded, the look is still built and its renderer returned,
    // only without a skeleton asset, skin or idle animation.
    if (auto data = engine::Assets::LoadSkeletonData(skeletonName)) {
        skeleton->SetSkeletonDataAsset(std::move(data));
        // The car passes null and so gets no skin name of its own.
        if (skin) skeleton->SetInitialSkinName(skin);
        skeleton->SetStartingAnimation(NPC::kAnimIdle, true);
    }
    auto* renderer = look->AddComponent<NPCRenderer>();
    renderer->_skeleton = skeleton;
    look->SetActive(false);  // SetupNPC shows the look of the visit
    return renderer;
}

}  // namespace

NPC* BuildVisitor(GameObject* field, BattleManager* battle) {
    // Without a field the visitor is created with no parent.
    auto* go = GameObject::Create("Visitor", field ? field->transform() : nullptr);
    // Without a battle it keeps its default position, and the caller has only the returned pointer
    // to reach it.
    if (battle) go->transform()->SetPosition(battle->_posNPCAppear);
    auto* npc = go->AddComponent<NPC>();
    npc->_humanRenderer = BuildLook(go, "Human", "npc_human", "NPC_Agent");
    npc->_carRenderer = BuildLook(go, "Car", "npc_car", nullptr);
    go->SetActive(false);
    if (battle) battle->_npc = npc;
    return npc;
}

}  // namespace Vantor
