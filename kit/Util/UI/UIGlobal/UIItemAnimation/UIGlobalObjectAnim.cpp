// UIGlobalObjectAnim.
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjectAnim.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "kit/Util/UI/UIItems/ItemNumberFormat.h"
#include "kit/Util/UI/UIItems/UIIcon.h"

namespace Tarnel {

namespace {
// Takes one reward item from setup through an optional delay and its animation to deactivation,
// and converts points through the UI camera. Play is the fixed frame around the virtual Setup and
// RunAnim. Item data is fetched through NeedInfo, so a play without an item still works if the
// icon is off or has a custom sprite and the text is off or custom.
engine::Camera* UICamera() {
    auto* m = Orvik::UIManager::IsInstanceValid() ? Orvik::UIManager::Instance() : nullptr;
    return m ? m->UICamera.Get() : nullptr;
}
}  // namespace

engine::Vector3 UIGlobalObjectAnim::ScreenToWorld(engine::Vector2 screen) {
    if (auto* cam = UICamera()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

engine::Vector2 UIGlobalObjectAnim::WorldToScreen(engine::Vector3 world) {
    if (auto* cam = UICamera()) {
        auto s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

engine::Task<void> UIGlobalObjectAnim::WaitTween(engine::Tween tween, engine::Ref<UIGlobalObjectAnim> self) {
    // The second condition ends the wait when the item is gone, even if the tween is still active.
    co_await engine::WaitUntil([tween, self] { return !tween.IsActive() || !self; });
}

const ItemInfo& UIGlobalObjectAnim::NeedInfo(const Param& param) {
    if (!param.Info) throw std::invalid_argument("[UIGlobalObjectAnim]: the play has no item");
    return *param.Info;
}

void UIGlobalObjectAnim::ResetIconColor() {
    if (auto* icon = _uiIcon.Get())
        if (auto* img = icon->ImgIcon()) img->SetColor({1, 1, 1, 1});
}

void UIGlobalObjectAnim::Setup(const Param& param) {
    if (auto* icon = _uiIcon.Get()) {
        if (param.EnableIcon) {
            if (param.CustomSprite) {
                if (auto* img = icon->ImgIcon()) img->SetSprite(param.CustomSprite);
            } else {
                const auto& info = NeedInfo(param);
                icon->Setup(info.Id, info.ItemType);
            }
            // Scales the image, not the icon object, and sets it on every play with an icon, so an
            // earlier play's scale does not linger.
            if (auto* img = icon->ImgIcon())
                img->transform()->SetLocalScale({param.IconScale, param.IconScale, 1});
            icon->gameObject()->SetActive(true);
        } else {
            icon->gameObject()->SetActive(false);
        }
    }
    auto* gain = _txtQuatity.Get();
    auto* loss = _txtNegativeQuatity.Get();
    // Both labels are cleared first, because a reused item still shows its last text and at most
    // one label is filled below.
    if (gain) gain->SetText("");
    if (loss) loss->SetText("");
    if (!param.EnableText) return;
    if (param.CustomTxt) {
        if (gain) gain->SetText(*param.CustomTxt);
        return;
    }
    double q = NeedInfo(param).Quantity;
    // A quantity of 5 goes to the gain label with a plus sign in front; -3 goes to the loss label
    // with no sign added here, and so does 0.
    if (q > 0) {
        if (gain) gain->SetText("+" + ItemNumberFormat::General(q));
    } else if (loss) {
        loss->SetText(ItemNumberFormat::General(q));
    }
}

// The parameter is taken by value so that the coroutine owns it across its suspensions, whatever
// happens to the caller's copy.
engine::Task<void> UIGlobalObjectAnim::Play(Param param) {
    engine::Ref<UIGlobalObjectAnim> self(this);
    std::exception_ptr error;
    try {
        Setup(param);
        if (param.Delay > 0) {
            // Rounds down to whole milliseconds: 0.2505 becomes 0.25, and a delay under one
            // millisecond becomes 0.
            double seconds = std::floor(static_cast<double>(param.Delay) * 1000.0) / 1000.0;
            co_await engine::Delay(seconds);
        }
        // The object may have been destroyed during the delay; the animation is then skipped and
        // the play ends without an error.
        if (self) {
            self->gameObject()->SetActive(true);
            co_await self->RunAnim(param);
        }
    } catch (...) {
        // Kept until the object has been deactivated, so a failed play also gives its item back
        // before the caller sees the error.
        error = std::current_exception();
    }
    if (self) self->gameObject()->SetActive(false);
    if (error) std::rethrow_exception(error);
}

}  // namespace Tarnel
