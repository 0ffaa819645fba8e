// Templates of the milestone window and the reward grid.
#include "game/Scenes/RewardTemplates.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/ScrollRect.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/PlayerData/Player/PlayerMilestoneReward.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Reward/UIMilestoneRewardItem.h"
#include "game/UI/Reward/UIMilestoneRewardPopup.h"
#include "game/UI/Reward/UIRewardPopup.h"
#include "game/UI/Reward/UIRewardRow.h"
#include "game/UI/UIVantorItem.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

// Builds the object trees of two popups, the milestone window and the reward grid, and makes them
// available by name. Both builders take a root and a panel from PopupFrame, put the popup
// component on the root, fill the panel and store the parts the popup works with in its fields.
// Button clicks reach the popup through an engine::Ref that is checked before use.
// RegisterRewardTemplates hands the builders to the popup database and sets the hook that turns a
// list of granted items into an open reward grid.
constexpr float kCellSize = 170;
// Used both between cells and as the extra height of a reward row, so a change here moves the
// columns and the rows together.
constexpr float kCellSpacing = 18;

// The shell's reward cell; a bare cell while the shell's builder gives none.
UIVantorItem* ItemCell(GameObject* parent, const std::string& name, float size) {
    if (auto* cell = BuildVantorItemCell(parent, name, 0, 0, size)) return cell;
    auto* rt = Box(parent, name, 0, 0, size, size);
    AddImage(rt, "slot_empty");
    return rt->gameObject()->AddComponent<UIVantorItem>();
}

// A grid that centres its cells in one line.
engine::GridLayoutGroup* CellGrid(GameObject* go) {
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({kCellSize, kCellSize});
    grid->SetSpacing({kCellSpacing, kCellSpacing});
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    return grid;
}

// A toggle of `group` on go; the group is set before the toggle's creation step runs.
Orvik::ZunToggle* AddToggle(GameObject* go, Orvik::ZunToggleGroup* group) {
    // Putting the earlier state back, instead of forcing true, keeps an object that came in hidden
    // hidden.
    const bool active = go->activeSelf();
    go->SetActive(false);
    auto* t = go->AddComponent<Orvik::ZunToggle>();
    t->group = group;
    go->SetActive(active);
    return t;
}

// The nodes before the current milestone are claimed ones, those after it not reached yet.
enum class NodeState { Claimed, Current, Ahead };

// Builds one stop of the milestone line. The state picks the node picture, and the current stop
// also gets a bold gold day label. Both labels start empty and are reachable through the item's
// fields.
UIMilestoneRewardItem* MilestoneNode(GameObject* parent, const std::string& name, float x, NodeState state) {
    const bool current = state == NodeState::Current;
    auto* rt = Box(parent, name, x, 0, 250, 250);
    AddImage(Box(rt->gameObject(), "Node", 0, 40, 150, 150), current ? "milestone_node_active"
                                                             : state == NodeState::Claimed
                                                                 ? "milestone_node_claimed"
                                                                 : "milestone_node");
    auto* item = rt->gameObject()->AddComponent<UIMilestoneRewardItem>();
    item->_txtChapter =
        Label(rt->gameObject(), "TxtChapter", 0, -60, 250, 44, "", {.size = 30, .colour = kInkDim});
    item->_txtDay = Label(rt->gameObject(), "TxtDay", 0, -104, 250, 50, "",
                          {.size = 38, .colour = current ? kGold : kInk, .bold = current});
    return item;
}

}  // namespace

GameObject* BuildMilestoneRewardPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "MilestoneReward", 1000, 1200);
    // The component goes on before its children exist because the button handlers below need a
    // reference to it; its fields are filled as the parts are built.
    auto* popup = parts.root->AddComponent<UIMilestoneRewardPopup>();
    // The handlers hold this Ref instead of the raw pointer, so a click that comes when Get()
    // gives null does nothing.
    engine::Ref<UIMilestoneRewardPopup> ref(popup);
    GameObject* content = parts.content;
    auto close = [ref] {
        if (auto* p = ref.Get()) p->OnCloseClick();
    };

    auto* header = Box(content, "Header", 0, 510, 900, 120);
    AddImage(header, "panel_header");
    Caption(header->gameObject(), "Milestones", {.size = 60, .colour = kGold, .bold = true, .outline = true});
    CloseButton(content, close);

    // Previous, current and next milestone along one line.
    auto* nodes = Box(content, "Nodes", 0, 250, 960, 260);
    // The order is fixed: the arrows below take index 0 as the previous node and index 2 as the
    // next. Centres 310 apart with boxes 250 wide leave 60 units between neighbours, and the line
    // spans -435 to 435 inside the 960 wide parent.
    popup->_lstItems = {MilestoneNode(nodes->gameObject(), "Previous", -310, NodeState::Claimed),
                        MilestoneNode(nodes->gameObject(), "Current", 0, NodeState::Current),
                        MilestoneNode(nodes->gameObject(), "Next", 310, NodeState::Ahead)};
    // Each arrow belongs to the outer node it points from or to, so it hides with that node.
    AddImage(Box(popup->_lstItems[0]->gameObject(), "Arrow", 155, 40, 64, 64), "arrow_right");
    // Offsets are relative to the owning node: 310 - 155 = 155, halfway between the current and
    // the next node, as -310 + 155 = -155 is on the other side. The y of 40 matches the node
    // pictures, not the box centre.
    AddImage(Box(popup->_lstItems[2]->gameObject(), "Arrow", -155, 40, 64, 64), "arrow_right");

    // The current milestone's rewards.
    auto* box = Box(content, "RewardsBox", 0, -110, 900, 340);
    AddImage(box, "panel_light");
    Label(box->gameObject(), "Caption", 0, 130, 860, 60, "Rewards",
          {.size = 36, .colour = kInk, .bold = true});
    auto* cells = Box(box->gameObject(), "Rewards", 0, -30, 860, 220);
    // The grid sits on the same object the generator uses as its container, so cells placed there
    // are laid out by it. Four cells take 4 x 170 + 3 x 18 = 734 of the 860 units; five would take
    // 922.
    CellGrid(cells->gameObject());
    auto* gen = cells->gameObject()->AddComponent<Tarnel::ListItemGenerator>();
    gen->_container = cells->transform();
    // The list starts with one ready-made cell that already sits under the container.
    gen->_lstAllItems = {ItemCell(cells->gameObject(), "Cell", kCellSize)->gameObject()};
    popup->_lstRewards = gen;

    // Either the claim button or the not-yet state.
    auto* claim = Box(content, "Claim", 0, -440, 520, 150);
    // Both buttons below have the same position and nearly the whole size of this box, so they
    // cover each other; their toggles share this one group.
    auto* group = claim->gameObject()->AddComponent<Orvik::ZunToggleGroup>();
    auto* empty = MakeButton(claim->gameObject(), "Empty", 0, 0, 480, 140, "btn_gray", "Claim", nullptr,
                             {.size = 44, .colour = kInkDim, .bold = true});
    // This button was also made with a null handler, which MakeButton does not subscribe, so it is
    // there for its look alone.
    empty->SetInteractable(false);
    auto* can = MakeButton(claim->gameObject(), "CanClaim", 0, 0, 480, 140, "btn_green", "Claim",
                           [ref] {
                               if (auto* p = ref.Get()) p->OnBtnClaimClick();
                           },
                           {.size = 44, .colour = kInk, .bold = true, .outline = true});
    // The toggles go on the button objects themselves, so switching one affects its picture and
    // caption together.
    popup->_ztgEmpty = AddToggle(empty->gameObject(), group);
    popup->_ztgCanClaim = AddToggle(can->gameObject(), group);
    return parts.root;
}

GameObject* BuildRewardPopup(engine::Transform* parent) {
    auto parts = PopupFrame(parent, "Reward", 1000, 1300);
    auto* popup = parts.root->AddComponent<UIRewardPopup>();
    engine::Ref<UIRewardPopup> ref(popup);
    GameObject* content = parts.content;
    // Shared by the corner button and the OK button; both get their own copy, and with it their
    // own Ref.
    auto close = [ref] {
        if (auto* p = ref.Get()) p->OnCloseClick();
    };

    auto* header = Box(content, "Header", 0, 560, 900, 120);
    AddImage(header, "panel_header");
    Caption(header->gameObject(), "Rewards", {.size = 60, .colour = kGold, .bold = true, .outline = true});
    CloseButton(content, close);

    // A vertical recycled list of rows of kRewardCellsPerRow cells.
    auto* view = Box(content, "Scroll", 0, 0, 960, 900);
    // Fully transparent but a raycast target: it gives the view a surface to hit, so a drag can
    // also start in the gaps between cells.
    AddColour(view, {0, 0, 0, 0}, true);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // Anchor and pivot are at the top centre, so the content hangs from the view's upper edge and
    // extends downward as its height grows from 0.
    auto* listContent = Box(view->gameObject(), "Content", 0, 0, 960, 0, {0.5f, 1});
    scroll->SetContent(listContent);
    auto* list = view->gameObject()->AddComponent<engine::RecycledListView>();
    list->SetScrollRect(scroll);

    // The height is 170 + 18 = 188, which leaves 9 units above and below the centred cells. Rows
    // stacked edge to edge then show the same 18 unit gap as the columns.
    auto* rowRt = Box(listContent->gameObject(), "RewardRow", 0, 0, 960, kCellSize + kCellSpacing);
    auto* row = rowRt->gameObject()->AddComponent<UIRewardRow>();
    row->_gridLayoutGroup = CellGrid(rowRt->gameObject());
    // Five cells need 5 x 170 + 4 x 18 = 922 of the row's 960 units. Six would need 1110, so a
    // higher kRewardCellsPerRow also calls for smaller cells or a wider row.
    for (int i = 0; i < kRewardCellsPerRow; ++i)
        row->_lstItems.push_back(ItemCell(rowRt->gameObject(), "Cell" + std::to_string(i), kCellSize));
    row->_uiPopup = popup;
    rowRt->gameObject()->SetActive(false);  // a template: the list makes the rows
    popup->_scroll = list;
    popup->_rowTemplate = row;

    MakeButton(content, "BtnOk", 0, -550, 440, 140, "btn_green", "OK", close,
               {.size = 48, .colour = kInk, .bold = true, .outline = true});
    return parts.root;
}

// RegisterGameTemplates calls this from several places, so it runs more than once; the hook is
// assigned, so a repeat replaces it and does not open a second popup.
void RegisterRewardTemplates() {
    Orvik::UIPopupDatabase::RegisterTemplate("MilestoneReward", BuildMilestoneRewardPopup);
    Orvik::UIPopupDatabase::RegisterTemplate("Reward", BuildRewardPopup);
    PlayerMilestoneReward::ShowRewardPopup = [](const std::vector<VantorItemInfo>& items) {
        UIRewardPopup::Param p;
        // The caller's list is only borrowed, so it is copied into the parameter, which is then
        // moved on to the popup.
        p.LstInfos = items;
        // A popup that cannot be shown is logged and goes no further, so the caller that reports
        // the granted items carries on. Exceptions not derived from std::exception still pass
        // through.
        try {
            Orvik::UIManager::ShowPopup<UIRewardPopup>(std::move(p));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Cannot show the Reward popup: ") + e.what());
        }
    };
}

}  // namespace Vantor
