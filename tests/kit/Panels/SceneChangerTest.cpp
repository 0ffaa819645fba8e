// Scene changes behind the loading overlay: stage order, waiting for the new scene's data, going
// back, the bar's percentages, backgrounds, and the three-look blocking overlay.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Util/SceneManager/TarnelSceneManager.h"
#include "kit/Util/UI/UILoadingOverlay/UILoadingOverlay.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using Tarnel::LoadState;
using Tarnel::TarnelOverlayLoading;
using Tarnel::TarnelOverlayLoadingBackground;
using Tarnel::TarnelSceneManager;

RectTransform* Rt(GameObject* go) {
    return RectTransform::Of(go->transform());
}

// The background starts inactive, so its active flag later shows whether the overlay picked it.
TarnelOverlayLoadingBackground* MakeBackground(const std::string& name, engine::Transform* parent) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* bg = go->AddComponent<TarnelOverlayLoadingBackground>();
    bg->RTrans = Rt(go);
    go->SetActive(false);
    return bg;
}

// Builds the manager and its overlay by hand, starts in the camp scene, and records each stage the
// manager reports. Tests step frames until a stage is reached and then look at the overlay and the
// manager.
class SceneChangerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::SceneManager::Register("camp", [](engine::Scene&) { GameObject::Create("CampFire"); });
        engine::SceneManager::Register("forest", [](engine::Scene&) { GameObject::Create("Trees"); });
        engine::SceneManager::LoadSceneNow("camp");

        auto* root = GameObject::Create<RectTransform>("SceneChanger");
        // The tree stays inactive while it is put together, so start-up code does not run on
        // fields that are still null. Activating the root at the end starts the manager with its
        // overlay already set.
        root->SetActive(false);
        auto* ov = GameObject::Create<RectTransform>("Overlay", root->transform());
        overlay = ov->AddComponent<TarnelOverlayLoading>();
        overlay->_canvasGroup = ov->AddComponent<engine::CanvasGroup>();
        container = GameObject::Create<RectTransform>("Backgrounds", ov->transform())->transform();
        overlay->_bgContainer = container;
        auto* bar = GameObject::Create<RectTransform>("Bar", ov->transform());
        overlay->_sliderLoad = bar->AddComponent<engine::Slider>();
        overlay->_txtPercent =
            GameObject::Create<RectTransform>("Percent", ov->transform())->AddComponent<engine::Text>();
        def = MakeBackground("Default", container);
        dawn = MakeBackground("Dawn", container);
        overlay->_defaultBackgorund = def;
        overlay->_curBackground = def;
        // With a single entry in the list, the random pick is known in advance: dawn.
        overlay->_lstRandomizedBackgrounds = {engine::Ref<TarnelOverlayLoadingBackground>(dawn)};
        overlay->IsShowing = true;  // so the manager's start-up hide has something to hide
        manager = root->AddComponent<TarnelSceneManager>();
        manager->_overlayLoading = overlay;
        manager->OnChangeSceneEvent.Subscribe([this](const std::string& scene, LoadState s) {
            stages.emplace_back(scene, s);
            // Read inside the event, because the text at this moment is what matters and later
            // progress overwrites it.
            if (s == LoadState::Loaded) percentAtLoaded = overlay->_txtPercent->text();
        });
        root->SetActive(true);
    }
    const std::string& Percent() const { return overlay->_txtPercent->text(); }
    // Looks at the latest stage only, so it turns false again as soon as the next stage is
    // reported.
    bool Reached(LoadState s) const { return !stages.empty() && stages.back().second == s; }

    TarnelSceneManager* manager = nullptr;
    TarnelOverlayLoading* overlay = nullptr;
    engine::Transform* container = nullptr;
    TarnelOverlayLoadingBackground* def = nullptr;
    TarnelOverlayLoadingBackground* dawn = nullptr;
    std::vector<std::pair<std::string, LoadState>> stages;
    std::string percentAtLoaded;
};

TEST_F(SceneChangerTest, ChangeRunsEveryStageOnceAndWaitsForTheScenesData) {
    EXPECT_FALSE(overlay->gameObject()->activeSelf());  // hidden at creation
    // The manager has to be told where it is: this name becomes PrevScene after the change.
    manager->SetCurrentScene("camp");
    bool called = false;
    manager->ChangeScene("forest", std::string("north trail"), [&] { called = true; });
    EXPECT_TRUE(overlay->IsShowing);
    EXPECT_EQ(overlay->_curBackground.Get(), dawn);
    ASSERT_TRUE(RunUntil([&] { return Reached(LoadState::Loaded); }, 120));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "forest");
    // The manager lives in the scene that is kept across loads, otherwise the change would destroy
    // it together with camp.
    EXPECT_EQ(manager->gameObject()->scene(), &engine::SceneManager::DontDestroyScene());
    EXPECT_EQ(percentAtLoaded, "9%");  // 0.9 of the load x 0.1 of the bar
    EXPECT_EQ(manager->CurrentScene(), "forest");
    // Thirty frames without news from the new scene must not move the change past Loaded. Only
    // Finish does that, and the finish time stays 0 until then.
    Frames(30);
    EXPECT_TRUE(Reached(LoadState::Loaded));  // waits for the scene's own data
    EXPECT_EQ(manager->FinishLoadingSceneTime(), 0.f);
    manager->SetLoadingDataProcess(0.5f);
    EXPECT_EQ(Percent(), "50%");
    manager->Finish();
    ASSERT_TRUE(RunUntil([&] { return called; }, 10));
    EXPECT_EQ(Percent(), "100%");
    // The full list is compared, so a stage that is repeated, skipped or out of order fails the
    // test.
    const std::vector<std::pair<std::string, LoadState>> expected{{"forest", LoadState::Reset},
                                                                  {"forest", LoadState::Unload},
                                                                  {"forest", LoadState::Loading},
                                                                  {"forest", LoadState::Loaded},
                                                                  {"forest", LoadState::Finished}};
    EXPECT_EQ(stages, expected);
    EXPECT_EQ(std::any_cast<std::string>(manager->Param()), "north trail");
    EXPECT_EQ(manager->PrevScene(), "camp");
    // Finish starts the hide, but the overlay fades out first and turns inactive some frames
    // later.
    ASSERT_TRUE(RunUntil([&] { return !overlay->gameObject()->activeSelf(); }, 30));
    Frames(10);
    EXPECT_GT(manager->FinishLoadingSceneTime(), 0.f);
}

TEST_F(SceneChangerTest, BackReturnsWithThePreviousParameterAndDoesNothingBeforeAnyChange) {
    // No change has been made, so there is no previous scene: no stage is reported and the overlay
    // stays hidden.
    manager->Back();
    Frames(30);
    EXPECT_TRUE(stages.empty());
    EXPECT_FALSE(overlay->IsShowing);

    manager->SetCurrentScene("camp");
    // Set before the change, so it is remembered as the parameter of camp. Going back has to bring
    // it out again in place of the one passed to forest.
    manager->SetParam(std::string("day 3"));
    manager->ChangeScene("forest", std::string("north trail"), {});
    ASSERT_TRUE(RunUntil([&] { return Reached(LoadState::Loaded); }, 120));
    manager->Finish();
    ASSERT_TRUE(RunUntil([&] { return Reached(LoadState::Finished); }, 10));
    stages.clear();
    manager->Back();
    ASSERT_TRUE(RunUntil([&] { return Reached(LoadState::Loaded); }, 120));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "camp");
    EXPECT_EQ(std::any_cast<std::string>(manager->Param()), "day 3");
    // Going back is itself a change of scene, so forest is now the previous one.
    EXPECT_EQ(manager->PrevScene(), "forest");
}

TEST_F(SceneChangerTest, UnknownSceneChangesNothing) {
    manager->SetCurrentScene("camp");
    // The name is checked before anything starts. The overlay stays down and both scene names keep
    // their values, so the game goes on in camp.
    manager->ChangeScene("swamp", std::string("x"), {});
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Scene not found: swamp"));
    Frames(20);
    EXPECT_TRUE(stages.empty());
    EXPECT_FALSE(overlay->IsShowing);
    EXPECT_EQ(manager->CurrentScene(), "camp");
    EXPECT_TRUE(manager->PrevScene().empty());
}

TEST_F(SceneChangerTest, PercentRoundsUpAndShowsTheBarAgain) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.9f * 0.1f, "9%"}, {0.001f, "1%"}, {0.f, "0%"}, {1.f, "100%"}, {0.505f, "51%"}};
    // Any part of a percent counts as a whole one: 0.001 is 0.1 percent and shows 1%, and 0.505 is
    // 50.5 percent and shows 51%. Zero stays at 0%.
    for (const auto& c : cases) {
        overlay->SetPercent(c.value);
        EXPECT_EQ(Percent(), c.text) << c.value;
    }
    overlay->EnableSlider(false);
    EXPECT_FALSE(overlay->_sliderLoad->gameObject()->activeSelf());
    // Here the argument is a whole percentage, so 40 puts the slider at 0.4, while the values
    // above are fractions from 0 to 1. Setting a percentage also turns a disabled slider back on.
    overlay->SetPercent(40);
    EXPECT_TRUE(overlay->_sliderLoad->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(overlay->_sliderLoad->value(), 0.4f);
}

TEST_F(SceneChangerTest, OneOffBackgroundIsAdoptedAndDestroyedWhenHidden) {
    overlay->Hide(true);  // hiding while hidden does nothing
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    auto* other = GameObject::Create<RectTransform>("Elsewhere");
    // Starts under another parent with an offset and a doubled scale, so the checks can show that
    // Show moves it into the container and resets both.
    auto* oneOff = MakeBackground("Storm", other->transform());
    Rt(oneOff->gameObject())->SetOffsetMin({5, 5});
    oneOff->transform()->SetLocalScale({2, 2, 1});
    // False asks for a fade, so the overlay is active at once while its alpha is still below 1 and
    // needs some frames to reach it.
    overlay->Show(false, oneOff);
    EXPECT_EQ(oneOff->transform()->parent(), container);
    EXPECT_EQ(Rt(oneOff->gameObject())->offsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(oneOff->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(oneOff->gameObject()->activeSelf());
    EXPECT_FALSE(def->gameObject()->activeSelf());
    overlay->Show(false, dawn);  // already showing: keeps the background
    EXPECT_EQ(overlay->_curBackground.Get(), oneOff);
    EXPECT_LT(overlay->_canvasGroup->alpha(), 1.f);
    Frames(20);
    EXPECT_FLOAT_EQ(overlay->_canvasGroup->alpha(), 1.f);
    // Taken while the background is alive. A Ref turns false once its object is destroyed, which a
    // raw pointer could not tell.
    engine::Ref<TarnelOverlayLoadingBackground> ref(oneOff);
    overlay->Hide(false);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());  // fading out
    Frames(20);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(ref);
    // With the one-off gone, the default is current and active again, so the next Show does not
    // depend on a destroyed object.
    EXPECT_EQ(overlay->_curBackground.Get(), def);
    EXPECT_TRUE(def->gameObject()->activeSelf());
}

TEST_F(SceneChangerTest, LoadingOverlayShowsOneLookAtATime) {
    auto* root = GameObject::Create<RectTransform>("Blocker");
    root->SetActive(false);
    auto* group = root->AddComponent<Orvik::ZunToggleGroup>();
    auto* lo = root->AddComponent<Tarnel::UILoadingOverlay>();
    std::vector<Orvik::ZunToggle*> looks;
    for (const char* name : {"Empty", "Icon", "Process"}) {
        auto* go = GameObject::Create<RectTransform>(name, root->transform());
        auto* t = go->AddComponent<Orvik::ZunToggle>();
        // Sharing one group is what makes the looks exclude each other.
        t->group = group;
        looks.push_back(t);
    }
    // The order follows the names in the loop above: Empty, Icon, Process.
    lo->_ztgEmpty = looks[0];
    lo->_ztgLoadingIcon = looks[1];
    lo->_ztgLoadingProcess = looks[2];
    root->SetActive(true);
    for (auto* t : looks) EXPECT_FALSE(t->Visible());  // hidden at creation
    lo->Show(Tarnel::UILoadingOverlay::Option::Empty);
    // Shown with no Hide in between: the second look has to turn the first one off, not appear
    // beside it.
    lo->Show(Tarnel::UILoadingOverlay::Option::LoadingIcon);
    EXPECT_EQ(lo->_opt, Tarnel::UILoadingOverlay::Option::LoadingIcon);
    EXPECT_FALSE(looks[0]->Visible());
    EXPECT_TRUE(looks[1]->Visible());
    EXPECT_FALSE(looks[2]->Visible());
    lo->Hide();
    for (auto* t : looks) EXPECT_FALSE(t->Visible());
}

}  // namespace
