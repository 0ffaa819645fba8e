// Template of the random skill or survivor popup.
#include "game/Scenes/RandomRewardTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectMask2D.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"
#include "game/DataAssets/IconSurvivorDatabase.h"
#include "game/ResourceManager.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UIRandomSkillSurvivorPopup.h"
#include "game/UI/DaySystemUI/UISkillIcon.h"
#include "game/UI/DaySystemUI/UISurvivorIcon.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

constexpr float kPanelW = 600;
constexpr float kPanelH = 1160;
constexpr float kCardY = -10;             // the result card's centre
constexpr float kWindowY = kCardY + 170;  // the roll window and the result icon, in the card's top part
constexpr float kWindow = 250;            // the roll window's side
constexpr float kIcon = 220;              // the result icon's side
constexpr float kTravel = kWindow / 2 + kIcon / 2;  // enter above the window, leave below it
constexpr float kTextW = UIRandomSkillSurvivorPopup::kResultSize.x - 36;

// A common-atlas picture, or null without the resource manager or the picture.
std::shared_ptr<engine::Sprite> CommonPicture(const std::string& name) {
    return ResourceManager::IsInstanceValid() ? ResourceManager::Instance()->GetCommonIcon(name) : nullptr;
}

// The square rarity frame as a nine-slice copy, so it keeps its rounded corners on the tall card.
std::shared_ptr<engine::Sprite> CardPicture(const std::shared_ptr<engine::Sprite>& square) {
    if (!square) return nullptr;
    const engine::Rect r = square->rect();
    const float side = std::min(r.width, r.height);
    const float border = side > 0 ? side * 0.22f : 0;
    return std::make_shared<engine::Sprite>(square->name(), square->texture(), r, square->pivot(),
                                            square->pixelsPerUnit(),
                                            engine::Vector4{border, border, border, border});
}

// An icon box at the roll window's place: a background and the picture over it.
struct IconParts {
    GameObject* box = nullptr;
    engine::Image* background = nullptr;
    engine::Image* picture = nullptr;
};
IconParts IconBox(GameObject* content, const std::string& name) {
    auto* rt = Box(content, name, 0, kWindowY, kIcon, kIcon);
    IconParts parts{rt->gameObject(), AddImage(rt, "slot_empty"), nullptr};
    parts.picture = AddColour(Box(rt->gameObject(), "Picture", 0, 0, kIcon - 36, kIcon - 36), {1, 1, 1, 1});
    parts.picture->SetPreserveAspect(true);
    rt->gameObject()->SetActive(false);
    return parts;
}

}  // namespace

GameObject* BuildRandomSkillSurvivorPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "RandomSkillSurvivor", kPanelW, kPanelH);
    // The roll grants on its own; only the close button ends the popup, once the roll has stopped.
    parts.controller->CloseByClickOutside = false;
    parts.controller->CloseByBackButton = false;
    auto* popup = parts.root->AddComponent<UIRandomSkillSurvivorPopup>();
    GameObject* content = parts.content;
    Label(content, "TxtTitle", 0, kPanelH / 2 - 90, kPanelW - 80, 90, "Random reward",
          {.size = 56, .colour = kInk, .bold = true, .outline = true});

    auto skillIcons = std::make_shared<IconSkillBuffDatabase>();
    skillIcons->LoadFrom("data/IconSkillBuffDatabase");
    auto survivorIcons = std::make_shared<IconSurvivorDatabase>();
    survivorIcons->LoadFrom("data/IconSurvivorDatabase");
    popup->_iconSkillBuffDatabase = skillIcons;
    popup->_iconSurvivorDatabase = survivorIcons;
    const auto common = CommonPicture("Common");
    const auto legendary = CommonPicture("Legendary");
    const auto mythical = CommonPicture("Mythical");

    // The result card: its rarity background grows from nothing when the result shows.
    auto* card = Box(content, "ResultPanel", 0, kCardY, UIRandomSkillSurvivorPopup::kResultSize.x,
                     UIRandomSkillSurvivorPopup::kResultSize.y);
    engine::Image* rarity = AddImage(card, "panel_light");
    rarity->SetType(engine::Image::Type::Sliced);
    popup->_transformBG = card;
    popup->_bgRarity = rarity;
    popup->_bgCommon = CardPicture(common);
    popup->_bgLegendary = CardPicture(legendary);
    popup->_bgMythical = CardPicture(mythical);

    // The roll window: the icons pass through it from top to bottom and the last one stops in it.
    auto* window = Box(content, "RollWindow", 0, kWindowY, kWindow, kWindow);
    window->gameObject()->AddComponent<engine::RectMask2D>();
    auto* holderRt = Stretch(window->gameObject(), "Roll");
    AddColour(holderRt, {0, 0, 0, 0.35f});  // the window's shade shows only while the icons roll
    GameObject* holder = holderRt->gameObject();
    auto* target = AddColour(Box(holder, "TargetIcon", 0, 0, kIcon - 36, kIcon - 36), {1, 1, 1, 1});
    target->SetPreserveAspect(true);
    holder->SetActive(false);
    popup->_parentTargetImage = holder;
    popup->_targetIcon = target;
    popup->_posStart = {0, kTravel, 0};
    popup->_posEnd = {0, -kTravel, 0};

    // The result icons over the window, each on its own rarity background.
    IconParts skill = IconBox(content, "SkillIcon");
    auto* skillIcon = skill.box->AddComponent<UISkillIcon>();
    skillIcon->_iconDatabase = skillIcons;
    skillIcon->_iconSkillBuff = skill.picture;
    skillIcon->_background = skill.background;
    skillIcon->_bgCommon = common;
    skillIcon->_bgLegendary = legendary;
    skillIcon->_bgMythical = mythical;
    popup->_skillIcon = skillIcon;

    IconParts survivor = IconBox(content, "SurvivorIcon");
    auto* survivorIcon = survivor.box->AddComponent<UISurvivorIcon>();
    survivorIcon->_iconDatabase = survivorIcons;
    survivorIcon->_iconSurvivor = survivor.picture;
    survivorIcon->_background = survivor.background;
    survivorIcon->_bgCommon = engine::Assets::LoadSprite("icons/survivor_rarity_Common");
    survivorIcon->_bgLegendary = engine::Assets::LoadSprite("icons/survivor_rarity_Rare");
    survivorIcon->_bgMythical = engine::Assets::LoadSprite("icons/survivor_rarity_Epic");
    popup->_survivorIcon = survivorIcon;

    popup->_tmpRewardName = Label(content, "TxtRewardName", 0, kCardY - 40, kTextW, 80, "",
                                  {.size = 44, .colour = kGold, .bold = true, .outline = true});
    popup->_tmpRewardDesc =
        Label(content, "TxtRewardDesc", 0, kCardY - 210, kTextW, 240, "",
              {.size = 32, .colour = kInk, .align = engine::TextAnchor::UpperCenter, .outline = true});

    engine::Ref<UIRandomSkillSurvivorPopup> ref(popup);
    MakeButton(content, "BtnClose", 0, -kPanelH / 2 + 100, 380, 130, "btn_green", "Close",
               [ref] {
                   if (auto* p = ref.Get()) p->OnCloseClick();
               },
               {.size = 44, .colour = kInk, .bold = true, .outline = true});
    return parts.root;
}

void RegisterRandomRewardTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("RandomSkillSurvivor", BuildRandomSkillSurvivorPopup);
}

}  // namespace Vantor
