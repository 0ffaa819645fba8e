// Every template the battle looks up by an id's name exists, and every skeleton its looks load resolves
// to an asset with its parts: a missing one fails with its name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprites.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "game/Battle/BattleManager.h"
#include "game/ResourceManager.h"
#include "game/Scenes/BattlefieldTemplates.h"
#include "game/Scenes/SceneMainBuilder.h"
#include "game/Scenes/VisualEffectField.h"
#include "support/Headless.h"

namespace {

using namespace Vantor;

// Builds a real battlefield for each test, then walks the entries of an id enum and checks that
// the asset belonging to each one can be found. The template test passes its lookups to
// ExpectTemplates, which also looks at the skeletons below each template found. The other tests go
// straight to the skeleton, popup and sound loaders. Failure messages carry the name, because one
// loop covers many assets.
class AssetNamesTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The template test reads this component back through ResourceManager::Instance(), so it
        // has to exist before the test body runs.
        engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        auto* battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        BuildBattlefield(engine::GameObject::Create("World"), battle);
    }

    // The template `lookup` gives for every member of E but `skip`, and the skeletons of its looks.
    template <class E>
    void ExpectTemplates(const std::function<engine::Component*(E)>& lookup, std::vector<E> skip = {}) {
        for (const auto& entry : engine::EnumEntries<E>()) {
            bool skipped = false;
            // The flag is only ever set, never cleared, so a match anywhere in `skip` counts.
            for (E s : skip) skipped |= s == entry.value;
            if (skipped) continue;
            const std::string name = engine::EnumName(entry.value);
            engine::Component* tmpl = lookup(entry.value);
            // A fatal failure leaves only this helper: the rest of this enum goes unchecked, but
            // the caller still goes on to its next ExpectTemplates call.
            ASSERT_NE(tmpl, nullptr) << "no template " << name;
            // A template without any SkeletonAnimation passes, since the loop then has nothing to
            // check.
            for (auto* anim : tmpl->gameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(true))
                EXPECT_TRUE(anim->valid()) << "template " << name << ": its look "
                                           << anim->gameObject()->name() << " has no skeleton";
        }
    }
};

TEST_F(AssetNamesTest, EveryBattleTemplateByIdExistsWithItsSkeletons) {
    ResourceManager* rm = ResourceManager::Instance();
    // The enum type is spelled out because it cannot be deduced from a lambda through
    // std::function.
    ExpectTemplates<EnemyId>([&](EnemyId id) { return rm->GetEnemyPrefab(id); });
    ExpectTemplates<ProjectileId>([&](ProjectileId id) { return rm->GetProjectilePrefab(id); },
                                  {ProjectileId::None});
    ExpectTemplates<ExplosionId>([&](ExplosionId id) { return rm->GetExplosionPrefab(id); },
                                 {ExplosionId::None});
    // Towers are looked up by string, so the lambda turns the id into its name first.
    ExpectTemplates<TowerId>([&](TowerId id) { return rm->GetTowerPrefab(engine::EnumName(id)); });
    ExpectTemplates<SurvivorId>([&](SurvivorId id) { return rm->GetSurvivorPrefab(id); });
    ExpectTemplates<VisualEffectId>([&](VisualEffectId id) { return rm->GetVisualEffectPrefab(id); },
                                    {VisualEffectId::None});
}

TEST_F(AssetNamesTest, EffectSkeletonsLoopWithEveryPartDrawn) {
    for (const auto& entry : engine::EnumEntries<VisualEffectId>()) {
        if (entry.value == VisualEffectId::None) continue;
        const std::string name = VisualEffectSkeletonName(entry.value);
        auto data = engine::Assets::LoadSkeletonData(name);
        // Fatal, because `data` is dereferenced on the next line.
        ASSERT_TRUE(data) << name;
        const auto* anim = data->FindAnimation("animation");
        ASSERT_TRUE(anim) << name;
        EXPECT_GT(anim->duration, 0.2f) << name;
        for (const auto& slot : data->Slots()) {
            // A slot may have no attachment; skipping it also keeps the dereference below valid.
            if (!slot.attachment) continue;
            EXPECT_TRUE(engine::SkeletonSprites::Get(*slot.attachment)) << *slot.attachment;
        }
    }
}

TEST_F(AssetNamesTest, EveryPopupOfTheDatabaseHasATemplate) {
    // Templates are registered before the load, so they are known by the time the rows' popups are
    // read.
    RegisterGameTemplates();
    const Orvik::UIPopupDatabase popups = Orvik::UIPopupDatabase::Load("data/PopupDatabase");
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(popups.database.empty());
    for (const auto& row : popups.database) EXPECT_TRUE(row.popup) << "no template for popup " << row.name;
}

TEST_F(AssetNamesTest, EverySoundNameLoads) {
    for (const auto& entry : engine::EnumEntries<SFXName>()) {
        if (entry.value == SFXName::None) continue;
        EXPECT_TRUE(engine::AudioClip::Load(engine::EnumName(entry.value))) << "no sound " << entry.name;
    }
}

}  // namespace
