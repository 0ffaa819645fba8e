// Template of the battle settings popup.
#include "game/Scenes/BattleSettingTemplates.h"

#include <string>

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Battle/UIBattleSettingPopup.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

// Builds the "BattleSetting" popup in code and registers its builder under that name, which has to
// happen before the popup can be created from the database. The panel holds a header, a sound row
// and a quit button, and forwards its clicks to UIBattleSettingPopup. The sound switch is one
// button with two stacked looks in a toggle group; the popup gets both through _stgSoundOn and
// _stgSoundOff.
constexpr float kPanelW = 820;
constexpr float kPanelH = 720;
// Row offsets grow upwards, so the sound row lies above the home row.
constexpr float kSoundY = 50;
constexpr float kHomeY = -190;

const LabelStyle kButtonText{.size = 44, .colour = kInk, .bold = true, .outline = true};

engine::Image* Icon(GameObject* parent, const std::string& name, float x, float y, float size,
                    const std::string& sprite) {
    // The box is square; keeping the aspect stops a picture of another shape from being stretched
    // to fill it.
    auto* img = AddImage(Box(parent, name, x, y, size, size), sprite);
    img->SetPreserveAspect(true);
    return img;
}

// One look of the sound switch: its background, icon and word, a member of `group`.
Orvik::ZunToggle* SoundLook(GameObject* button, Orvik::ZunToggleGroup* group, const std::string& name,
                            const std::string& plate, const std::string& icon, const std::string& word) {
    // Each look fills the whole button, so the two lie on top of each other and only one should be
    // active at a time.
    auto* rt = Stretch(button, name);
    AddImage(rt, plate);
    GameObject* go = rt->gameObject();
    Icon(go, "Icon", -70, 0, 96, icon);
    Label(go, "Text", 60, 0, 140, 100, word, kButtonText);
    // The toggle takes its group before its creation step runs.
    go->SetActive(false);
    // Added while the object is inactive, so the group can be set first. The look is returned
    // still inactive, and the caller must activate the one to show.
    auto* toggle = go->AddComponent<Orvik::ZunToggle>();
    toggle->group = group;
    return toggle;
}

}  // namespace

GameObject* BuildBattleSettingPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "BattleSetting", kPanelW, kPanelH);
    auto* popup = parts.root->AddComponent<UIBattleSettingPopup>();
    // The click handlers capture this reference instead of the raw pointer, so a click arriving
    // after the popup is destroyed does nothing.
    engine::Ref<UIBattleSettingPopup> ref(popup);
    GameObject* content = parts.content;
    // Anchored to the top centre: 20 below the panel's top edge and 820 - 60 = 760 wide, leaving
    // 30 on each side.
    AddImage(Box(content, "Header", 0, -20, kPanelW - 60, 110, {0.5f, 1}), "panel_header");
    Label(content, "TxtTitle", 0, -20, kPanelW - 200, 110, "Settings",
          {.size = 60, .bold = true, .outline = true}, {0.5f, 1});
    CloseButton(content, [ref] {
        if (auto* p = ref.Get()) p->OnCloseClick();
    });

    Label(
        content, "TxtSound", -190, kSoundY, 300, 100, "Sound",
        {.size = 48, .colour = kInk, .align = engine::TextAnchor::MiddleLeft, .bold = true, .outline = true});
    auto* soundRt = Box(content, "BtnSound", 170, kSoundY, 320, 130);
    AddColour(soundRt, {0, 0, 0, 0}, true);  // the looks draw the button; this takes the taps
    GameObject* sound = soundRt->gameObject();
    // Created before the looks, because SoundLook hands it to each toggle.
    auto* group = sound->AddComponent<Orvik::ZunToggleGroup>();
    popup->_stgSoundOn = SoundLook(sound, group, "SoundOn", "btn_green", "icon_sound_on", "On");
    popup->_stgSoundOff = SoundLook(sound, group, "SoundOff", "btn_gray", "icon_sound_off", "Off");
    // Only the "On" look is activated, and the group's current member is set to match; changing
    // one without the other would make the group disagree with what is visible.
    popup->_stgSoundOn->gameObject()->SetActive(true);
    group->current = popup->_stgSoundOn;
    sound->AddComponent<engine::Button>()->onClick().Subscribe([ref] {
        if (auto* p = ref.Get()) p->OnBtnSoundClick();
    });

    // Halfway between the rows: (50 - 190) / 2 = -70. Moving either row moves the line with it.
    AddImage(Box(content, "Divider", 0, (kSoundY + kHomeY) / 2, kPanelW - 140, 4), "bar_bg");
    // The built-in caption is left empty because the icon and text are placed by hand: the icon
    // spans -220 to -120 and the text -120 to 220, so they meet without overlapping.
    auto* home = MakeButton(content, "BtnHome", 0, kHomeY, 560, 140, "btn_orange", "", [ref] {
        if (auto* p = ref.Get()) p->OnBtnHomeClick();
    });
    Icon(home->gameObject(), "Icon", -170, 4, 100, "icon_home");
    Label(home->gameObject(), "Text", 50, 0, 340, 120, "Quit battle", kButtonText);
    return parts.root;
}

void RegisterBattleSettingTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("BattleSetting", BuildBattleSettingPopup);
}

}  // namespace Vantor
