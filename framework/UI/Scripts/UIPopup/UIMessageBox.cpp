// UIMessageBox: setting up the question and delivering the answer to the caller's callback.
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"

namespace Orvik {

void UIMessageBox::OnShowing() {
    UIPopup::OnShowing();
    StartQuestion();
}

void UIMessageBox::OnShown() {
    UIPopup::OnShown();
    // Still Showing here means the show animation just ended; Shown means a show of a shown box.
    if (VisibilityState == VisibilityState::Shown) StartQuestion();
}

void UIMessageBox::StartQuestion() {
    answered_ = false;
    ++questions_;
    SetupData();
    if (auto* p = MessageBoxParameter(); p && p->OnMessageBoxShow) p->OnMessageBoxShow();
}

void UIMessageBox::SetupData() {
    const MessageBoxParam* p = MessageBoxParameter();
    if (!p) {
        engine::Debug::LogError("Message box has no param??");
        return;
    }
    engine::Ref<UIZunToggle> row;
    switch (p->MessageBoxType) {
        case MessageBoxType::OK:
            row = _zunTglOK;
            break;
        case MessageBoxType::OK_Cancel:
            row = _zunTglOKCancel;
            break;
        case MessageBoxType::Yes_No:
            row = _zunTglYesNo;
            break;
        case MessageBoxType::Confirm_Cancel:
            row = _zunTglConfirmCancel;
            break;
    }
    if (row) row->Show();
    if (auto* t = _tmpTitle.Get()) t->SetText(p->MessageTitle);
    if (auto* t = _tmpMessage.Get()) t->SetText(p->MessageBody);
}

void UIMessageBox::Answer(MessageBoxAction action) {
    if (answered_ || VisibilityState == VisibilityState::Hiding || VisibilityState == VisibilityState::Hidden)
        return;
    // Copied: the callback may show the box again with a new argument.
    const MessageBoxParam* current = MessageBoxParameter();
    if (!current) return;
    MessageBoxParam p = *current;
    const int asked = questions_;
    bool close = true;
    switch (action) {
        case MessageBoxAction::Accept:
            close = p.ExcuteAccept();
            break;
        case MessageBoxAction::Deny:
            close = p.ExcuteDeny();
            break;
        case MessageBoxAction::AdsAccept:
            close = p.ExcuteAdsAccept();
            break;
    }
    // A callback that asked a new question in this box leaves it open for that one.
    if (!close || questions_ != asked) return;
    answered_ = true;
    Hide(false);
}

}  // namespace Orvik
