// The gallery page of reward animations, item widgets, badges, tab controller and small effects.
#include "app/DemoWidgets.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/DemoLayout.h"
#include "app/DemoPages.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "framework/UI/Scripts/UITab/UIZunTabFullEffect.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Util/UI/UIGlobal/UIGlobal.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalDoJump.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalFlyMulti.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalFlyup.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalScaleUp.h"
#include "kit/Util/UI/UIItems/ItemNumberFormat.h"
#include "kit/Util/UI/UIItems/UIIcon.h"
#include "kit/Util/UI/UIItems/UIItem.h"
#include "kit/Util/UI/UIItems/UIItemList.h"
#include "kit/Util/UI/UINotice/UINoticeItem.h"
#include "kit/Util/UI/UITabController.h"
#include "kit/Util/Utils/ObjectPool/TarnelObjectPool.h"
#include "kit/Util/Utils/UI/TweenEffect/ListUIAnimationComponent.h"
#include "kit/Util/Utils/UI/TweenEffect/UIFadeEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UILongPressEventTrigger.h"
#include "kit/Util/Utils/UI/TweenEffect/UIMoveToEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIPunchScaleEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIPunchScaleLimitCountEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIShakeEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIShakeNormalEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIShakePosEffect.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using Param = Tarnel::UIGlobalObjectAnim::Param;

// The menu's palette.
constexpr Color kBackground{0.13f, 0.14f, 0.15f, 1};
// DemoWidgetsProbes expects this colour on the unselected tab and on the slide lane, and both are
// painted from this constant, so a new shade needs no change there.
constexpr Color kPanel{0.22f, 0.24f, 0.25f, 1};
constexpr Color kHud{0.16f, 0.11f, 0.08f, 1};
constexpr Color kRust{0.66f, 0.33f, 0.20f, 1};
// The colour of the Camp page and of its selected tab. Two probes look for it, both while the
// first tab is open.
constexpr Color kOlive{0.42f, 0.47f, 0.24f, 1};
constexpr Color kSand{0.82f, 0.72f, 0.50f, 1};
constexpr Color kTeal{0.20f, 0.45f, 0.47f, 1};
constexpr Color kInk{0.92f, 0.90f, 0.85f, 1};
constexpr Color kDark{0.16f, 0.11f, 0.08f, 1};

// The places badges follow, and the tabs of the tab controller.
enum class Place { Shop = 0, Gear = 1, Adventure = 2 };
// The values double as indices into the titles and the controller's lists in BuildTabController,
// so they must stay 0, 1, 2 in the same order.
enum class StoreTab { Camp = 0, Map = 1, Store = 2 };

// Centred on the parent's centre.
RectTransform* Centred(GameObject* parent, const std::string& name, float w, float h, Vector2 at = {0, 0}) {
    // No anchors or pivot are set, so placement rests on the RectTransform's centred defaults. Box
    // differs: it measures from the parent's top left with y downwards.
    auto* go = GameObject::Create<RectTransform>(name, parent->transform());
    auto* rt = RectTransform::Of(go->transform());
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition(at);
    return rt;
}

// A flat colour that lets taps through to what lies under it.
engine::Image* Flat(RectTransform* rt, Color c) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetColor(c);
    // Images catch taps unless told otherwise, and a decorative one lying over a button would
    // swallow its taps.
    img->SetRaycastTarget(false);
    return img;
}

// Sliced sprites stretch to the rectangle and keep their borders, which suits panels and buttons;
// others keep their proportions and may leave part of the rectangle empty. Taps pass through in
// both cases, so a caller that wants them must switch them back on.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, bool sliced = false) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetSprite(engine::Assets::LoadSprite(sprite));
    if (sliced)
        img->SetType(engine::Image::Type::Sliced);
    else
        img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

// Returns its argument so that it can be wrapped around a Label call.
engine::Text* Outlined(engine::Text* t) {
    t->SetOutline(true);
    t->SetOutlineColor(kDark);
    t->SetOutlineWidth(2);
    return t;
}

void Section(GameObject* canvas, const std::string& title, float y) {
    Label(Box(canvas, title, 40, y, 1000, 40), title, 28, kSand, engine::TextAnchor::MiddleLeft);
}

// A game button with a label; returns the button.
engine::Button* GameButton(GameObject* parent, const std::string& name, const std::string& text, float x,
                           float y, float w, float h, const std::string& sprite = "ui/btn_green",
                           int fontSize = 28) {
    auto* rt = Box(parent, name, x, y, w, h);
    auto* img = Picture(rt, sprite, true);
    // Picture switched taps off, and the button depends on this image to receive them.
    img->SetRaycastTarget(true);
    auto* btn = rt->gameObject()->AddComponent<engine::Button>();
    Outlined(Label(Fill(rt->gameObject(), "Label"), text, fontSize, Color::white()));
    return btn;
}

// Wraps a sprite that is already loaded in a task that finishes at once, because the icon's sprite
// callback has to return a task.
engine::Task<std::shared_ptr<engine::Sprite>> Ready(std::shared_ptr<engine::Sprite> sprite) {
    co_return sprite;
}

// ---- HUD counters and reward animations ----

struct HudCounter {
    Ref<Tarnel::UIGlobalDoJumpTarget> target;
    Ref<engine::Text> text;
    // The real count; the label merely shows it. After changing it, call ShowCount, or the screen
    // keeps the old number.
    double amount = 0;
};

struct PageState {
    // The keys are "Gold", "Gem" and "Energy". Indexing with another type creates an entry with no
    // label and no target, which ShowCount then passes over.
    std::map<std::string, HudCounter> hud;  // by item type
    Ref<engine::Text> tabLabel;
    Ref<engine::Text> pressLabel;
    int presses = 0;
};

// One static state serves the page's handlers, so most of them need no captures. It outlives the
// page, which is why the scene builder resets it before anything else.
PageState& State() {
    static PageState s;
    return s;
}

void ShowCount(const std::string& type) {
    // Uses find instead of indexing so that asking for an unknown type does not add a counter.
    auto it = State().hud.find(type);
    if (it != State().hud.end() && it->second.text)
        it->second.text->SetText(Tarnel::ItemNumberFormat::Money(it->second.amount));
}

// The counter changes when the icon lands (a collect) or leaves (a spend).
engine::Task<void> Collect(Ref<Tarnel::UIGlobalDoJump> jump, Param p) {
    // Without the jump component nothing flies and nothing is counted either.
    if (!jump) co_return;
    std::string type = p.Info->ItemType;
    double amount = p.Info->Quantity;
    // The amount is added after the flight has been awaited, so gold goes from 1250 to 1400 at the
    // landing of a 150 collect. If the flight throws, the count stays as it was.
    co_await jump->PlayCollectItem(p);
    State().hud[type].amount += amount;
    ShowCount(type);
}

// The mirror image of Collect: the count changes before the flight. A spend passes a negative
// quantity, so the same addition lowers it, and 80 gems with -5 show 75 while the icon is still on
// its way.
engine::Task<void> Spend(Ref<Tarnel::UIGlobalDoJump> jump, Param p) {
    if (!jump) co_return;
    std::string type = p.Info->ItemType;
    State().hud[type].amount += p.Info->Quantity;
    ShowCount(type);
    co_await jump->PlaySpendItem(p);
}

Param ItemParam(const std::string& id, const std::string& type, double quantity, Vector2 screen) {
    Param p;
    // Info starts empty and has to be created before its fields are written; Collect and Spend
    // read it without checking.
    p.Info.emplace();
    p.Info->Id = id;
    p.Info->ItemType = type;
    p.Info->Quantity = quantity;
    // Both ends get the same screen point. The counters to fly to come from the targets that
    // Register puts on the jump and shower templates.
    p.FromScreenPoint = screen;
    p.ToScreenPoint = screen;
    return p;
}

// The pooled item template: an icon with a gain label and a loss label.
template <class T>
T* RewardTemplate(GameObject* parent, float size) {
    auto* rt = Centred(parent, "RewardItem", size, size);
    // The template is a pattern, not something to look at, so it is made inactive before any
    // component is added and is not switched on here.
    rt->gameObject()->SetActive(false);
    rt->gameObject()->AddComponent<Tarnel::TarnelObjectPoolItem>();
    auto* item = rt->gameObject()->AddComponent<T>();
    auto* iconRt = Centred(rt->gameObject(), "Icon", size, size);
    // The image gets no sprite here, since the template serves any item and UIIcon chooses the
    // picture by id.
    auto* img = iconRt->gameObject()->AddComponent<engine::Image>();
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    auto* icon = iconRt->gameObject()->AddComponent<Tarnel::UIIcon>();
    icon->_imgIcon = img;
    // The sprite callback in BuildItems joins this folder and the item's id, so "Gold" loads
    // "common/Gold".
    icon->_folder = "common/";
    item->_uiIcon = icon;
    // The gain and loss labels share one spot, 0.6 of the icon size below its centre: a 90 unit
    // icon puts both at y -54.
    item->_txtQuatity = Outlined(Label(Centred(rt->gameObject(), "Gain", 200, 50, {0, -size * 0.6f}), "", 34,
                                       Color{0.55f, 0.9f, 0.35f, 1}));
    item->_txtNegativeQuatity = Outlined(Label(Centred(rt->gameObject(), "Loss", 200, 50, {0, -size * 0.6f}),
                                               "", 34, Color{0.95f, 0.35f, 0.3f, 1}));
    return item;
}

// Builds one animation's object: a pool, the item template it works from, and the controller that
// plays it. Each controller gets a pool of its own, so icon sizes and timings set on one template
// do not affect the others.
template <class Controller, class Item>
Controller* RewardController(GameObject* layer, const std::string& name, float size, Item** outTemplate) {
    auto* go = Fill(layer, name)->gameObject();
    auto* pool = go->AddComponent<Tarnel::TarnelObjectPool>();
    pool->_transContainer = go->transform();
    auto* tmpl = RewardTemplate<Item>(go, size);
    // The extra `template` keyword is required because tmpl's type depends on Item; without it the
    // compiler would read the `<` as a comparison.
    pool->_templateItem = tmpl->template GetComponent<Tarnel::TarnelObjectPoolItem>();
    auto* ctrl = go->AddComponent<Controller>();
    ctrl->_pool = pool;
    // The caller may pass null when it has no need to adjust the template.
    if (outTemplate) *outTemplate = tmpl;
    return ctrl;
}

// The screen point of a UI object's centre.
Vector2 ScreenOf(RectTransform* rt) {
    // Takes the middle of the rectangle rather than the object's position, which lies at the
    // pivot. A 190 by 90 button with a top left pivot has its rectangle start at (0, -90), so the
    // middle is (95, -45) and icons leave from there and not from the corner.
    auto r = rt->rect();
    auto centre = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    return Tarnel::UIGlobalObjectAnim::WorldToScreen(centre);
}

void BuildHud(GameObject* canvas) {
    auto* bar = Box(canvas, "HudBar", 40, 110, 1000, 100);
    Picture(bar, "ui/hud_panel", true);
    const char* types[] = {"Gold", "Gem", "Energy"};
    const double start[] = {1250, 80, 30};
    for (int i = 0; i < 3; ++i) {
        // The cells are 300 wide and 330 apart, so they start at 30, 360 and 690, and the last
        // ends at 990 inside the 1000 wide bar.
        auto* cell = Box(bar->gameObject(), std::string("Hud") + types[i], 30 + i * 330.f, 10, 300, 80);
        Picture(Box(cell->gameObject(), "Pill", 40, 12, 250, 56), "ui/pill", true);
        // The icon sits centred in a cell of its own, so its pivot is in the middle and a punch on
        // landing grows evenly to all sides.
        auto* icon = Centred(Box(cell->gameObject(), "IconCell", 0, 0, 80, 80)->gameObject(), "Icon", 80, 80);
        Picture(icon, std::string("common/") + types[i]);
        auto* text =
            Outlined(Label(Box(cell->gameObject(), "Count", 90, 12, 190, 56), "", 32, Color::white()));
        auto* target = icon->gameObject()->AddComponent<Tarnel::UIGlobalDoJumpTarget>();
        target->_transTarget = icon->transform();
        target->_dur = 0.4f;
        target->_punchPower = 0.3f;
        // Indexing creates the entry. The reference stays valid while further counters are added,
        // because a std::map does not move its elements.
        auto& c = State().hud[types[i]];
        // Register copies this target onto the reward templates, so the HUD must exist before
        // BuildRewards runs.
        c.target = target;
        c.text = text;
        c.amount = start[i];
        ShowCount(types[i]);
    }
}

// Gives a flying item template its timing and its destinations. It reads the counters by indexing,
// so running it before BuildHud would quietly create empty entries with no targets.
template <class Item>
void Register(Item* tmpl, float scaleTime, float jumpTime) {
    tmpl->_scaleTime = scaleTime;
    tmpl->_jumpTime = jumpTime;
    tmpl->_jumpPower = 120;  // canvas units: the canvas is the world here
    // Catches the item types that have no counter, such as Material and Equip, and sends them to
    // the gold icon.
    tmpl->_defaultTarget = State().hud["Gold"].target;
    for (const char* type : {"Gold", "Gem", "Energy"})
        tmpl->_lstRegisters.push_back({type, State().hud[type].target});
}

void BuildRewards(GameObject* canvas, GameObject* layer) {
    Section(canvas, "Reward animations", 240);
    auto* global = layer->AddComponent<Tarnel::UIGlobal>();
    // RewardController fills these in, so that each template can be tuned after its controller is
    // built.
    Tarnel::UIGlobalDoJumpItem* jumpItem = nullptr;
    Tarnel::UIGlobalFlyMultiItem* multiItem = nullptr;
    Tarnel::UIGlobalFlyupItem* flyupItem = nullptr;
    Tarnel::UIGlobalScaleUpItem* scaleItem = nullptr;
    global->_jumpComp = RewardController<Tarnel::UIGlobalDoJump>(layer, "Jump", 90, &jumpItem);
    global->_flyMultiComp = RewardController<Tarnel::UIGlobalFlyMulti>(layer, "FlyMulti", 70, &multiItem);
    global->_flyupComp = RewardController<Tarnel::UIGlobalFlyup>(layer, "Flyup", 80, &flyupItem);
    global->_scaleUpComp = RewardController<Tarnel::UIGlobalScaleUp>(layer, "ScaleUp", 110, &scaleItem);
    // The fly-up and scale-up templates are not registered, as their settings name no counter to
    // travel to.
    Register(jumpItem, 0.35f, 0.7f);
    Register(multiItem, 0.3f, 0.8f);
    jumpItem->_jumpEase = engine::Ease::InOutSine;
    multiItem->_jumpEase = engine::Ease::InOutSine;
    flyupItem->_rise = 120;
    scaleItem->_tweenTime = 0.6f;

    // A sparkle behind gem icons while they fly.
    auto* sparkle = Centred(jumpItem->gameObject(), "Sparkle", 150, 150);
    Picture(sparkle, "ui/glow");
    // The first sibling is drawn first, which puts the glow under the icon and the labels.
    sparkle->SetAsFirstSibling();
    sparkle->gameObject()->SetActive(false);
    // Tied to the item type "Gem", so among the buttons of this section it concerns Spend, the one
    // that sends gems.
    jumpItem->_lstEffectRegisters.push_back({"Gem", sparkle->gameObject()});

    // The click handlers hold Refs and test them on each tap, since a raw pointer would say
    // nothing about whether its object still exists.
    Ref<Tarnel::UIGlobal> g(global);
    auto* collect = GameButton(canvas, "Collect", "Collect", 40, 290, 190, 90);
    Ref<RectTransform> collectRt(RectTransform::Of(collect->transform()));
    collect->onClick().Subscribe([g, collectRt] {
        if (!g || !collectRt) return;
        // The screen point is worked out at the moment of the tap, so it follows the canvas's
        // current scale instead of the one at building time.
        auto p = ItemParam("Gold", "Gold", 150, ScreenOf(collectRt.Get()));
        Collect(g->JumpComp(), p).Forget();
    });
    auto* spend = GameButton(canvas, "Spend", "Spend", 242, 290, 190, 90, "ui/btn_orange");
    Ref<RectTransform> spendRt(RectTransform::Of(spend->transform()));
    spend->onClick().Subscribe([g, spendRt] {
        if (!g || !spendRt) return;
        auto p = ItemParam("Gem", "Gem", -5, ScreenOf(spendRt.Get()));
        Spend(g->JumpComp(), p).Forget();
    });
    auto* fly = GameButton(canvas, "FlyUp", "Fly up", 444, 290, 190, 90, "ui/btn_blue");
    Ref<RectTransform> flyRt(RectTransform::Of(fly->transform()));
    fly->onClick().Subscribe([g, flyRt] {
        if (!g || !flyRt || !g->FlyupComp()) return;
        // This plays the animation alone. Unlike Collect, it leaves the energy counter unchanged.
        auto p = ItemParam("Energy", "Energy", 5, ScreenOf(flyRt.Get()));
        g->FlyupComp()->Play(p).Forget();
    });
    auto* scale = GameButton(canvas, "ScaleUp", "Scale up", 646, 290, 190, 90, "ui/btn_blue");
    Ref<RectTransform> scaleRt(RectTransform::Of(scale->transform()));
    scale->onClick().Subscribe([g, scaleRt] {
        if (!g || !scaleRt || !g->ScaleUpComp()) return;
        auto p = ItemParam("EnhanceMat", "Material", 1, ScreenOf(scaleRt.Get()));
        // A text of its own for this item, in place of a plain quantity.
        p.CustomTxt = "Level up!";
        g->ScaleUpComp()->Play(p).Forget();
    });
    auto* many = GameButton(canvas, "FlyMany", "Shower", 848, 290, 192, 90);
    Ref<RectTransform> manyRt(RectTransform::Of(many->transform()));
    many->onClick().Subscribe([g, manyRt] {
        if (!g || !manyRt || !g->FlyMultiComp()) return;
        Vector2 at = ScreenOf(manyRt.Get());
        // Spreads six icons around the button: x runs from -150 to +150 in steps of 60, odd icons
        // sit 40 higher, and each starts 0.08 seconds after the one before. The last, i = 5, is at
        // (+150, +40) after 0.4 seconds.
        for (int i = 0; i < 6; ++i) {
            auto p = ItemParam("Gold", "Gold", 0, {at.x - 150 + i * 60.f, at.y + (i % 2) * 40.f});
            // The shower is pure decoration: the quantity is 0, the label is off, and the call
            // bypasses Collect, so the gold counter does not change.
            p.EnableText = false;
            p.Delay = i * 0.08f;
            g->FlyMultiComp()->PlayCollectItem(p).Forget();
        }
    });
}

// ---- item widgets ----

Tarnel::UIItem* ItemRow(GameObject* parent) {
    auto* rt = Box(parent, "ItemRow", 0, 0, 176, 200);
    // The row is switched off while its parts are put together and on again at the end, so its
    // components first become active with their references set.
    rt->gameObject()->SetActive(false);
    auto* item = rt->gameObject()->AddComponent<Tarnel::UIItem>();
    auto* frame = Box(rt->gameObject(), "Frame", 18, 0, 140, 140);
    auto* iconGo = frame->gameObject();
    auto* icon = iconGo->AddComponent<Tarnel::UIIcon>();
    // These names are what the background callback in BuildItems returns, and each background
    // object is named after its rarity. A new rarity must be added in both places.
    for (const char* rarity : {"Common", "Epic"}) {
        auto* bg = Fill(iconGo, rarity);
        Picture(bg, std::string("common/") + rarity, true);
        icon->_lstBgs.emplace_back(bg->gameObject());
    }
    auto* pic = Centred(iconGo, "Picture", 104, 104);
    auto* img = Picture(pic, "common/Gold");
    icon->_imgIcon = img;
    icon->_folder = "common/";
    auto* tag = Box(iconGo, "New", 76, -8, 72, 34);
    Picture(tag, "common/tag_Epic", true);
    Outlined(Label(Fill(tag->gameObject(), "Text"), "NEW", 20, Color::white()));
    // The tag object's name, "New", is the string that the tag callback returns for the helmet.
    icon->_lstTags.emplace_back(tag->gameObject());
    item->_uIIcon = icon;
    item->_txtQuantity = Outlined(
        Label(Box(iconGo, "Qty", 4, 96, 132, 40), "", 28, Color::white(), engine::TextAnchor::MiddleRight));
    item->_txtName = Label(Box(rt->gameObject(), "Name", 0, 148, 176, 44), "", 24, kInk);
    item->_quantityFormatMoney = true;
    item->_strNegativePrefix = "";
    rt->gameObject()->SetActive(true);
    return item;
}

void BuildItems(GameObject* canvas) {
    Section(canvas, "Item widgets", 410);
    // The four callbacks are registered before the list is set up, because the rows need them for
    // pictures, frames, tags and names. They are static registrations that outlast the page, and
    // they capture nothing from it.
    Tarnel::UIIcon::RegisterGetSpriteFunc([](std::string id, std::string, std::string folder) {
        return Ready(engine::Assets::LoadSprite(folder + id));
    });
    // The item's type decides, not its id: "Equip" gets the Epic frame and all others the Common
    // one.
    Tarnel::UIIcon::RegisterGetBgFunc(
        [](const std::string&, const std::string& type) { return type == "Equip" ? "Epic" : "Common"; });
    // An empty result means that the item carries no tag.
    Tarnel::UIIcon::RegisterGetTagFunc(
        [](const std::string& id, const std::string&) { return id == "Helmet_03" ? "New" : ""; });
    Tarnel::UIItem::RegisterItemName([](const std::string& id, const std::string&) {
        static const std::map<std::string, std::string> names{{"Gold", "Gold"},
                                                              {"Gem", "Gems"},
                                                              {"Energy", "Energy"},
                                                              {"EnhanceMat", "Scrap"},
                                                              {"Helmet_03", "Helmet"}};
        auto it = names.find(id);
        // An id without an entry is shown as it stands, so a new item still gets a readable row.
        return it == names.end() ? id : it->second;
    });

    auto* panel = Box(canvas, "ItemPanel", 40, 460, 1000, 230);
    Picture(panel, "ui/panel", true);
    auto* listGo = Box(panel->gameObject(), "Items", 30, 15, 940, 200)->gameObject();
    auto* list = listGo->AddComponent<Tarnel::UIItemList>();
    list->_transContainer = listGo->transform();
    list->_templateItem = ItemRow(listGo);

    // The count here, the three arrays and the loop all assume five items and have to be changed
    // together.
    std::vector<Tarnel::ItemInfo> items(5);
    const char* ids[] = {"Gold", "Gem", "Energy", "EnhanceMat", "Helmet_03"};
    const char* types[] = {"Gold", "Gem", "Energy", "Material", "Equip"};
    const double qty[] = {1500, 25, 5, -3, 1};
    for (int i = 0; i < 5; ++i) {
        items[i].Id = ids[i];
        items[i].ItemType = types[i];
        items[i].Quantity = qty[i];
    }
    list->Setup(items, false, false);
    // The rows are placed by hand. Each is 176 wide and they start 188 apart, leaving a gap of 12;
    // the fifth ends at 4 * 188 + 176 = 928, inside the 940 wide list.
    for (int i = 0; i < static_cast<int>(list->ListItems().size()); ++i)
        RectTransform::Of(list->ListItems()[i]->transform())->SetAnchoredPosition({i * 188.f, 0});

    Ref<Tarnel::UIItemList> listRef(list);
    auto* send = GameButton(canvas, "SendToHud", "Send to HUD", 40, 705, 300, 80);
    // Starts the flights and does not wait for them. The handler does not change the counters, so
    // the HUD numbers stay the same.
    send->onClick().Subscribe([listRef] {
        if (listRef) listRef->PlayJumpEffect().Forget();
    });
    Label(Box(canvas, "ItemHint", 360, 705, 680, 80), "Rows fly to their counter; others land on gold.", 24,
          kInk, engine::TextAnchor::MiddleLeft);
}

// ---- notice badges ----

void BuildBadges(GameObject* canvas) {
    Section(canvas, "Notice badges", 810);
    const char* icons[] = {"ui/icon_tab_shop", "ui/icon_tab_equip", "ui/icon_tab_adventure"};
    const char* names[] = {"Shop", "Gear", "Adventure"};
    // The three colours are loaded once and shared by all the badges.
    auto green = engine::Assets::LoadSprite("ui/badge_green");
    auto yellow = engine::Assets::LoadSprite("ui/badge_yellow");
    auto red = engine::Assets::LoadSprite("ui/badge");
    for (int i = 0; i < 3; ++i) {
        auto* cell = Box(canvas, names[i], 40 + i * 150.f, 860, 130, 150);
        Picture(Box(cell->gameObject(), "Bg", 5, 0, 120, 120), "ui/tab_btn", true);
        Picture(Box(cell->gameObject(), "Icon", 20, 15, 90, 90), icons[i]);
        Label(Box(cell->gameObject(), "Name", 0, 118, 130, 32), names[i], 22, kInk);
        // Hangs over the corner of its cell: 10 units above the top, and 84 + 52 = 136 against a
        // width of 130, so 6 past the right side.
        auto* badgeRt = Box(cell->gameObject(), "Badge", 84, -10, 52, 52);
        // Activation is what registers a badge, so it is held back until Trigger, labels and
        // sprites are set. Otherwise it could register under the default trigger.
        badgeRt->gameObject()->SetActive(false);
        auto* badge = badgeRt->gameObject()->AddComponent<Tarnel::UINoticeItem<Place>>();
        // The loop index becomes the place, so names, icons and the Place enum must keep the same
        // order.
        badge->Trigger = static_cast<Place>(i);
        badge->_imgIcon = Picture(badgeRt, "ui/badge");
        badge->_txt = Outlined(Label(Fill(badgeRt->gameObject(), "Number"), "", 24, Color::white()));
        badge->_sprGreen = green;
        badge->_sprYellow = yellow;
        badge->_sprRed = red;
        badgeRt->gameObject()->SetActive(true);  // registers
    }
    auto& notices = Tarnel::UINoticeManager<Place>::Instance();
    // The shop is counted by named sources, while the other two places are given a plain number.
    // The notices are entered after the badges have registered.
    notices.AddInfo(Place::Shop, Tarnel::NoticeStatus::Red, "sale");
    notices.AddInfo(Place::Shop, Tarnel::NoticeStatus::Red, "daily");
    notices.UpdateInfo(Place::Gear, Tarnel::NoticeStatus::Green, 1);
    notices.UpdateInfo(Place::Adventure, Tarnel::NoticeStatus::Yellow, 3);

    auto* add = GameButton(canvas, "NewOffer", "New offer", 520, 860, 250, 70);
    add->onClick().Subscribe([] {
        auto& m = Tarnel::UINoticeManager<Place>::Instance();
        auto* info = m.GetNotice(Place::Shop);
        // The new source is named after the current number of sources: with "sale" and "daily"
        // present it is "offer2". A shop without a notice counts as zero.
        int n = info ? static_cast<int>(info->Source.size()) : 0;
        m.AddInfo(Place::Shop, Tarnel::NoticeStatus::Red, "offer" + std::to_string(n));
    });
    auto* read = GameButton(canvas, "ReadOffer", "Read offer", 790, 860, 250, 70, "ui/btn_orange");
    read->onClick().Subscribe([] {
        auto& m = Tarnel::UINoticeManager<Place>::Instance();
        auto* info = m.GetNotice(Place::Shop);
        if (!info || info->Source.empty()) return;
        // Copied into a string of its own, because a reference into Source would be left dangling
        // once RemoveInfo erases the entry.
        std::string first = info->Source.front();
        // Decided before the removal, so more than one source means that something will remain and
        // the badge stays red. Reading the last one sets the status to None.
        auto status = info->Source.size() > 1 ? Tarnel::NoticeStatus::Red : Tarnel::NoticeStatus::None;
        m.RemoveInfo(Place::Shop, status, first);
    });
    auto* cycle = GameButton(canvas, "GearColour", "Gear colour", 520, 945, 250, 70, "ui/btn_blue");
    cycle->onClick().Subscribe([] {
        auto& m = Tarnel::UINoticeManager<Place>::Instance();
        auto* info = m.GetNotice(Place::Gear);
        // Steps through the status values 0 to 3 and wraps round, since (3 + 1) % 4 is 0. Without
        // a notice it begins at 1. The status value is also passed as the number, so the badge's
        // digit changes along with its colour.
        int next = info ? (static_cast<int>(info->Status) + 1) % 4 : 1;
        m.UpdateInfo(Place::Gear, static_cast<Tarnel::NoticeStatus>(next), next == 0 ? 0 : next);
    });
    auto* trip = GameButton(canvas, "NewTrip", "Trip ready", 790, 945, 250, 70, "ui/btn_blue");
    trip->onClick().Subscribe([] {
        auto& m = Tarnel::UINoticeManager<Place>::Instance();
        auto* info = m.GetNotice(Place::Adventure);
        // Adds one to the stored number, so the 3 set above becomes 4 on the first tap; a missing
        // notice starts at 1.
        int n = info ? info->Number + 1 : 1;
        m.UpdateInfo(Place::Adventure, Tarnel::NoticeStatus::Yellow, n);
    });
}

// ---- tab controller ----

void BuildTabController(GameObject* canvas) {
    Section(canvas, "Tab controller", 1040);
    auto* root = Box(canvas, "StoreTabs", 40, 1090, 1000, 300);
    root->gameObject()->SetActive(false);  // tabs and panels take their groups when created
    auto* tabGroup = root->gameObject()->AddComponent<Orvik::UIZunTabGroup>();
    auto* pages = Box(root->gameObject(), "Pages", 0, 95, 1000, 150);
    // The pages have a group of their own, separate from the tabs' group, so choosing a page and
    // highlighting a tab do not mix.
    auto* pageGroup = pages->gameObject()->AddComponent<Orvik::ZunToggleGroup>();
    auto* ctrl = root->gameObject()->AddComponent<Tarnel::UITabController<StoreTab>>();
    const char* titles[] = {"Camp", "Map", "Store"};
    const char* lines[] = {"Tents, fire and the water barrel.", "Three roads lead out of town.",
                           "Trade scrap for food and bullets."};
    const char* art[] = {"shelter", "ui/checkpoint", "ui/icon_food"};
    const Color colours[] = {kOlive, kTeal, kRust};
    for (int i = 0; i < 3; ++i) {
        auto* page = Fill(pages->gameObject(), std::string("Page") + titles[i]);
        Flat(page, colours[i]);
        Picture(Box(page->gameObject(), "Art", 30, 15, 120, 120), art[i]);
        Label(Box(page->gameObject(), "Text", 180, 0, 800, 150), lines[i], 30, kInk,
              engine::TextAnchor::MiddleLeft);
        // Page 0 starts visible to agree with the ShowTab(0) at the end.
        page->gameObject()->SetActive(i == 0);
        auto* toggle = page->gameObject()->AddComponent<Orvik::ZunToggle>();
        toggle->group = pageGroup;

        // The tabs are 320 wide and start 340 apart, so the third ends at 680 + 320 = 1000, the
        // full width of the root.
        auto* tabRt = Box(root->gameObject(), titles[i], i * 340.f, 0, 320, 85);
        auto* bg = Flat(tabRt, kPanel);
        // Flat leaves taps off, and this image is the surface of the tab's button.
        bg->SetRaycastTarget(true);
        auto* btn = tabRt->gameObject()->AddComponent<engine::Button>();
        // The tab effect sets this image's colour. A button's usual tint transition would work on
        // the same image and disturb it.
        btn->SetTransition(engine::Selectable::Transition::None);
        Label(Fill(tabRt->gameObject(), "Label"), titles[i], 30, kInk);
        auto* fx = tabRt->gameObject()->AddComponent<Orvik::UIZunTabFullEffect>();
        // The image with its unselected colour and then its selected one. The selected colour
        // equals the page's, so tab and page look like one piece.
        fx->_lstImgs.push_back({bg, kPanel, colours[i]});
        auto* tab = tabRt->gameObject()->AddComponent<Orvik::UIZunTab>();
        tab->group = tabGroup;
        tab->effect = fx;
        tab->autoAddListener = false;  // the controller selects it
        // Tabs and contents are parallel lists: entry i of each belongs to StoreTab value i, so
        // they must be filled in the same order.
        ctrl->_tabs.emplace_back(tab);
        ctrl->_zunTglTabContents.emplace_back(toggle);
        Ref<Tarnel::UITabController<StoreTab>> c(ctrl);
        // The index is captured by value, since the loop variable is gone when the tap comes.
        btn->onClick().Subscribe([c, i] {
            if (c) c->ShowTab(i);
        });
    }
    State().tabLabel = Label(Box(root->gameObject(), "Current", 0, 250, 1000, 45), "", 26, kSand,
                             engine::TextAnchor::MiddleLeft);
    // Subscribed before the first ShowTab below, so the opening tab is reported in the label as
    // well.
    ctrl->OnTabShow.Subscribe([](StoreTab tab) {
        const char* names[] = {"Camp", "Map", "Store"};
        // The index is tested against 0 to 2 before it is used on the array, and a value outside
        // that range prints "?".
        int i = static_cast<int>(tab);
        if (State().tabLabel)
            State().tabLabel->SetText(std::string("OnTabShow: ") + (i >= 0 && i < 3 ? names[i] : "?"));
    });
    // By now each tab and toggle has its group, so activating the root lets them start up fully
    // connected. ShowTab comes after, when they are live.
    root->gameObject()->SetActive(true);
    ctrl->ShowTab(0);
}

// ---- small effects ----

void BuildEffects(GameObject* canvas) {
    Section(canvas, "Small effects", 1410);
    // Fade: a banner that fades out and comes back.
    auto* banner = Box(canvas, "FadeBanner", 40, 1460, 300, 110);
    auto* bannerImg = Picture(banner, "ui/panel_header", true);
    auto* bannerText = Outlined(Label(Fill(banner->gameObject(), "Text"), "Day 3", 34, Color::white()));
    auto* fade = banner->gameObject()->AddComponent<Tarnel::UIFadeEffect>();
    // The picture and the text are listed separately because there is no shared group here; a
    // label left out would stay visible while the banner fades.
    fade->_imageTargets.emplace_back(bannerImg);
    fade->_labelTargets.emplace_back(bannerText);
    Ref<Tarnel::UIFadeEffect> fadeRef(fade);
    GameButton(canvas, "FadeBtn", "Fade", 40, 1580, 300, 70, "ui/btn_blue")->onClick().Subscribe([fadeRef] {
        if (fadeRef) fadeRef->Show();
    });

    // Punches: an endless one on a badge, a two-time one on a button.
    auto* heart = Box(canvas, "PunchHeart", 380, 1470, 90, 90);
    Picture(heart, "ui/icon_heart");
    // Box puts the pivot at the top left, so a punch would grow the heart away from that corner.
    // Moving the pivot to the middle calls for a new position: 380 + 45 = 425 and -(1470 + 45) =
    // -1515 keep it in the same place.
    heart->SetPivot({0.5f, 0.5f});
    heart->SetAnchoredPosition({425, -1515});
    // No button is connected to this one; it runs by itself.
    auto* endless = heart->gameObject()->AddComponent<Tarnel::UIPunchScaleEffect>();
    endless->punch = {0.15f, 0.15f, 0};
    endless->time = 0.8f;
    auto* twice = GameButton(canvas, "PunchBtn", "Punch", 360, 1580, 180, 70);
    // Sits on the very button that triggers it, so the button punches itself when tapped.
    auto* limited = twice->gameObject()->AddComponent<Tarnel::UIPunchScaleLimitCountEffect>();
    limited->_punch = {0.15f, 0.15f, 0};
    Ref<Tarnel::UIPunchScaleLimitCountEffect> limitedRef(limited);
    twice->onClick().Subscribe([limitedRef] {
        if (limitedRef) limitedRef->ShowEffect();
    });

    // Shakes: rotation, wobble and position, each replayed by its button.
    auto* bell = Centred(Box(canvas, "BellCell", 560, 1460, 110, 110)->gameObject(), "Bell", 90, 90);
    Picture(bell, "ui/btn_setting");
    auto* shake = bell->gameObject()->AddComponent<Tarnel::UIShakeEffect>();
    // Keeps the picture still until its button calls Play.
    shake->_autoPlay = false;
    auto* box = Centred(Box(canvas, "BoxCell", 690, 1460, 110, 110)->gameObject(), "Crate", 90, 90);
    Picture(box, "ui/icon_food");
    auto* wobble = box->gameObject()->AddComponent<Tarnel::UIShakeNormalEffect>();
    wobble->_autoPlay = false;
    wobble->_time = 0.2f;
    auto* bolt = Centred(Box(canvas, "BoltCell", 820, 1460, 110, 110)->gameObject(), "Bolt", 90, 90);
    Picture(bolt, "ui/energy_bolt");
    auto* jitter = bolt->gameObject()->AddComponent<Tarnel::UIShakePosEffect>();
    jitter->_shakePower = 6;
    jitter->SetEnabled(false);  // the button turns it on and off
    Ref<Tarnel::UIShakeEffect> shakeRef(shake);
    Ref<Tarnel::UIShakeNormalEffect> wobbleRef(wobble);
    Ref<Tarnel::UIShakePosEffect> jitterRef(jitter);
    GameButton(canvas, "ShakeBtn", "Shake", 560, 1580, 120, 70, "ui/btn_orange", 24)
        ->onClick()
        .Subscribe([shakeRef] {
            if (shakeRef) shakeRef->Play();
        });
    GameButton(canvas, "WobbleBtn", "Wobble", 690, 1580, 120, 70, "ui/btn_orange", 24)
        ->onClick()
        .Subscribe([wobbleRef] {
            if (wobbleRef) wobbleRef->Play();
        });
    GameButton(canvas, "JitterBtn", "Jitter", 820, 1580, 120, 70, "ui/btn_orange", 24)
        ->onClick()
        .Subscribe([jitterRef] {
            // Works as a switch, unlike the two buttons beside it: the first tap starts the jitter
            // and the next one stops it.
            if (jitterRef) jitterRef->SetEnabled(!jitterRef->enabled());
        });

    // Slide-and-fade: a note slides out to a side and back.
    auto* lane = Box(canvas, "SlideLane", 40, 1670, 620, 120);
    Flat(lane, kPanel);
    auto* note = Centred(lane->gameObject(), "Note", 280, 96);
    Picture(note, "ui/panel_light", true);
    Outlined(Label(Fill(note->gameObject(), "Text"), "Water +2", 30, kInk));
    auto* slide = note->gameObject()->AddComponent<Tarnel::UIMoveToEffect>();
    slide->_rectTrans = note;
    // One group over the note lets its text and its picture fade together.
    slide->_canvasGr = note->gameObject()->AddComponent<engine::CanvasGroup>();
    // The side positions keep the note inside its lane. The lane is 620 wide with its centre at
    // 310, and the note is 280 wide, so at -160 its left edge is at 10 and at +160 its right edge
    // is at 610.
    slide->_moveToPosLeft = {-160, 0};
    slide->_moveToPosRight = {160, 0};
    // Puts the note in its shown state at once, and comes after the positions and references that
    // the effect works with.
    slide->ShowInstantFadeIn(true);
    Ref<Tarnel::UIMoveToEffect> slideRef(slide);
    GameButton(canvas, "SlideLeft", "In left", 40, 1800, 200, 70, "ui/btn_blue")
        ->onClick()
        .Subscribe([slideRef] {
            if (slideRef) slideRef->PlayMoveFadeIn(true);
        });
    GameButton(canvas, "SlideRight", "In right", 250, 1800, 200, 70, "ui/btn_blue")
        ->onClick()
        .Subscribe([slideRef] {
            if (slideRef) slideRef->PlayMoveFadeIn(false);
        });
    GameButton(canvas, "SlideOut", "Out", 460, 1800, 200, 70, "ui/btn_orange")
        ->onClick()
        .Subscribe([slideRef] {
            if (slideRef) slideRef->PlayMoveFadeOut();
        });

    // Long press: hold the button for a second.
    auto* hold = GameButton(canvas, "HoldBtn", "Hold me", 700, 1680, 340, 100);
    auto* press = hold->gameObject()->AddComponent<Tarnel::UILongPressEventTrigger>();
    State().pressLabel = Label(Box(canvas, "HoldCount", 700, 1800, 340, 70), "Long presses: 0", 26, kSand);
    press->onLongPress.Subscribe([] {
        // The count lives in the page state, so it goes up even if the label has gone, and it
        // returns to zero when the page is built again.
        ++State().presses;
        if (State().pressLabel)
            State().pressLabel->SetText("Long presses: " + std::to_string(State().presses));
    });
    hold->gameObject()->AddComponent<Tarnel::ListUIAnimationComponent>();
}

}  // namespace

// Points on the page, measured from the canvas's top left, with the flat colour expected there.
// They describe the page as first built, with the Camp tab open and the note at rest.
std::vector<DemoProbe> DemoWidgetsProbes() {
    auto c = [](Color k) { return engine::Color32::From(k); };
    // Each point avoids text and pictures. The pages span y 1185 to 1335, so 1260 is halfway down,
    // and x 900 lies far right of the short line of text. The tabs are probed 10 below their top
    // edge, above the label. The resting note ends at x 490, well left of 620. Moving any of these
    // boxes means moving its point.
    return {
        {"background", 1060, 1900, c(kBackground)},
        {"first tab page", 900, 1260, c(kOlive)},
        {"selected tab", 300, 1100, c(kOlive)},
        {"unselected tab", 560, 1100, c(kPanel)},
        {"slide lane, right of the note", 620, 1700, c(kPanel)},
    };
}

void RegisterDemoWidgets() {
    engine::SceneManager::Register("demo_widgets", [](engine::Scene&) {
        // Comes first, because BuildHud starts filling the state. It also drops references and
        // counts left from an earlier visit to the page.
        State() = PageState{};
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->SetBackgroundColor(kBackground);
        cam->gameObject()->SetTag("MainCamera");
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        // Added to the canvas before all other graphics, so that everything else is drawn over it.
        Flat(Fill(canvas, "Background"), kBackground);
        Outlined(Label(Box(canvas, "Title", 40, 25, 1000, 70), "<b>Widgets and effects</b>", 46, kInk));

        // The HUD goes first, as the rewards section copies its targets. BuildItems also comes
        // before the rewards and registers the sprite callback that their icons use.
        BuildHud(canvas);
        BuildItems(canvas);
        BuildBadges(canvas);
        BuildTabController(canvas);
        BuildEffects(canvas);
        // The reward layer draws above everything else.
        auto* layer = Fill(canvas, "RewardLayer")->gameObject();
        BuildRewards(canvas, layer);
        // BuildRewards adds its heading and buttons to the canvas after the layer was created,
        // which would place them above it. Moving the layer to the end makes the flying icons pass
        // over those buttons too.
        layer->transform()->SetAsLastSibling();
        engine::Debug::Log("demo_widgets scene built");
    });
}

}  // namespace app
