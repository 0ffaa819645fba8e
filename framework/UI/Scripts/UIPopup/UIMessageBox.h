// UIMessageBox: the question and notice popup "MessageBox": title, body, one button row per type.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/platform/Enum.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupType.h"

namespace engine {
class Text;
}

namespace Orvik {

class UIZunToggle;

#define ORVIK_MEMBERS_MessageBoxType(X) X(OK, 0) X(OK_Cancel, 1) X(Yes_No, 2) X(Confirm_Cancel, 3)
#define ORVIK_MEMBERS_MessageBoxAction(X) X(Accept, 0) X(Deny, 1) X(AdsAccept, 2)

class UIMessageBox : public UIPopup {
  public:
    static constexpr std::string_view PopupName = "MessageBox";

    enum class MessageBoxType : int { VANTOR_ENUM_MEMBERS(ORVIK_MEMBERS_MessageBoxType) };
    enum class MessageBoxAction : int { VANTOR_ENUM_MEMBERS(ORVIK_MEMBERS_MessageBoxAction) };
    // true lets the box close; false keeps it open.
    using OnMessageBoxAction = std::function<bool(MessageBoxAction)>;

    struct MessageBoxParam {
        UIMessageBox::MessageBoxType MessageBoxType = UIMessageBox::MessageBoxType::OK;
        OnMessageBoxAction OnMessageBoxActionCallback;
        std::function<void()> OnMessageBoxShow;  // run each time the box starts showing
        std::string MessageTitle;
        std::string MessageBody;

        // The callback's answer; true without a callback.
        bool ExcuteAccept() const { return Run(MessageBoxAction::Accept); }
        bool ExcuteDeny() const { return Run(MessageBoxAction::Deny); }
        bool ExcuteAdsAccept() const { return Run(MessageBoxAction::AdsAccept); }

      private:
        bool Run(MessageBoxAction a) const {
            return OnMessageBoxActionCallback ? OnMessageBoxActionCallback(a) : true;
        }
    };
    using Param = MessageBoxParam;

    UIMessageBox() = default;
    UIMessageBox(const UIMessageBox&) = default;

    engine::Ref<UIZunToggle> _zunTglOK, _zunTglOKCancel, _zunTglYesNo, _zunTglConfirmCancel;
    engine::Ref<engine::Text> _tmpTitle, _tmpMessage;

    // The argument as a MessageBoxParam; null when missing or of another type (logged).
    const MessageBoxParam* MessageBoxParameter() const { return ParameterAs<MessageBoxParam>(); }
    void SetMessageBoxParameter(MessageBoxParam p) { Parameter = std::move(p); }

    void OnShowing() override;
    // A show of the box while it is Shown sets up the new question as well.
    void OnShown() override;
    void SetupData();

    // One answer per showing: taps after the answer that closes the box, during its hide or while it
    // is not shown are ignored.
    void OnOKClick() { Answer(MessageBoxAction::Accept); }
    void OnCancelClick() { Answer(MessageBoxAction::Deny); }
    void OnYesClick() { Answer(MessageBoxAction::Accept); }
    void OnNoClick() { Answer(MessageBoxAction::Deny); }

  private:
    void Answer(MessageBoxAction action);
    void StartQuestion();
    bool answered_ = false;
    int questions_ = 0;  // questions set up so far
};

VANTOR_ENUM_TABLE(UIMessageBox::MessageBoxType, ORVIK_MEMBERS_MessageBoxType)
VANTOR_ENUM_TABLE(UIMessageBox::MessageBoxAction, ORVIK_MEMBERS_MessageBoxAction)

}  // namespace Orvik
