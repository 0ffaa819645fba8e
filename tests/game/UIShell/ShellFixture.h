// Fixture of the menu shell tests: player stores on a temporary save, a 1080 x 1920 canvas with an
// event system, a UI manager whose database holds stand-in tab popups, and a common atlas of named
// pictures.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "game/PlayerData/PlayerDataFixture.h"
#include "game/ResourceManager.h"
#include "game/Scenes/SceneBuild.h"

namespace shelltest {

// A stand-in popup that counts its shows and hides and keeps the argument of its last show.
class StandInPopup : public Orvik::UIPopup {
  public:
    // Counted per popup object, so a test takes the numbers before a step and compares the
    // difference afterwards.
    int showing = 0, hiding = 0;
    void OnShowing() override {
        Orvik::UIPopup::OnShowing();
        ++showing;
    }
    void OnHiding() override {
        Orvik::UIPopup::OnHiding();
        ++hiding;
    }
};

// Builds the scene that the shell templates are placed into: canvas, event system, world root,
// popup manager and common atlas. Derived fixtures call this SetUp first and then add their own
// widgets under canvas or world.
class ShellTest : public playerdatatest::PlayerDataTest {
  protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        // The canvas centre is screen point (540, 960), so a widget built at offset (0, 0) is
        // tapped there.
        engine::RectTransform::Of(canvas->transform())->SetSizeDelta({1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        world = engine::GameObject::Create("World");

        auto* popupLayer = Vantor::Build::Stretch(canvas, "Popups")->gameObject();
        auto* uiGo = engine::GameObject::Create("UIManager");
        auto* pmGo = engine::GameObject::Create("PopupManager", uiGo->transform());
        popups = pmGo->AddComponent<Orvik::UIPopupManager>();
        // The container and the database are filled in before the UIManager component is added
        // below, so it starts with a popup manager that is ready for use.
        popups->popupsContainer = popupLayer->transform();
        auto db = std::make_shared<Orvik::UIPopupDatabase>();
        // The builders capture the bare pointer; that is sound because string literals outlive the
        // loop and the fixture.
        for (const char* name : {"Adventure", "Equipment", "Talent", "EquipmentItemInfo"})
            db->database.push_back({name, [name](engine::Transform* parent) {
                                        auto parts = Vantor::Build::PopupFrame(parent, name, 1080, 1920, "");
                                        parts.root->AddComponent<StandInPopup>();
                                        return parts.root;
                                    }});
        popups->database = db;
        uiGo->AddComponent<Orvik::UIManager>();

        auto* rmGo = engine::GameObject::Create("ResourceManager");
        resources = rmGo->AddComponent<Vantor::ResourceManager>();
        auto atlas = std::make_shared<engine::SpriteAtlas>("common");
        // Sprites with a name and no texture. Tests compare names, so a picture that a widget
        // looks up must be listed here.
        for (const char* n :
             {"Gold", "Gem", "EnhanceMat", "Energy", "EquipRan", "helmet_1", "Common", "Epic", "Helmet"})
            atlas->Add(std::make_shared<engine::Sprite>(n, nullptr));
        resources->_sprAtlasCommon.Atlas = atlas;
        // Lays out the canvas now, so positions are valid before the first pointer event.
        engine::Canvas::ForceUpdateCanvases();
        log_.clear();
    }

    StandInPopup* Popup(const std::string& name) const {
        return dynamic_cast<StandInPopup*>(popups->GetPopup(name));
    }
    bool Shown(const std::string& name) const {
        auto* p = popups->GetPopup(name);
        // A popup in any state other than Shown or Hidden fails both this check and
        // HiddenOrAbsent, so tests let the animations finish before asking.
        return p && p->VisibilityState == Orvik::VisibilityState::Shown;
    }
    bool HiddenOrAbsent(const std::string& name) const {
        auto* p = popups->GetPopup(name);
        return !p || p->VisibilityState == Orvik::VisibilityState::Hidden;
    }
    // Seconds of simulated time (60 frames a second).
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    // A press and release at a screen point (pixels, bottom-left origin).
    void Pointer(engine::PointerPhase phase, engine::Vector2 at) {
        // One call sends a single phase, so a tap takes two calls at the same point, Down and then
        // Up.
        engine::PointerEvent e;
        e.phase = phase;
        e.position = at;
        e.pressed = phase == engine::PointerPhase::Down;
        events->ProcessPointerEvent(e);
    }

    // Filled in SetUp and owned by the scene, not by the fixture.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* world = nullptr;
    engine::EventSystem* events = nullptr;
    Orvik::UIPopupManager* popups = nullptr;
    Vantor::ResourceManager* resources = nullptr;
};

}  // namespace shelltest
