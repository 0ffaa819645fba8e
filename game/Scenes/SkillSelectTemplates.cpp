// Template of the level-up skill choice popup.
#include "game/Scenes/SkillSelectTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"
#include "game/ResourceManager.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UISkillIcon.h"
#include "game/UI/DaySystemUI/UISkillSelectPopup.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

// Builds the popup as a tree of objects under the given parent and wires it by writing component
// fields directly; registration hands the builder to the popup database. The rarity pictures and
// the icon database are loaded once for each popup built, then passed to the three cards. Every
// card points back to the popup, and the popup lists the cards from top to bottom. A tap runs from
// a card's button to that card's OnSelectClick.
constexpr int kCards = 3;
constexpr float kCardW = 900;
constexpr float kCardH = 330;
constexpr float kCardStep = 370;
constexpr float kIcon = 230;

// A common-atlas picture, or null without the resource manager or the picture.
std::shared_ptr<engine::Sprite> CommonPicture(const std::string& name) {
    // The validity check comes first, so Instance() is not called while there is no manager.
    return ResourceManager::IsInstanceValid() ? ResourceManager::Instance()->GetCommonIcon(name) : nullptr;
}

// The member initialisers do the lookups, so constructing one fetches all three pictures; any of
// them may be null.
struct RarityPictures {
    std::shared_ptr<engine::Sprite> common = CommonPicture("Common");
    std::shared_ptr<engine::Sprite> legendary = CommonPicture("Legendary");
    std::shared_ptr<engine::Sprite> mythical = CommonPicture("Mythical");
};

UISkillSelectItem* BuildCard(GameObject* content, int index, UISkillSelectPopup* popup,
                             const std::shared_ptr<const IconSkillBuffDatabase>& icons,
                             const RarityPictures& bgs) {
    // Integer division makes the middle card the zero point: indices 0, 1 and 2 give 310, -60 and
    // -430, with 40 units free between cards. This centring needs an odd kCards; an even count
    // would sit half a step too high.
    const float y = kCardStep * static_cast<float>(kCards / 2 - index) - 60;
    auto* rt = Box(content, "Card" + std::to_string(index + 1), 0, y, kCardW, kCardH);
    GameObject* go = rt->gameObject();
    go->AddComponent<engine::CanvasGroup>();
    engine::Image* bg = AddImage(rt, "panel_light", true);
    auto* item = go->AddComponent<UISkillSelectItem>();
    item->_popup = popup;
    item->_bgRarity = bg;
    item->_bgCommon = bgs.common;
    item->_bgLegendary = bgs.legendary;
    item->_bgMythical = bgs.mythical;

    // The icon on its own rarity background, at the card's left.
    auto* iconBox = Box(go, "Icon", 40 + kIcon / 2 - kCardW / 2, 0, kIcon, kIcon);
    auto* iconBg = AddImage(iconBox, "slot_empty");
    auto* picture = Box(iconBox->gameObject(), "Picture", 0, 0, kIcon - 30, kIcon - 30);
    auto* iconImage = AddColour(picture, {1, 1, 1, 1});
    iconImage->SetPreserveAspect(true);
    auto* icon = iconBox->gameObject()->AddComponent<UISkillIcon>();
    icon->_iconDatabase = icons;
    icon->_iconSkillBuff = iconImage;
    icon->_background = iconBg;
    icon->_bgCommon = bgs.common;
    icon->_bgLegendary = bgs.legendary;
    icon->_bgMythical = bgs.mythical;
    item->_skillIcon = icon;

    // The text starts 30 units right of the icon: 40 + 230 + 30 - 450 = -150 from the card's
    // centre. The width left is 900 - 300 - 30 = 570, which keeps a margin of 30 at the right
    // edge.
    const float textX = 40 + kIcon + 30 - kCardW / 2;
    const float textW = kCardW - (textX + kCardW / 2) - 30;
    item->_tmpSkillName = Label(go, "TxtName", textX + textW / 2, 90, textW, 70, "",
                                {.size = 44,
                                 .colour = kGold,
                                 .align = engine::TextAnchor::MiddleLeft,
                                 .bold = true,
                                 .outline = true});
    item->_tmpSkillDesc = Label(go, "TxtDesc", textX + textW / 2, -40, textW, 180, "",
                                {.size = 32, .colour = kInk, .align = engine::TextAnchor::UpperLeft});

    auto* button = go->AddComponent<engine::Button>();
    // The click handler holds a Ref and tests it, so a click that comes after the card is gone
    // does nothing.
    engine::Ref<UISkillSelectItem> ref(item);
    button->onClick().Subscribe([ref] {
        if (auto* card = ref.Get()) card->OnSelectClick();
    });
    return item;
}

}  // namespace

GameObject* BuildSkillSelectPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "SkillSelect", 1000, 1420);
    // The battle waits for the choice: no closing around it.
    parts.controller->CloseByClickOutside = false;
    parts.controller->CloseByBackButton = false;
    auto* popup = parts.root->AddComponent<UISkillSelectPopup>();
    GameObject* content = parts.content;
    Label(content, "TxtTitle", 0, 610, 900, 90, "Choose a skill",
          {.size = 56, .colour = kInk, .bold = true, .outline = true});

    auto icons = std::make_shared<IconSkillBuffDatabase>();
    icons->LoadFrom("data/IconSkillBuffDatabase");
    // From here on the database is read-only, so it has to be loaded before this line.
    const std::shared_ptr<const IconSkillBuffDatabase> shared = icons;
    const RarityPictures bgs;
    // The list counts from 0 and the object names from 1: entry 0 is "Card1", the top card.
    for (int i = 0; i < kCards; ++i)
        popup->_lstUISkill.emplace_back(BuildCard(content, i, popup, shared, bgs));
    return parts.root;
}

void RegisterSkillSelectTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("SkillSelect", BuildSkillSelectPopup);
}

}  // namespace Vantor
