// Templates of the run's result popups.
#include "game/Scenes/ResultTemplates.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Battle/UIBattleWinPopup.h"
#include "game/UI/UIVantorItem.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

namespace {

using engine::GameObject;
using namespace Build;

constexpr float kCellSize = 150;  // five to a row

// The shell's reward cell; a bare cell while the shell's builder gives none.
UIVantorItem* ItemCell(GameObject* parent, const std::string& name, float size) {
    // The result is used as a condition, so a null cell from the shell falls through to the plain
    // one below. Callers therefore get a cell with a UIVantorItem on it either way and need no
    // check of their own.
    if (auto* cell = BuildVantorItemCell(parent, name, 0, 0, size)) return cell;
    auto* rt = Box(parent, name, 0, 0, size, size);
    AddImage(rt, "slot_empty");
    return rt->gameObject()->AddComponent<UIVantorItem>();
}

// The shared layout of both popups; P is UIBattleDefeatPopup or UIBattleWinPopup.
template <class P>
GameObject* BuildResultPopup(engine::Transform* parent, const std::string& name, const std::string& skeleton,
                             const std::string& dayCaption, engine::Color accent) {
    // P is bound at compile time, so both popup classes must offer the same field names and an
    // OnCloseClick method; renaming one in a single class stops that instantiation from compiling.
    auto parts = PopupFrame(parent, name, 1000, 1500);
    // Leaving the run happens only through the close button.
    parts.controller->CloseByClickOutside = false;
    parts.controller->CloseByBackButton = false;
    auto* popup = parts.root->AddComponent<P>();
    engine::Ref<P> ref(popup);
    GameObject* content = parts.content;
    // The handler holds the Ref instead of the raw pointer and asks it again on each click, doing
    // nothing when Get() returns null.
    auto close = [ref] {
        if (auto* p = ref.Get()) p->OnCloseClick();
    };

    // The banner skeleton; without its data the banner stays empty.
    auto* banner = Box(content, "Banner", 0, 480, 900, 420);
    auto* spin = banner->gameObject()->AddComponent<engine::SkeletonGraphic>();
    if (auto data = engine::Assets::LoadSkeletonData(skeleton)) spin->SetSkeletonDataAsset(std::move(data));
    // Set even when no skeleton data was loaded, so the popup holds the component in both cases.
    popup->_spin = spin;

    popup->_tmpChapter = Label(content, "TxtChapter", 0, 210, 900, 90, "Chapter1",
                               {.size = 60, .colour = accent, .bold = true, .outline = true});
    popup->_tmpDaySurvivedDesc =
        Label(content, "TxtDaySurvivedDesc", 0, 120, 900, 56, dayCaption, {.size = 36, .colour = kInkDim});
    popup->_tmpDaySurvived = Label(content, "TxtDaySurvived", 0, 40, 900, 90, "0 days",
                                   {.size = 64, .colour = kInk, .bold = true, .outline = true});
    popup->_tmpLongestDaySurvived = Label(content, "TxtLongestDaySurvived", 0, -50, 900, 56,
                                          "Longest journey: 0d", {.size = 36, .colour = kGold});

    // The granted rewards; the whole box hides when there are none.
    auto* box = Box(content, "Rewards", 0, -310, 900, 400);
    AddImage(box, "panel_light");
    Label(box->gameObject(), "Caption", 0, 165, 860, 56, "Rewards",
          {.size = 36, .colour = kInk, .bold = true});
    // Two rows of five fit; one row sits in the middle.
    auto* cells = Box(box->gameObject(), "Cells", 0, -25, 860, 320);
    auto* grid = cells->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({kCellSize, kCellSize});
    // Five cells take 5 * 150 + 4 * 14 = 806 of the 860 width, while a sixth would need 970. Two
    // rows take 314 of the 320 height, so changing the cell size or the spacing means checking
    // both sums.
    grid->SetSpacing({14, 14});
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto* gen = box->gameObject()->AddComponent<Tarnel::ListItemGenerator>();
    gen->_container = cells->transform();
    // The list starts with one real cell, already a child of the container the generator is given.
    gen->_lstAllItems = {ItemCell(cells->gameObject(), "Cell", kCellSize)->gameObject()};
    popup->_lstItemGen = gen;

    CloseButton(content, close);
    // Shares its handler with the close button above, so both ways out run the same OnCloseClick.
    MakeButton(content, "BtnHome", 0, -600, 440, 140, "btn_green", "OK", close,
               {.size = 48, .colour = kInk, .bold = true, .outline = true});
    return parts.root;
}

}  // namespace

GameObject* BuildBattleDefeatPopup(engine::Transform* parent) {
    return BuildResultPopup<UIBattleDefeatPopup>(parent, "BattleDefeat", "result_defeat", "Days survived",
                                                 kRed);
}

GameObject* BuildBattleWinPopup(engine::Transform* parent) {
    return BuildResultPopup<UIBattleWinPopup>(parent, "BattleWin", "result_victory", "Chapter cleared in",
                                              kGreen);
}

void RegisterResultTemplates() {
    // The builders are passed as functions, not called here. Each key repeats the name its builder
    // gives to PopupFrame.
    Orvik::UIPopupDatabase::RegisterTemplate("BattleDefeat", BuildBattleDefeatPopup);
    Orvik::UIPopupDatabase::RegisterTemplate("BattleWin", BuildBattleWinPopup);
}

}  // namespace Vantor
