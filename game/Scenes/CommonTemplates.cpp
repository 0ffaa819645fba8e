// Templates of the game's common popups: the message box and the toast alert.
#include "game/Scenes/CommonTemplates.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "game/Scenes/SceneBuild.h"

namespace Vantor {
namespace {

using engine::GameObject;
using Orvik::UIMessageBox;

// The header, texts and button row take their sizes from these two numbers, so a change here moves
// them all. The title is 200 narrower than the box, 700 of 900, which leaves 100 free on each
// side.
constexpr float kBoxWidth = 900;
constexpr float kBoxHeight = 620;

// Builds one box that holds all four button rows at once. Each row has its own toggle in a shared
// group, and the toggles are stored in the UIMessageBox fields, so the box can bring up the row
// that fits its type.
engine::GameObject* BuildMessageBox(engine::Transform* parent) {
    Build::PopupParts parts = Build::PopupFrame(parent, "MessageBox", kBoxWidth, kBoxHeight);
    // An answer is owed to the caller: the box closes only through its buttons.
    parts.controller->CloseByClickOutside = false;
    parts.controller->CloseByBackButton = false;
    auto* box = parts.root->AddComponent<UIMessageBox>();
    // The click handlers below keep this Ref instead of the raw pointer and test Get() before use,
    // so a click with no box behind it does nothing.
    engine::Ref<UIMessageBox> self(box);

    Build::AddImage(Build::Box(parts.content, "Header", 0, -20, kBoxWidth - 60, 110, {0.5f, 1}),
                    "panel_header");
    box->_tmpTitle = Build::Label(parts.content, "Title", 0, -20, kBoxWidth - 200, 110, "",
                                  {.size = 60, .bold = true, .outline = true}, {0.5f, 1});
    box->_tmpMessage = Build::Label(parts.content, "Message", 0, 40, kBoxWidth - 100, 300, "", {.size = 38});

    // The X answers as the type's refusal (OK for the one-button box), so no caller waits forever.
    Build::CloseButton(parts.content, [self] {
        UIMessageBox* b = self.Get();
        if (!b) return;
        const auto* p = b->MessageBoxParameter();
        // A box without a parameter is treated like the one-button box. The other types, Yes/No
        // included, go through OnCancelClick here.
        if (!p || p->MessageBoxType == UIMessageBox::MessageBoxType::OK)
            b->OnOKClick();
        else
            b->OnCancelClick();
    });

    auto* rows = Build::Stretch(parts.content, "Rows")->gameObject();
    rows->SetActive(false);  // the toggles take their group when first active
    auto* group = rows->AddComponent<Orvik::UIZunToggleGroup>();
    // Turns a UIMessageBox method into a click handler, so the table below can name plain methods
    // and the null test is written once.
    auto answer = [self](void (UIMessageBox::*handler)()) {
        return [self, handler] {
            if (UIMessageBox* b = self.Get()) (b->*handler)();
        };
    };
    struct RowSpec {
        // The address of the box's field for this row; the loop writes the finished toggle through
        // it.
        engine::Ref<Orvik::UIZunToggle>* slot;
        const char* name;
        const char* accept;
        const char* deny;  // null: one button
        void (UIMessageBox::*onAccept)();
        void (UIMessageBox::*onDeny)();
    };
    const RowSpec specs[] = {
        {&box->_zunTglOK, "RowOK", "OK", nullptr, &UIMessageBox::OnOKClick, nullptr},
        {&box->_zunTglOKCancel, "RowOKCancel", "OK", "Cancel", &UIMessageBox::OnOKClick,
         &UIMessageBox::OnCancelClick},
        {&box->_zunTglYesNo, "RowYesNo", "Yes", "No", &UIMessageBox::OnYesClick, &UIMessageBox::OnNoClick},
        {&box->_zunTglConfirmCancel, "RowConfirmCancel", "Confirm", "Cancel", &UIMessageBox::OnOKClick,
         &UIMessageBox::OnCancelClick},
    };
    const Build::LabelStyle caption{.size = 40, .bold = true, .outline = true};
    // Counted from the box's middle: -620 / 2 + 90 = -220, so the buttons' centre line runs 90
    // above the bottom edge.
    constexpr float kRowY = -kBoxHeight / 2 + 90;
    for (const auto& s : specs) {
        auto* row = Build::Stretch(rows, s.name)->gameObject();
        // A pair sits at +190 and -190 with a width of 320, which leaves a gap of 60 between the
        // buttons, accept on the right. A lone button is centred and 360 wide.
        if (s.deny) {
            Build::MakeButton(row, std::string("Btn") + s.accept, 190, kRowY, 320, 110, "btn_green", s.accept,
                              answer(s.onAccept), caption);
            Build::MakeButton(row, std::string("Btn") + s.deny, -190, kRowY, 320, 110, "btn_orange", s.deny,
                              answer(s.onDeny), caption);
        } else {
            Build::MakeButton(row, std::string("Btn") + s.accept, 0, kRowY, 360, 110, "btn_green", s.accept,
                              answer(s.onAccept), caption);
        }
        auto* t = row->AddComponent<Orvik::UIZunToggle>();
        // The group must be set while `rows` is still inactive; see the activation after the loop.
        t->group = group;
        *s.slot = t;
    }
    // This has to stay after the loop: by now each of the four toggles has its group and its slot
    // in the box is filled.
    rows->SetActive(true);
    return parts.root;
}

}  // namespace

// The item's background, text and two colours are filled in here, so a copy needs only its message
// and the choice between the normal and the error colour.
Orvik::UIAlertItemWithEffect* BuildAlertTemplate(GameObject* layer) {
    auto* rt = Build::Box(layer, "AlertTemplate", 0, 0, 860, 110);
    auto* item = rt->gameObject()->AddComponent<Orvik::UIAlertItemWithEffect>();
    item->AlertBackground = Build::AddImage(rt, "pill");
    item->AlertMessage = Build::Caption(rt->gameObject(), "", {.size = 38, .outline = true});
    item->AlertNormalColor = Build::kInk;
    item->AlertErrorColor = Build::kRed;
    // The template stays hidden; it is a copy that gets shown, not this object.
    rt->gameObject()->SetActive(false);
    return item;
}

void RegisterCommonTemplates() {
    // The database receives the builder function, not a finished box; the parent comes in as the
    // builder's argument.
    Orvik::UIPopupDatabase::RegisterTemplate("MessageBox", BuildMessageBox);
}

}  // namespace Vantor
