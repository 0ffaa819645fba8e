// Template of the Adventure tab popup.
#include "game/Scenes/AdventureTemplates.h"

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "game/Notification/NotiMilestoneReward.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Main/UIAdventurePopup.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

// Tab popups fade in briefly, keep no backdrop and close only through the tab bar.
void SetTabPopupController(Orvik::UIPopupController* c) {
    c->ShowOverlay = false;
    c->CloseByClickOutside = false;
    c->CloseByBackButton = false;
    auto& show = c->ShowBehavior.Animation;
    show.Scale.Enabled = false;
    show.Fade.Enabled = true;
    show.Fade.From = 0;
    show.Fade.To = 1;
    show.Fade.Duration = 0.15f;
}

}  // namespace

GameObject* BuildAdventurePopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "Adventure", 1080, 1920, "");
    SetTabPopupController(parts.controller);
    auto* popup = parts.root->AddComponent<UIAdventurePopup>();
    engine::Ref<UIAdventurePopup> ref(popup);
    GameObject* content = parts.content;

    // Top: the chapter and the best day; the middle stays free for the scene's chapter banner.
    auto* header = Box(content, "Header", 0, 690, 960, 190);
    AddImage(header, "panel_header");
    popup->_txtChapter = Label(header->gameObject(), "TxtChapter", 0, 30, 900, 90, "Chapter 1",
                               {.size = 62, .colour = kGold, .bold = true, .outline = true});
    popup->_txtDay = Label(header->gameObject(), "TxtDay", 0, -50, 900, 60, "", {.size = 38, .colour = kInk});

    // Milestone button with its next day and badge, above the start button on the right.
    auto* milestone = MakeButton(content, "BtnMilestoneReward", 330, -330, 340, 140, "btn_blue", "", [ref] {
        if (auto* p = ref.Get()) p->OnBtnMilestoneRewardClick();
    });
    GameObject* ms = milestone->gameObject();
    AddImage(Box(ms, "Icon", -110, 0, 100, 100), "milestone_node_active");
    Label(ms, "Caption", 45, 28, 200, 50, "Milestone", {.size = 30, .colour = kInk, .bold = true});
    popup->_txtMilestoneDay =
        Label(ms, "TxtMilestoneDay", 50, -26, 220, 50, "", {.size = 36, .colour = kGold});
    // Centred on the button's top-right corner, off the caption.
    auto* badge = Box(ms, "Badge", 20, 20, 40, 40, {1, 1});
    AddImage(badge, "badge");
    auto* noti = ms->AddComponent<NotiMilestoneReward>();
    noti->_objIcon = badge->gameObject();

    // The big start button with its cost in energy.
    auto* start = MakeButton(content, "BtnStart", 0, -560, 640, 200, "btn_orange", "", [ref] {
        if (auto* p = ref.Get()) p->OnBtnStartClick();
    });
    GameObject* st = start->gameObject();
    Label(st, "Caption", 0, 30, 600, 90, "START",
          {.size = 64, .colour = kInk, .bold = true, .outline = true});
    auto* cost = Box(st, "Cost", 0, -50, 240, 60);
    AddImage(Box(cost->gameObject(), "Energy", -50, 0, 56, 56), "energy_bolt");
    popup->_txtCost =
        Label(cost->gameObject(), "TxtCost", 30, 0, 100, 60, "5",
              {.size = 40, .colour = kInk, .align = engine::TextAnchor::MiddleLeft, .bold = true});
    return parts.root;
}

void RegisterAdventureTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("Adventure", BuildAdventurePopup);
}

}  // namespace Vantor
