// The UI harness of menu popup tests: a 1080 x 1920 canvas with a popup layer, a popup manager over
// the given database rows, the UI manager, and optionally the toast alerts with a bare template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace testsupport {

// Plain pointers into the scene that BuildMenuUI creates. The struct owns none of these objects,
// so it must not be used after the engine has been reset.
struct MenuUI {
    engine::GameObject* canvas = nullptr;
    Orvik::UIPopupManager* popups = nullptr;
    Orvik::UIAlertEffectManager* alerts = nullptr;  // null unless asked for
};

// Rows by template name, as the scene's database names them (the templates must be registered).
inline std::vector<Orvik::UIPopupLink> RegisteredRows(const std::vector<std::string>& names) {
    // Rows keep the order of the names, and a repeated name gives a repeated row. Templates are
    // looked up now, so one registered later is not picked up.
    std::vector<Orvik::UIPopupLink> rows;
    for (const auto& name : names) rows.push_back({name, Orvik::UIPopupDatabase::FindTemplate(name)});
    return rows;
}

// Builds the canvas first, then the managers that refer to it. The rows are taken by value and
// moved into the database.
inline MenuUI BuildMenuUI(std::vector<Orvik::UIPopupLink> rows, bool withAlerts) {
    MenuUI ui;
    ui.canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    ui.canvas->AddComponent<engine::Canvas>();
    ui.canvas->AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform::Of(ui.canvas->transform())->SetSizeDelta({1080, 1920});
    auto* container = engine::GameObject::Create<engine::RectTransform>("Popups", ui.canvas->transform());
    auto* rt = engine::RectTransform::Of(container->transform());
    // Anchors at opposite corners with no extra size make the popup layer fill the canvas, 1080 x
    // 1920, and follow it if it is resized.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});

    auto* uiGo = engine::GameObject::Create("UIManager");
    auto* pmGo = engine::GameObject::Create("PopupManager", uiGo->transform());
    ui.popups = pmGo->AddComponent<Orvik::UIPopupManager>();
    ui.popups->popupsContainer = container->transform();
    auto db = std::make_shared<Orvik::UIPopupDatabase>();
    db->database = std::move(rows);
    ui.popups->database = db;
    // UIManager comes after the popup manager has its container and database, because AddComponent
    // runs its Awake at once and the child is then complete.
    auto* manager = uiGo->AddComponent<Orvik::UIManager>();
    // Without alerts the canvas and popups are ready and ui.alerts stays null, so callers must not
    // use it.
    if (!withAlerts) return ui;

    auto* alertGo = engine::GameObject::Create("Alerts", uiGo->transform());
    ui.alerts = alertGo->AddComponent<Orvik::UIAlertEffectManager>();
    auto* alertContainer =
        engine::GameObject::Create<engine::RectTransform>("AlertContainer", ui.canvas->transform());
    ui.alerts->alertContainer = alertContainer->transform();
    auto* prefab = engine::GameObject::Create<engine::RectTransform>("AlertPrefab", ui.canvas->transform());
    auto* item = prefab->AddComponent<Orvik::UIAlertItemWithEffect>();
    item->AlertBackground = prefab->AddComponent<engine::Image>();
    auto* label = engine::GameObject::Create<engine::RectTransform>("Label", prefab->transform());
    item->AlertMessage = label->AddComponent<engine::Text>();
    // The template is an ordinary child of the canvas, so it is switched off to keep it from
    // showing as an alert itself; its label goes with it.
    prefab->SetActive(false);
    ui.alerts->alertPrefab = item;
    // The alert manager is linked by hand, since UIManager was added before it existed.
    manager->_alertEffectManager = ui.alerts;
    return ui;
}

}  // namespace testsupport
