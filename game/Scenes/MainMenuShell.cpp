// Templates of the main menu's shell.
#include "game/Scenes/MainMenuShell.h"

#include <array>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "framework/UI/Scripts/UITab/UIZunTabFullEffect.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Notification/NotiMenuEquipment.h"
#include "game/Notification/NotiTalent.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Main/HeroInMain.h"
#include "game/UI/Main/TabBarGlobalManager.h"
#include "game/UI/Main/TabBarItem.h"
#include "game/UI/Main/UIVantorGlobal.h"
#include "game/UI/UICurrencyBar.h"
#include "game/UI/UIEnergy.h"
#include "game/UI/UINotiIcon.h"
#include "game/UI/UITextCost.h"
#include "game/UI/UIVantorItem.h"

namespace Vantor {

using engine::GameObject;
using namespace Build;

namespace {

// Layout of the currency row (top 170 units) and the tab bar (bottom 220 units).
constexpr float kTopHeight = 170;
constexpr float kBarHeight = 220;
// Column centres 270 units apart, shared by the currency row and the tab bar. A 250-unit pill or
// tab leaves a 20-unit gap to its neighbour, and the outer ones end at 405 + 125 = 530, inside the
// 540-unit half width of the row.
constexpr float kColumnX[4] = {-405, -135, 135, 405};
constexpr float kTabWidth = 250, kTabHeight = 200;
constexpr float kPillWidth = 250, kPillHeight = 84;
constexpr engine::Color kGreyed{0.55f, 0.55f, 0.55f, 1};

// Components whose creation step reads their fields are added under an inactive root, filled in,
// and woken when the caller activates the root.
GameObject* InactiveBox(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                        engine::Vector2 anchor = {0.5f, 0.5f}) {
    auto* go = Box(parent, name, x, y, w, h, anchor)->gameObject();
    go->SetActive(false);
    return go;
}

// The pill of one balance: icon at the left, value, debug plus button at the right. Returns the value.
struct Pill {
    GameObject* root;
    engine::Image* icon;
    engine::Text* value;
};
Pill BuildPill(GameObject* parent, const std::string& name, float x, float y, std::function<void()> onPlus) {
    auto* rt = Box(parent, name, x, y, kPillWidth, kPillHeight);
    AddImage(rt, "pill");
    // The icon inside the pill's left end: at -100 an 80-unit icon stuck out of the pill, and the
    // leftmost pill's out of the screen.
    auto* iconRt = Box(rt->gameObject(), "Icon", -82, 0, 68, 68);
    auto* icon = iconRt->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    // The parts are fitted side by side around the pill's centre: the icon covers -116 to -48, the
    // value starts at -48, and the plus button ends at 94 + 28 = 122, just inside the pill's edge
    // at 125. Widening one part means shifting the others.
    auto* value = Label(rt->gameObject(), "Value", 10, 0, 116, kPillHeight, "0",
                        {30, kInk, engine::TextAnchor::MiddleCenter, true, true});
    MakeButton(rt->gameObject(), "BtnPlus", 94, 0, 56, 56, "btn_plus", "", std::move(onPlus));
    return {rt->gameObject(), icon, value};
}

GameObject* BuildCurrencyContainer(GameObject* canvas) {
    // Stays inactive when returned, so every bar below has its fields filled before it wakes. The
    // caller has to activate it.
    auto* container = InactiveBox(canvas, "ObjCurrencyContainer", 0, 0, 1080, kTopHeight, {0.5f, 1});
    // The position in this array is also the column. Column 3 belongs to the energy pill, so a
    // fourth name would land on top of it and a fifth would read past the end of kColumnX.
    constexpr std::array<VantorCurrencyName, 3> kNames = {VantorCurrencyName::Gold, VantorCurrencyName::Gem,
                                                          VantorCurrencyName::EnhanceMat};
    for (size_t i = 0; i < kNames.size(); ++i) {
        auto name = engine::EnumName(kNames[i]);
        auto* bar =
            Box(container, "Currency" + name, kColumnX[i], -10, kPillWidth, kPillHeight)->gameObject();
        auto* ui = bar->AddComponent<UICurrencyBar>();
        // The click handler keeps a Ref instead of the raw pointer, so a click that arrives after
        // the bar is destroyed finds null and does nothing.
        engine::Ref<UICurrencyBar> ref(ui);
        auto pill = BuildPill(bar, "Pill", 0, 0, [ref] {
            if (ref) ref->OnBtnPlusClick();
        });
        ui->_currencyName = kNames[i];
        ui->_imgIcon = pill.icon;
        ui->_txtValue = pill.value;
    }
    auto* energyObj = Box(container, "Energy", kColumnX[3], -10, kPillWidth, kPillHeight)->gameObject();
    auto* energy = energyObj->AddComponent<UIEnergy>();
    engine::Ref<UIEnergy> ref(energy);
    auto pill = BuildPill(energyObj, "Pill", 0, 0, [ref] {
        if (ref) ref->OnBtnPlusClick();
    });
    // Energy has one fixed icon, so it is set here and UIEnergy receives only the value text. The
    // currency bars are handed their icon image as well.
    pill.icon->SetSprite(UISprite("energy_bolt"));
    energy->_txtValue = pill.value;
    return container;
}

// One row of the tab table. The caption also names the tab's object, and a popup of None makes
// BuildTab grey the tab out.
struct TabDef {
    TabBarState state;
    VantorPopupName popup;
    const char* caption;
    const char* icon;
};
// Left to right order of the tabs. BuildTabBar pairs row i with kColumnX[i] in a loop fixed at 4,
// so a new tab needs the table, the columns and the loop bound changed together.
constexpr TabDef kTabs[4] = {
    {TabBarState::Adventure, VantorPopupName::Adventure, "Adventure", "icon_tab_adventure"},
    {TabBarState::Equip, VantorPopupName::Equipment, "Equip", "icon_tab_equip"},
    {TabBarState::Talents, VantorPopupName::Talent, "Talents", "icon_tab_talents"},
    {TabBarState::Shop, VantorPopupName::None, "Shop", "icon_tab_shop"},
};

// A badge of the tab at its top-right corner: the component polls, the icon object is its mark.
template <class Noti>
void AddBadge(GameObject* tab) {
    // The polling component sits on this holder, which stays active, and not on the icon, which
    // starts hidden. On the icon's own object it would be switched off together with its mark.
    auto* holder = Stretch(tab, "Noti")->gameObject();
    auto* iconRt = Box(holder, "Icon", -40, -20, 40, 40, {1, 1});
    AddImage(iconRt, "badge");
    iconRt->gameObject()->AddComponent<UINotiIcon>();
    iconRt->gameObject()->SetActive(false);
    holder->AddComponent<Noti>()->_objIcon = iconRt->gameObject();
}

// Expects `bar` to be inactive: the components are added first and wired to each other afterwards.
// The effect, the UIZunTab and the TabBarItem all live on the tab's own object, and the returned
// item goes into the manager's list.
TabBarItem* BuildTab(GameObject* bar, const TabDef& def, float x, TabBarGlobalManager* manager,
                     Orvik::UIZunTabGroup* group) {
    auto* rt = Box(bar, std::string("Tab") + def.caption, x, 0, kTabWidth, kTabHeight);
    auto* go = rt->gameObject();
    auto* bg = AddImage(rt, "tab_btn", true);
    auto* btn = go->AddComponent<engine::Button>();
    btn->SetTransition(
        engine::Selectable::Transition::None);  // the selected tab's button is not interactable
    auto* iconRt = Box(go, "Icon", 0, 20, 110, 110);
    auto* icon = AddImage(iconRt, def.icon);
    auto* caption = Label(go, "Caption", 0, -66, kTabWidth, 50, def.caption,
                          {28, kInkDim, engine::TextAnchor::MiddleCenter, true, true});

    // In this effect the "disable" values are the selected look, because the selected tab's button
    // is the one that is not interactable: selected sprite, gold caption, raised and enlarged
    // icon.
    auto* effect = go->AddComponent<Orvik::UIZunTabFullEffect>();
    effect->_lstSpriteImgs.push_back({bg, UISprite("tab_btn"), UISprite("tab_btn_selected")});
    Orvik::TextEffect text;
    text.Lbl = caption;
    text.NormalColor = kInkDim;
    text.DisableColor = kGold;
    effect->_lstTxts.push_back(text);
    Orvik::RectTranformEffect lift;
    lift.RectTrans = iconRt;
    // Must equal the position the icon was built at, or the icon would jump on its first return to
    // normal. Selected, it rises 12 units and grows from 110 to 126.5, so its top reaches about
    // 95, still under the tab's upper edge at 100.
    lift.LocalPosNormal = {0, 20};
    lift.LocalPosDiable = {0, 32};
    lift.ScaleDisable = {1.15f, 1.15f, 1};
    effect->_lstRectTrans.push_back(lift);

    auto* tab = go->AddComponent<Orvik::UIZunTab>();
    tab->group = group;
    tab->effect = effect;
    tab->autoAddListener = false;  // a tab is selected by its TabBarItem, so a None tab keeps the old look
    tab->btn = btn;

    auto* item = go->AddComponent<TabBarItem>();
    item->_tabState = def.state;
    item->_uiManager = manager;
    item->_uiTab = tab;
    item->_popupName = def.popup;
    engine::Ref<TabBarItem> ref(item);
    btn->onClick().Subscribe([ref] {
        if (ref) ref->OnBtnClick();
    });

    // Only the look differs here: the button, its handler and the UIZunTab are wired as for the
    // other tabs. Giving the row a popup in kTabs is enough to drop the grey tint and the tag.
    if (def.popup == VantorPopupName::None) {  // not built yet: greyed, marked "Soon"
        bg->SetColor(kGreyed);
        icon->SetColor(kGreyed);
        auto* soon = Box(go, "Soon", -20, -14, 110, 40, {1, 1});
        AddColour(soon, kRed);
        Caption(soon->gameObject(), "Soon", {24, kInk, engine::TextAnchor::MiddleCenter, true});
    }
    if (def.state == TabBarState::Equip) AddBadge<NotiMenuEquipment>(go);
    if (def.state == TabBarState::Talents) AddBadge<NotiTalent>(go);
    return item;
}

TabBarGlobalManager* BuildTabBar(GameObject* canvas) {
    auto* bar = InactiveBox(canvas, "TabBar", 0, 0, 1080, kBarHeight, {0.5f, 0});
    AddImage(engine::RectTransform::Of(bar->transform()), "tab_bar", true);
    auto* manager = bar->AddComponent<TabBarGlobalManager>();
    auto* group = bar->AddComponent<Orvik::UIZunTabGroup>();
    // The manager's list ends up in the order of kTabs, so index 0 is Adventure and index 3 is
    // Shop.
    for (size_t i = 0; i < 4; ++i)
        manager->_lstTabs.emplace_back(BuildTab(bar, kTabs[i], kColumnX[i], manager, group));
    // Activated last, so the manager wakes with its full tab list and the tabs with their group,
    // effect and button already set.
    bar->SetActive(true);
    return manager;
}

// With a null worldRoot the figure is created without a parent. It is built inactive and woken at
// the end, once HeroInMain has its skeleton and animation names.
HeroInMain* BuildHero(GameObject* worldRoot) {
    auto* go = GameObject::Create("HeroInMain", worldRoot ? worldRoot->transform() : nullptr);
    go->SetActive(false);
    go->transform()->SetLocalPosition({0, -1.2f, 0});
    go->transform()->SetLocalScale({0.35f, 0.35f, 1});
    auto* anim = go->AddComponent<engine::SkeletonAnimation>();
    anim->SetSortingOrder(10);
    // Without its data the figure draws nothing; the timer still runs.
    if (auto data = engine::Assets::LoadSkeletonData("hero")) {
        anim->SetSkeletonDataAsset(std::move(data));
        anim->SetStartingAnimation("idle", true);
    }
    auto* hero = go->AddComponent<HeroInMain>();
    // Set even when the skeleton data failed to load, so this pointer is valid but the component
    // behind it may have no data.
    hero->_skeletonAnim = anim;
    hero->_lstAnims = {"idle", "idle_look", "idle_stretch", "idle_weapon"};
    go->SetActive(true);
    return hero;
}

}  // namespace

// The currency row and the tab bar come first because UIVantorGlobal needs pointers to both before
// it wakes. The returned struct holds Refs, so a part destroyed later reads as null.
MainMenuShell BuildMainMenuShell(GameObject* canvas, GameObject* worldRoot) {
    MainMenuShell shell;
    auto* container = BuildCurrencyContainer(canvas);
    auto* tabBar = BuildTabBar(canvas);
    auto* globalObj = GameObject::Create("UIVantorGlobal", canvas ? canvas->transform() : nullptr);
    globalObj->SetActive(false);
    auto* global = globalObj->AddComponent<UIVantorGlobal>();
    global->_uiMainMenu = tabBar;
    global->ObjCurrencyContainer = container;
    // The container wakes once so its bars are created; UIVantorGlobal hides it again at its creation.
    container->SetActive(true);
    // Must follow the container's activation. The other way round, the hiding done at
    // UIVantorGlobal's creation would be undone and the row would show too early.
    globalObj->SetActive(true);
    shell.TabBar = tabBar;
    shell.CurrencyContainer = container;
    shell.Hero = BuildHero(worldRoot);
    return shell;
}

// Both looks are children of one root and their toggles share one group. The root is inactive
// while they are built, so the toggles wake already grouped and UIVantorItem finds its fields set.
UIVantorItem* BuildVantorItemCell(GameObject* parent, const std::string& name, float x, float y, float size) {
    auto* root = InactiveBox(parent, name, x, y, size, size);
    auto* group = root->AddComponent<Orvik::ZunToggleGroup>();
    auto* item = root->AddComponent<UIVantorItem>();

    auto* normal = Stretch(root, "Normal");
    AddImage(normal, "panel_light");
    auto* iconRt = Box(normal->gameObject(), "Icon", 0, 0, size * 0.8f, size * 0.8f);
    auto* icon = iconRt->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    // A fifth of the cell, but never below 20: a 180-unit cell gets size 36, while an 80-unit cell
    // would get 16 and is raised to 20.
    const int textSize = std::max(20, static_cast<int>(size * 0.2f));
    auto* quantity =
        Label(normal->gameObject(), "Quantity", -size * 0.06f, size * 0.04f, size * 0.9f, size * 0.3f, "",
              {textSize, kInk, engine::TextAnchor::LowerRight, true, true}, {1, 0});
    auto* ztgNormal = normal->gameObject()->AddComponent<Orvik::ZunToggle>();
    ztgNormal->group = group;

    auto* equipment = Stretch(root, "Equipment");
    auto* cell = BuildEquipmentItemCell(equipment->gameObject(), "EquipItem", 0, 0, size, false, false);
    engine::Ref<UIVantorItem> ref(item);
    // A fully transparent button stretched over the equipment look. It is added after the cell so
    // that it lies above it and takes the click.
    auto* btnRt = Stretch(equipment->gameObject(), "BtnInfo");
    AddColour(btnRt, {0, 0, 0, 0}, true);
    btnRt->gameObject()->AddComponent<engine::Button>()->onClick().Subscribe([ref] {
        if (ref) ref->OnBtnEquipItemClick();
    });
    auto* ztgEquipment = equipment->gameObject()->AddComponent<Orvik::ZunToggle>();
    ztgEquipment->group = group;
    // Hidden before the root wakes, so a new cell starts with the plain look.
    equipment->gameObject()->SetActive(false);

    item->_ztgNormal = ztgNormal;
    item->_ztgEquipment = ztgEquipment;
    item->_imgNormalIcon = icon;
    item->_txtNormalQuatity = quantity;
    item->_uiEquipItem = cell;
    root->SetActive(true);
    return item;
}

UITextCost* BuildTextCost(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                          int size) {
    auto* label =
        Label(parent, name, x, y, w, h, "0/0", {size, kInk, engine::TextAnchor::MiddleCenter, true, true});
    // Placed on the label's own object, so the returned component and the text it colours share
    // one lifetime.
    auto* cost = label->gameObject()->AddComponent<UITextCost>();
    cost->_txtCost = label;
    // The order matters: green for affordable comes first, red for too expensive second.
    cost->_lstColors = {kGreen, kRed};
    return cost;
}

}  // namespace Vantor
