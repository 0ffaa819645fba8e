// Template of the lucky wheel popup.
#include "game/Scenes/LuckyWheelTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "game/DataAssets/IconStatRewardDatabase.h"
#include "game/DataAssets/LuckySpriteDatabase.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/DaySystemUI/UILuckyWheelPopup.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

constexpr float kPanelW = 980;
constexpr float kPanelH = 1560;
constexpr float kWheelY = 170;  // the wheel's centre in the panel
constexpr float kRim = 900;     // the still rim with its bulbs
constexpr float kDisk = 800;    // the turning disk
constexpr float kHub = 190;
constexpr float kSlotRadius = 265;  // slot labels' centres from the disk's centre
constexpr float kSlotW = 220;
constexpr float kSlotH = 210;
constexpr float kPrizeY = -490;
constexpr engine::Color kGain{1.00f, 0.96f, 0.84f, 1};
constexpr engine::Color kLoss{1.00f, 0.62f, 0.54f, 1};
constexpr TextOutlineStyle kDarkOutline{true, {0.10f, 0.06f, 0.04f, 1}, 3};

std::shared_ptr<engine::Sprite> WheelPicture(const std::string& name) {
    return engine::Assets::LoadSprite("wheel/" + name);
}

engine::Image* Picture(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                       const std::string& sprite) {
    auto* image = AddColour(Box(parent, name, x, y, w, h), {1, 1, 1, 1});
    image->SetSprite(WheelPicture(sprite));
    return image;
}

void StatStyle(UIEventStat* stat, const std::shared_ptr<const IconStatRewardDatabase>& icons) {
    stat->_colorPositive = kGain;
    stat->_colorNegative = kLoss;
    stat->_outlinePositive = kDarkOutline;
    stat->_outlineNegative = kDarkOutline;
    stat->_iconDatabase = icons;
}

// One slot label, upright: the change's icon over its text. The popup places it over its slot.
UIEventStat* SlotLabel(GameObject* layer, int slot,
                       const std::shared_ptr<const IconStatRewardDatabase>& icons) {
    auto* rt = Box(layer, "Slot" + std::to_string(slot), 0, 0, kSlotW, kSlotH);
    auto* stat = rt->gameObject()->AddComponent<UIEventStat>();
    auto* icon = AddColour(Box(rt->gameObject(), "Icon", 0, 40, 112, 112), {1, 1, 1, 1});
    icon->SetPreserveAspect(true);
    stat->_iconStat = icon;
    stat->_tmpNum = Label(rt->gameObject(), "Num", 0, -56, kSlotW, 84, "", {.size = 30, .bold = true});
    StatStyle(stat, icons);
    return stat;
}

}  // namespace

GameObject* BuildLuckyWheelPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "LuckyWheel", kPanelW, kPanelH);
    // The prize is applied by the spin itself; only the close button ends the popup, once it has shown.
    parts.controller->CloseByClickOutside = false;
    parts.controller->CloseByBackButton = false;
    auto* popup = parts.root->AddComponent<UILuckyWheelPopup>();
    GameObject* content = parts.content;
    engine::Ref<UILuckyWheelPopup> ref(popup);

    Label(content, "TxtTitle", 0, kPanelH / 2 - 90, kPanelW - 220, 100, "Wheel of Fortune",
          {.size = 60, .colour = kGold, .bold = true, .outline = true});
    CloseButton(content, [ref] {
        if (auto* p = ref.Get()) p->OnCloseClick();
    });

    auto icons = std::make_shared<IconStatRewardDatabase>();
    icons->LoadFrom("data/IconStatRewardDatabase");

    // The wheel: the still rim, the turning disk, the slot labels that follow it, then the hub and the
    // pointer over them.
    auto* wheel = Box(content, "Wheel", 0, kWheelY, kRim, kRim);
    GameObject* wheelGo = wheel->gameObject();
    Picture(wheelGo, "Rim", 0, 0, kRim, kRim, "wheel_rim");
    auto* disk = Box(wheelGo, "Disk", 0, 0, kDisk, kDisk);
    AddColour(disk, {1, 1, 1, 1})->SetSprite(WheelPicture("wheel_disk"));
    popup->_diskReward = disk;
    GameObject* slots = Box(wheelGo, "Slots", 0, 0, kDisk, kDisk)->gameObject();
    for (int i = 0; i < UILuckyWheelPopup::kSlotCount; ++i)
        popup->_lstItemReward.push_back(SlotLabel(slots, i, icons));
    popup->_slotRadius = kSlotRadius;
    popup->PlaceSlotLabels();
    Picture(wheelGo, "Hub", 0, 0, kHub, kHub, "wheel_hub");
    Picture(wheelGo, "Pointer", 0, kDisk / 2 + 14, 120, 154, "wheel_pointer");

    // Under the spin button and the prize: what shows while the wheel turns.
    Label(content, "TxtGoodLuck", 0, kPrizeY, 700, 120, "Good luck!",
          {.size = 64, .colour = kInkDim, .bold = true, .outline = true});
    auto* spin = MakeButton(content, "BtnSpin", 0, kPrizeY, 460, 160, "btn_orange", "SPIN",
                            [ref] {
                                if (auto* p = ref.Get()) p->OnSpinClick();
                            },
                            {.size = 64, .colour = kInk, .bold = true, .outline = true});
    popup->_btnStart = spin->gameObject();

    // The prize: its luck's title over the change won (or lost).
    auto* prize = Box(content, "RewardPanel", 0, kPrizeY, 860, 380);
    AddImage(prize, "panel_light");
    GameObject* prizeGo = prize->gameObject();
    auto* title = AddColour(Box(prizeGo, "ImgTitle", 0, 92, 600, 160), {1, 1, 1, 1});
    title->SetPreserveAspect(true);
    popup->_imgTitle = title;
    auto* chip = Box(prizeGo, "Prize", 0, -80, 620, 140);
    AddImage(chip, "pill")->SetColor({0.12f, 0.09f, 0.07f, 0.85f});
    auto* got = chip->gameObject()->AddComponent<UIEventStat>();
    auto* gotIcon = AddColour(Box(chip->gameObject(), "Icon", 16, 0, 120, 120, {0, 0.5f}), {1, 1, 1, 1});
    gotIcon->SetPreserveAspect(true);
    got->_iconStat = gotIcon;
    got->_tmpNum = Label(chip->gameObject(), "Num", 150, 0, 450, 130, "",
                         {.size = 54, .align = engine::TextAnchor::MiddleLeft, .bold = true}, {0, 0.5f});
    StatStyle(got, icons);
    popup->_rewardGet = got;
    prizeGo->SetActive(false);
    popup->_rewardPanel = prizeGo;

    auto titles = std::make_shared<LuckySpriteDatabase>();
    titles->LoadFrom("data/LuckySpriteDatabase");
    popup->_spriteTitleDatabase = titles;
    return parts.root;
}

void RegisterLuckyWheelTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("LuckyWheel", BuildLuckyWheelPopup);
}

}  // namespace Vantor
