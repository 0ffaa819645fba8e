// Templates of the equipment screens and the shared equipment cell and type filter builders.
#include "game/Scenes/EquipmentTemplates.h"

#include <array>
#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Notification/NotiEquipment.h"
#include "game/ResourceManager.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Equipment/UIEquipmentFilterItem.h"
#include "game/UI/Equipment/UIEquipmentFilterPanel.h"
#include "game/UI/Equipment/UIEquipmentInfoPerk.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentListPanel.h"
#include "game/UI/Equipment/UIEquipmentListPanelItem.h"
#include "game/UI/Equipment/UIEquipmentListPanelRow.h"
#include "game/UI/Equipment/UIEquipmentPopup.h"
#include "game/UI/Equipment/UIEquipmentRarity.h"
#include "game/UI/Equipment/UIEquipmentRarityTag.h"
#include "game/UI/Equipment/UIEquipmentSlot.h"
#include "game/UI/Equipment/UIEquipmentType.h"
#include "game/UI/Equipment/UIHeroStatPopup.h"
#include "game/UI/UITextCost.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

using engine::GameObject;
using engine::RectTransform;
using namespace Build;

namespace {

// Layout of the Equipment popup (canvas units, centre origin).
constexpr float kSlotSize = 180;
// Slot columns are centred at x = -380 and 380. With half a slot, 90, they reach 470 of the 540
// units on either side of the 1080-wide popup.
constexpr float kSlotX = 380;
// The rows are 210 apart, which leaves 30 between slots of 180. The lowest slot ends at 200 - 90 =
// 110, just above the button strip, whose top edge is at 60 + 48 = 108, so moving either one needs
// a look at the other.
constexpr std::array<float, 3> kSlotRows{620, 410, 200};
constexpr float kListWidth = 1000;
constexpr float kListTop = -60;
// The lower edge of a 1920-unit screen is at -960, and the tab bar takes 220 of it, so the list
// ends where the bar begins: -960 + 220 = -740.
constexpr float kListBottom = -740;
// Four cells at a pitch of 250 fill the list width of 1000 exactly, with 50 between cells of 200
// and 25 at either end. Changing the count, the pitch or the width alone breaks that fit.
constexpr int kCellsPerRow = 4;
constexpr float kCellSize = 200;
constexpr float kCellPitch = 250;
constexpr float kRowHeight = 230;
// The tutorial positions in the header are plain numbers, so these checks stop the build when the
// grid moves without them. The first cell's centre is at -250 * 3 / 2 = -375 across and -60 - 115
// = -175 down.
static_assert(kTutorialFirstItemPos.x == -kCellPitch * (kCellsPerRow - 1) / 2);
static_assert(kTutorialFirstItemPos.y == kListTop - kRowHeight / 2);

// Layout of the item-info popup.
constexpr float kInfoWidth = 960;
// Fits between the currency row (170 units) and the tab bar (220 units) of the 1920-unit screen.
constexpr float kInfoHeight = 1470;
constexpr float kButtonsY = -480;
constexpr float kActionX = -220;
// The equip button sits at (kActionX, 0) inside a container centred at (0, kButtonsY), so its
// centre in the popup is (-220, -480). Moving the container sideways would make the header's
// position wrong without failing this check.
static_assert(kTutorialEquipButtonPos.x == kActionX && kTutorialEquipButtonPos.y == kButtonsY);

const LabelStyle kTitle{60, kInk, engine::TextAnchor::MiddleCenter, true, true};
const LabelStyle kBody{38, kInk};
const LabelStyle kBodyLeft{38, kInk, engine::TextAnchor::MiddleLeft};
const LabelStyle kBodyRight{38, kInk, engine::TextAnchor::MiddleRight, true};
const LabelStyle kSmall{30, kInkDim};
const LabelStyle kButton{38, kInk, engine::TextAnchor::MiddleCenter, true, true};

// A button whose click survives cloning: the framework button's action finds T on the clicked object
// (the clone), where an engine button's subscribers stay with the original.
template <class T>
Orvik::UIButton* AddCloneSafeClick(GameObject* go, void (T::*handler)()) {
    auto* b = go->AddComponent<Orvik::UIButton>();
    b->OnClick.Enabled = true;
    // The lambda keeps only the member pointer, no object, so it suits the original and its copies
    // alike.
    b->OnClick.OnTrigger.SetAction([handler](GameObject* source) {
        if (!source) return;
        // T is looked up on the clicked object itself, not on its parents or children, so it has
        // to sit on the same object as the button. Without it the click does nothing.
        if (auto* target = source->GetComponent<T>()) (target->*handler)();
    });
    return b;
}

// Runs f on a live popup component (the handlers outlive nothing: the Ref reads null once destroyed).
template <class T>
std::function<void()> Bind(T* target, void (T::*handler)()) {
    // The target is fixed when the handler is made, so a copied button would still act on the
    // original target. Use this for widgets that are built once, and AddCloneSafeClick for those
    // inside row templates.
    return [ref = engine::Ref<T>(target), handler] {
        if (T* t = ref.Get()) (t->*handler)();
    };
}

// Tab popups fade in briefly, keep no backdrop and close only through the tab bar.
void SetTabPopupController(Orvik::UIPopupController* c) {
    c->ShowOverlay = false;
    c->CloseByClickOutside = false;
    c->CloseByBackButton = false;
    // This has to be a reference: with a plain auto the settings below would go to a copy and the
    // controller would keep its old animation.
    auto& show = c->ShowBehavior.Animation;
    show.Scale.Enabled = false;
    show.Fade.Enabled = true;
    show.Fade.From = 0;
    show.Fade.To = 1;
    show.Fade.Duration = 0.15f;
}

// Adds an untappable image showing a common icon, keeping the sprite's proportions. When the
// resource manager does not exist or has no icon of that name, the image is still returned, only
// without a sprite, so callers can go on to tint or place it.
engine::Image* AddCommonImage(RectTransform* rt, const std::string& name) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetRaycastTarget(false);
    img->SetPreserveAspect(true);
    if (ResourceManager::IsInstanceValid())
        if (auto sprite = ResourceManager::Instance()->GetCommonIcon(name)) img->SetSprite(std::move(sprite));
    return img;
}

// A ZunToggle on go, in group.
Orvik::ZunToggle* AddToggle(GameObject* go, Orvik::ZunToggleGroup* group) {
    // The group is set only after the component is added, so on an active object the toggle would
    // wake without it. Callers keep a parent inactive until the toggles are in place.
    auto* t = go->AddComponent<Orvik::ZunToggle>();
    t->group = group;
    return t;
}

}  // namespace

// ---- shared widgets ----

UIEquipmentItem* BuildEquipmentItemCell(GameObject* parent, const std::string& name, float x, float y,
                                        float size, bool showEquipped, bool showNoti) {
    auto* root = Box(parent, name, x, y, size, size)->gameObject();
    root->SetActive(false);  // fields are set before the components wake
    auto* cell = root->AddComponent<UIEquipmentItem>();
    cell->_showEquipped = showEquipped;
    cell->_showNoti = showNoti;

    auto* frame = Stretch(root, "Rarity");
    auto* frameImg = frame->gameObject()->AddComponent<engine::Image>();
    frameImg->SetRaycastTarget(true);  // the caller's button on the cell takes taps through it
    auto* rarity = frame->gameObject()->AddComponent<UIEquipmentRarity>();
    rarity->_imgBg = frameImg;
    cell->_uiRarity = rarity;

    // Sizes and offsets here are fractions of the cell, so one builder serves every size. In a
    // cell of 200 the icon is 156 square and sits 8 above the centre, which leaves more room for
    // the level label at the bottom.
    auto* icon = Box(root, "Icon", 0, size * 0.04f, size * 0.78f, size * 0.78f);
    auto* iconImg = icon->gameObject()->AddComponent<engine::Image>();
    iconImg->SetPreserveAspect(true);
    iconImg->SetRaycastTarget(false);
    cell->_icon = iconImg;

    const float typeSize = size * 0.3f;
    // Placed from the top left corner: in a cell of 200 the type icon is 60 square, 10 in from the
    // left and 10 down.
    auto* type = Box(root, "Type", size * 0.05f, -size * 0.05f, typeSize, typeSize, {0, 1});
    auto* typeImg = type->gameObject()->AddComponent<engine::Image>();
    typeImg->SetPreserveAspect(true);
    typeImg->SetRaycastTarget(false);
    auto* typeComp = type->gameObject()->AddComponent<UIEquipmentType>();
    typeComp->_img = typeImg;
    cell->_uiType = typeComp;

    // The cast drops the fraction, so a slot of 180 gets a font size of 28, from 28.8.
    LabelStyle levelStyle{static_cast<int>(size * 0.16f), kInk, engine::TextAnchor::MiddleCenter, true, true};
    cell->_txtLevel =
        Label(root, "Level", 0, size * 0.03f, size, size * 0.24f, "Lv.1", levelStyle, {0.5f, 0});

    const float markSize = size * 0.26f;
    // The negative offsets pull the mark inside the top right corner, by 8 units each way in a
    // cell of 200. It starts hidden.
    auto* equipped = Box(root, "Equipped", -size * 0.04f, -size * 0.04f, markSize, markSize, {1, 1});
    AddImage(equipped, "equipped");
    equipped->gameObject()->SetActive(false);
    cell->_objEquipped = equipped->gameObject();

    const float badgeSize = size * 0.2f;
    // The positive offsets push the badge slightly past the same corner, by 4 units each way in a
    // cell of 200.
    auto* noti = Box(root, "Noti", size * 0.02f, size * 0.02f, badgeSize, badgeSize, {1, 1});
    auto* badgeIcon = Stretch(noti->gameObject(), "Icon");
    AddImage(badgeIcon, "badge");
    badgeIcon->gameObject()->SetActive(false);
    // The component sits on the badge's parent object and the icon is a child, so the icon can be
    // hidden while the component's own object stays active. With showNoti false the whole object
    // is switched off instead.
    auto* badge = noti->gameObject()->AddComponent<NotiEquipment>();
    badge->_objIcon = badgeIcon->gameObject();
    noti->gameObject()->SetActive(showNoti);
    cell->_noti = badge;

    // Comes last, once the fields above are filled. Under an inactive parent the components wait
    // further, until that parent is switched on.
    root->SetActive(true);
    return cell;
}

UIEquipmentFilterPanel* BuildEquipmentFilterPanel(GameObject* parent, float x, float y) {
    auto* rt = Box(parent, "FilterPanel", x, y, 440, 120);
    auto* root = rt->gameObject();
    root->SetActive(false);  // the panel's Awake makes its rows once everything is wired
    auto* panel = root->AddComponent<UIEquipmentFilterPanel>();

    // The current choice: a button that opens the bubble.
    auto* current = MakeButton(root, "BtnCurrent", 0, 0, 440, 120, "btn_blue", "",
                               Bind(panel, &UIEquipmentFilterPanel::Show));
    // The group holds two looks that fill the same button, the word "All" and a type icon, so that
    // one replaces the other instead of both being drawn on top of each other.
    auto* group = current->gameObject()->AddComponent<Orvik::ZunToggleGroup>();
    auto* all = Stretch(current->gameObject(), "All");
    Caption(all->gameObject(), "All", kButton);
    auto* iconLook = Stretch(current->gameObject(), "Icon");
    auto* iconRt = Box(iconLook->gameObject(), "TypeIcon", 0, 0, 96, 96);
    auto* iconImg = iconRt->gameObject()->AddComponent<engine::Image>();
    iconImg->SetPreserveAspect(true);
    iconImg->SetRaycastTarget(false);
    panel->_ztgCurAll = AddToggle(all->gameObject(), group);
    panel->_ztgCurIcon = AddToggle(iconLook->gameObject(), group);
    panel->_imgIcon = iconImg;

    // The bubble below the button: "All" and one button per type.
    constexpr float kBtn = 96, kGap = 8;
    // Seven buttons with six gaps and a margin of 16 at either end: 672 + 48 + 32 = 752. That is
    // wider than the 440 button, so the bubble reaches 156 past it on both sides.
    constexpr float kBubbleW = 7 * kBtn + 6 * kGap + 32;
    // The bubble is 128 high and centred at -130, so its top edge is at -66, 6 below the button's
    // lower edge at -60.
    auto* bubble = Box(root, "Bubble", 0, -130, kBubbleW, kBtn + 32);
    AddImage(bubble, "panel", true);
    panel->_transBubble = bubble->gameObject();
    MakeButton(bubble->gameObject(), "BtnAll", 16, 0, kBtn, kBtn, "btn_gray", "All",
               Bind(panel, &UIEquipmentFilterPanel::OnBtnAllClick),
               {28, kInk, engine::TextAnchor::MiddleCenter, true}, {0, 0.5f});
    // Starts after the margin, the "All" button and one gap, at 16 + 96 + 8 = 120, and is 616
    // wide, room for six type buttons. A seventh type would run out of the bubble unless both
    // widths grow.
    auto* types =
        Box(bubble->gameObject(), "Types", 16 + kBtn + kGap, 0, 6 * kBtn + 5 * kGap, kBtn, {0, 0.5f});
    auto* layout = types->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(kGap);
    // The layout only positions the rows. With size control and expansion off, each keeps its own
    // 96 x 96.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    auto* row = Box(types->gameObject(), "Type", 0, 0, kBtn, kBtn);
    AddImage(row, "btn_gray", true);
    auto* item = row->gameObject()->AddComponent<UIEquipmentFilterItem>();
    item->_uiPanel = panel;
    auto* rowIcon = Box(row->gameObject(), "Icon", 0, 0, 64, 64);
    auto* rowIconImg = rowIcon->gameObject()->AddComponent<engine::Image>();
    rowIconImg->SetPreserveAspect(true);
    rowIconImg->SetRaycastTarget(false);
    item->_imgTypeIcon = rowIconImg;
    // This row is the generator's template, so a click has to reach the item on the copy that was
    // tapped.
    AddCloneSafeClick(row->gameObject(), &UIEquipmentFilterItem::OnBtnClick);

    auto* generator = root->AddComponent<Tarnel::ListItemGenerator>();
    generator->_container = types->transform();
    // The finished row is entered as the generator's first item, which gives it something to copy
    // from.
    generator->_lstAllItems.emplace_back(row->gameObject());
    panel->_uiLst = generator;

    root->SetActive(true);
    return panel;
}

// ---- "Equipment" ----

GameObject* BuildEquipmentPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "Equipment", 1080, 1920, "");
    SetTabPopupController(parts.controller);
    auto* popup = parts.root->AddComponent<UIEquipmentPopup>();
    GameObject* content = parts.content;
    TabBackdrop(content);

    // Total attack.
    auto* atk = Box(content, "TotalAtk", 0, 745, 420, 80);
    AddImage(atk, "pill");
    Label(atk->gameObject(), "Caption", 30, 0, 140, 80, "ATK",
          {30, kInkDim, engine::TextAnchor::MiddleLeft, true}, {0, 0.5f});
    popup->_txtBonusAtk = Label(atk->gameObject(), "Value", -30, 0, 240, 80, "0",
                                {44, kGold, engine::TextAnchor::MiddleRight, true, true}, {1, 0.5f});

    // The hero between the slots, standing on y = 180 (the skeleton's origin is at its feet); an empty
    // figure when its skeleton is missing.
    auto* hero = Box(content, "Hero", 0, 180, 460, 560);
    auto* figure = hero->gameObject()->AddComponent<engine::SkeletonGraphic>();
    if (auto data = engine::Assets::LoadSkeletonData("hero")) {
        figure->SetSkeletonDataAsset(std::move(data));
        // The animation name is read from the popup component, so that component has to be added
        // before this point. Asset and starting animation are both set before Initialize, which
        // builds the figure from them.
        figure->SetStartingAnimation(popup->_heroAnim, true);
        figure->Initialize(true);
    }
    // Set outside the check above, so the popup has a graphic to refer to even when no skeleton
    // was loaded.
    popup->_heroGraphic = figure;

    // Six slots: Helmet, Armor, Pant on the left; Glove, Cuff, Shoes on the right.
    static const char* kSlotNames[6] = {"Helmet", "Armor", "Pant", "Glove", "Cuff", "Shoes"};
    for (int i = 0; i < 6; ++i) {
        const float sx = i < 3 ? -kSlotX : kSlotX;
        // The remainder picks the row within a column. For i = 4, "Cuff", the slot is on the right
        // at x = 380 in row 1, y = 410.
        const float sy = kSlotRows[i % 3];
        auto* slotRt = Box(content, std::string("Slot_") + kSlotNames[i], sx, sy, kSlotSize, kSlotSize);
        AddImage(slotRt, "slot_empty", true);
        auto* hint = Box(slotRt->gameObject(), "Hint", 0, 0, 72, 72);
        // The slot names double as names of common icons, so renaming one here also changes which
        // hint is looked up.
        auto* hintImg = AddCommonImage(hint, kSlotNames[i]);
        hintImg->SetColor({1, 1, 1, 0.35f});
        auto* slot = slotRt->gameObject()->AddComponent<UIEquipmentSlot>();
        slot->_uiPopup = popup;
        auto* cell = BuildEquipmentItemCell(slotRt->gameObject(), "Item", 0, 0, kSlotSize, false, true);
        // The cell covers the whole slot, hint included, so it starts hidden and an empty slot
        // shows its faint hint.
        cell->gameObject()->SetActive(false);
        slot->_uiItem = cell;
        auto* button = slotRt->gameObject()->AddComponent<engine::Button>();
        button->onClick().Subscribe(Bind(slot, &UIEquipmentSlot::OnBtnClick));
        // Slots are added in the order of kSlotNames, so index 0 is the helmet and index 5 the
        // shoes. Reordering the names reorders this list too.
        popup->_lstSlots.emplace_back(slot);
    }

    // The grid of unworn items.
    auto* listRt = Box(content, "List", 0, (kListTop + kListBottom) / 2, kListWidth, kListTop - kListBottom);
    AddImage(listRt, "panel_light", true);
    // Clips the rows to the list's rectangle; without it, scrolled rows would be drawn over the
    // buttons and the tab bar.
    listRt->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = listRt->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // Attached to the list's top edge with no height yet, so that any height it is given extends
    // downward and the first row stays at the top.
    auto* listContent = Box(listRt->gameObject(), "Content", 0, 0, kListWidth, 0, {0.5f, 1});
    scroll->SetContent(listContent);
    auto* recycled = listRt->gameObject()->AddComponent<engine::RecycledListView>();
    auto* panel = listRt->gameObject()->AddComponent<UIEquipmentListPanel>();
    panel->_uiPopup = popup;
    panel->_scroll = recycled;
    popup->_lstPanel = panel;

    auto* rowRt = Box(listContent->gameObject(), "EquipmentRow", 0, 0, kListWidth, kRowHeight);
    auto* row = rowRt->gameObject()->AddComponent<UIEquipmentListPanelRow>();
    row->_uiPanel = panel;
    for (int i = 0; i < kCellsPerRow; ++i) {
        // Centres the cells around the row's middle: x is -375, -125, 125 and 375 for i = 0 to 3.
        // The pitch is a float, so the halving loses nothing when the cell count changes.
        const float cx = -kCellPitch * (kCellsPerRow - 1) / 2 + kCellPitch * i;
        auto* cell = BuildEquipmentItemCell(rowRt->gameObject(), "Cell" + std::to_string(i), cx, 0, kCellSize,
                                            true, true);
        // Goes on the cell's own object because the click handler added below looks for it there.
        auto* item = cell->gameObject()->AddComponent<UIEquipmentListPanelItem>();
        item->_uiPopup = popup;
        item->_uiItem = cell;
        AddCloneSafeClick(cell->gameObject(), &UIEquipmentListPanelItem::OnBtnClick);
        row->_lstItems.emplace_back(item);
    }
    rowRt->gameObject()->SetActive(false);  // a template: the list makes the shown rows from it
    panel->_rowTemplate = row;
    auto* empty =
        Label(listRt->gameObject(), "TxtEmpty", 0, 0, kListWidth - 60, 120, "No items yet", {38, kInkDim});
    empty->gameObject()->SetActive(false);
    panel->_txtEmpty = empty;

    // Buttons between the hero and the grid.
    constexpr float kBtnY = 60, kBtnW = 240, kBtnH = 96;
    MakeButton(content, "BtnMerge", -390, kBtnY, kBtnW, kBtnH, "btn_orange", "Merge",
               Bind(popup, &UIEquipmentPopup::OnBtnMergeClick), kButton);
    MakeButton(content, "BtnHeroStat", -130, kBtnY, kBtnW, kBtnH, "btn_blue", "Hero stats",
               Bind(popup, &UIEquipmentPopup::OnBtnHeroStatClick), kButton);
    // Sorting is bound to the list panel, unlike the other three buttons, which call the popup.
    MakeButton(content, "BtnSort", 130, kBtnY, kBtnW, kBtnH, "btn_green", "Sort",
               Bind(panel, &UIEquipmentListPanel::OnBtnSortClick), kButton);
    MakeButton(content, "BtnCheat", 390, kBtnY, kBtnW, kBtnH, "btn_gray", "+10 items",
               Bind(popup, &UIEquipmentPopup::OnBtnCheatClick),
               {32, kInk, engine::TextAnchor::MiddleCenter, true});

    return parts.root;
}

// ---- "HeroStat" ----

GameObject* BuildHeroStatPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "HeroStat", 900, 760);
    auto* popup = parts.root->AddComponent<UIHeroStatPopup>();
    GameObject* content = parts.content;
    // The type is spelled out because the popup pointer and the base class's method would
    // otherwise give two different answers for T, and the call would not compile.
    CloseButton(content, Bind<Orvik::UIPopup>(popup, &Orvik::UIPopup::OnCloseClick));
    Label(content, "Title", 0, 300, 700, 90, "Hero stats", kTitle);

    struct Row {
        const char* name;
        const char* caption;
        engine::Ref<engine::Text> UIHeroStatPopup::*field;
    };
    // Each entry names the popup field that receives its value label, so one loop builds the rows
    // and wires them. A new stat needs a field in the popup and a line here.
    const Row rows[] = {{"Atk", "Attack", &UIHeroStatPopup::_txtBaseAtk},
                        {"CritRate", "Crit rate", &UIHeroStatPopup::_txtCritRate},
                        {"CritDamage", "Crit damage", &UIHeroStatPopup::_txtCritDamage},
                        {"AtkSpeed", "Attack speed", &UIHeroStatPopup::_txtAtkSpeedBonus}};
    // Rows are 100 high and 120 apart, at y = 150, 30, -90 and -210. The last one ends at -260,
    // and the popup's lower edge is at -380, so one more row would just fit.
    float y = 150;
    for (const Row& r : rows) {
        auto* box = Box(content, std::string("Row_") + r.name, 0, y, 780, 100);
        AddImage(box, "panel_light");
        Label(box->gameObject(), "Caption", 30, 0, 400, 100, r.caption, kBodyLeft, {0, 0.5f});
        popup->*r.field = Label(box->gameObject(), "Value", -30, 0, 300, 100, "0", kBodyRight, {1, 0.5f});
        y -= 120;
    }
    return parts.root;
}

// ---- "EquipmentItemInfo" ----

GameObject* BuildEquipmentItemInfoPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "EquipmentItemInfo", kInfoWidth, kInfoHeight);
    auto* popup = parts.root->AddComponent<UIEquipmentItemInfoPopup>();
    GameObject* content = parts.content;
    CloseButton(content, Bind<Orvik::UIPopup>(popup, &Orvik::UIPopup::OnCloseClick));

    // Title ribbon with the name.
    auto* title = Box(content, "Title", 0, 655, 600, 110);
    auto* titleImg = title->gameObject()->AddComponent<engine::Image>();
    titleImg->SetRaycastTarget(false);
    popup->_imgTitle = titleImg;
    popup->_txtName = Label(title->gameObject(), "Name", 0, 0, 580, 100, "", kTitle);

    // The cell and its rarity tag on the left, the numbers on the right.
    popup->_uiItem = BuildEquipmentItemCell(content, "Item", -280, 470, 240, true, false);
    auto* tagRt = Box(content, "Tag", -280, 300, 220, 64);
    auto* tagImg = tagRt->gameObject()->AddComponent<engine::Image>();
    tagImg->SetRaycastTarget(false);
    auto* tag = tagRt->gameObject()->AddComponent<UIEquipmentRarityTag>();
    tag->_imgBg = tagImg;
    tag->_txtRarity =
        Caption(tagRt->gameObject(), "Common", {30, kInk, engine::TextAnchor::MiddleCenter, true, true});
    // Five entries of the same colour, so the rarity text looks alike for indexes 0 to 4. A higher
    // index would fall outside the list.
    tag->_lstTextColors.assign(5, kInk);
    popup->_uiTag = tag;

    struct Stat {
        const char* name;
        const char* caption;
        float y;
        engine::Ref<engine::Text> UIEquipmentItemInfoPopup::*field;
    };
    // The rows are 70 high and 80 apart, and span x -80 to 420, clear of the cell, whose right
    // edge is at -160.
    const Stat stats[] = {{"Atk", "Attack", 540, &UIEquipmentItemInfoPopup::_txtAtk},
                          {"Level", "Level", 460, &UIEquipmentItemInfoPopup::_txtLevel},
                          {"Type", "Type", 380, &UIEquipmentItemInfoPopup::_txtType}};
    for (const Stat& s : stats) {
        auto* box = Box(content, std::string("Stat_") + s.name, 170, s.y, 500, 70);
        AddImage(box, "panel_light");
        Label(box->gameObject(), "Caption", 24, 0, 220, 70, s.caption,
              {36, kInkDim, engine::TextAnchor::MiddleLeft}, {0, 0.5f});
        popup->*s.field = Label(box->gameObject(), "Value", -24, 0, 260, 70, "", kBodyRight, {1, 0.5f});
    }

    // Perks of Rare .. Mythical.
    Label(content, "PerksTitle", 0, 255, 860, 50, "Perks", {36, kGold, engine::TextAnchor::MiddleLeft, true});
    // Holds four perk rows: 4 * 90 + 3 * 10 = 390 of the 400 units. A fifth would need 490 and run
    // down into the cost row, which begins at -215.
    auto* perks = Box(content, "Perks", 0, 20, 860, 400);
    auto* perksLayout = perks->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    perksLayout->SetSpacing(10);
    perksLayout->SetChildControlWidth(false);
    perksLayout->SetChildControlHeight(false);
    perksLayout->SetChildForceExpandWidth(false);
    perksLayout->SetChildForceExpandHeight(false);
    perksLayout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    auto* perkRt = Box(perks->gameObject(), "Perk", 0, 0, 860, 90);
    auto* perk = perkRt->gameObject()->AddComponent<UIEquipmentInfoPerk>();
    perk->_imgBg = AddImage(perkRt, "panel_light");
    perk->_lstBgColors = {{1, 1, 1, 1}, {0.82f, 0.78f, 0.72f, 1}};
    perk->_txtStat = Label(perkRt->gameObject(), "Stat", 30, 0, 500, 90, "", kBodyLeft, {0, 0.5f});
    // Ends 110 before the right edge to leave room for the lock icon, which takes the stretch from
    // 88 to 24 before it.
    perk->_txtBonus = Label(perkRt->gameObject(), "Bonus", -110, 0, 200, 90, "", kBodyRight, {1, 0.5f});
    // Added after the two labels so that the shade lies over them, with its icon on top of the
    // shade.
    auto* lock = Stretch(perkRt->gameObject(), "Lock");
    AddImage(lock, "panel_light")->SetColor({0, 0, 0, 0.55f});  // the row's rounded shape, not a square
    auto* lockIcon = Box(lock->gameObject(), "Icon", -24, 0, 64, 64, {1, 0.5f});
    auto* lockImg = lockIcon->gameObject()->AddComponent<engine::Image>();
    lockImg->SetPreserveAspect(true);
    lockImg->SetRaycastTarget(false);
    perk->_objLock = lock->gameObject();
    perk->_imgLock = lockImg;
    auto* perkList = perks->gameObject()->AddComponent<Tarnel::ListItemGenerator>();
    perkList->_container = perks->transform();
    perkList->_lstAllItems.emplace_back(perkRt->gameObject());
    popup->_uiLstPerks = perkList;

    // The enhance cost, or the top-level marker (one group). Built asleep so the toggles wake grouped.
    auto* costRt = Box(content, "Cost", 0, -270, 860, 110);
    auto* cost = costRt->gameObject();
    cost->SetActive(false);
    auto* costGroup = cost->AddComponent<Orvik::ZunToggleGroup>();
    // This and the top-level marker below fill the same rectangle, so they rely on the toggle
    // group to show one at a time.
    auto* enhanceCost = Stretch(cost, "EnhanceCost");
    AddImage(enhanceCost, "panel_light");
    Label(enhanceCost->gameObject(), "Caption", 30, 0, 300, 110, "Enhance cost", kBodyLeft, {0, 0.5f});
    AddCommonImage(Box(enhanceCost->gameObject(), "Icon", 340, 0, 80, 80, {0, 0.5f}), "EnhanceMat");
    popup->_txtEnhanceCost = BuildTextCost(enhanceCost->gameObject(), "TextCost", 90, 0, 300, 100, 40);
    MakeButton(enhanceCost->gameObject(), "BtnAddMat", -16, 0, 130, 80, "btn_gray", "+100",
               Bind(popup, &UIEquipmentItemInfoPopup::OnBtnAddEnhanceMatClick),
               {30, kInk, engine::TextAnchor::MiddleCenter, true}, {1, 0.5f});
    auto* maxLevel = Stretch(cost, "MaxLevel");
    AddImage(maxLevel, "panel_light");
    Caption(maxLevel->gameObject(), "Max Level", {40, kGold, engine::TextAnchor::MiddleCenter, true, true});
    popup->_ztgEnhanceCost = AddToggle(enhanceCost->gameObject(), costGroup);
    popup->_ztgMaxLevel = AddToggle(maxLevel->gameObject(), costGroup);
    cost->SetActive(true);

    // Action buttons: equip or remove (one group) and enhance.
    auto* buttonsRt = Box(content, "Buttons", 0, kButtonsY, 860, 140);
    auto* buttons = buttonsRt->gameObject();
    // Kept inactive for the same reason as the cost row: the equip and remove toggles are to wake
    // with their group already set.
    buttons->SetActive(false);
    auto* buttonGroup = buttons->AddComponent<Orvik::ZunToggleGroup>();
    // Made without a handler, because the click is attached to the framework button added next to
    // it. That button is also the one the popup keeps a reference to.
    auto* equip = MakeButton(buttons, "BtnEquip", kActionX, 0, 360, 130, "btn_green", "Equip", {}, kButton);
    auto* equipButton = equip->gameObject()->AddComponent<Orvik::UIButton>();
    equipButton->OnClick.Enabled = true;
    equipButton->OnClick.OnTrigger.SetAction(
        [ref = engine::Ref<UIEquipmentItemInfoPopup>(popup)](GameObject*) {
            if (ref) ref->OnBtnEquipClick();
        });
    popup->_btnEquip = equipButton;
    // Shares the equip button's exact place and size; the group decides which of the two is seen.
    auto* remove = MakeButton(buttons, "BtnRemove", kActionX, 0, 360, 130, "btn_orange", "Remove",
                              Bind(popup, &UIEquipmentItemInfoPopup::OnBtnRemoveClick), kButton);
    // Mirrored to x = 220 and left out of the group, so switching between equip and remove does
    // not affect it. Buttons of 360 leave a gap of 80 in the middle.
    MakeButton(buttons, "BtnEnhance", -kActionX, 0, 360, 130, "btn_blue", "Enhance",
               Bind(popup, &UIEquipmentItemInfoPopup::OnBtnEnhanceClick), kButton);
    popup->_ztgBtnEquip = AddToggle(equip->gameObject(), buttonGroup);
    popup->_ztgBtnRemove = AddToggle(remove->gameObject(), buttonGroup);
    // Gives the popup a single object through which all three buttons can be shown or hidden
    // together.
    popup->_objBtnContainer = buttons;
    buttons->SetActive(true);

    return parts.root;
}

// Passes the builder functions themselves, not finished popups. Each name matches the one its
// builder gives to PopupFrame, so a rename has to be made in both places.
void RegisterEquipmentTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("Equipment", BuildEquipmentPopup);
    Orvik::UIPopupDatabase::RegisterTemplate("HeroStat", BuildHeroStatPopup);
    Orvik::UIPopupDatabase::RegisterTemplate("EquipmentItemInfo", BuildEquipmentItemInfoPopup);
}

}  // namespace Vantor
