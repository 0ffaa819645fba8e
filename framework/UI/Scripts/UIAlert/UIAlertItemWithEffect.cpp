// UIAlertItemWithEffect: the fade-in rise, the fade-out and the return to the pool of one toast.
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"

namespace Orvik {

namespace {
// Plays the two animated halves of a toast; the wait between them belongs to the manager.
// ShowFadeIn starts the fades and the rise together, and the end of the rise calls DisplayAlert,
// which later calls ShowFadeOut. OnDoneAlert closes the cycle by returning the item to the pool,
// either after the fade-out or early, when the manager retires the toast for a new alert.
void SetAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}
}  // namespace

void UIAlertItemWithEffect::ShowFadeIn(float alertTimeShow, float startPositionY, AlertType type,
                                       const std::vector<std::any>& data) {
    for (const auto& element : data) {
        const auto* text = std::any_cast<std::string>(&element);
        // Data without a usable text changes neither label nor background, yet the rise below
        // still runs and leads to DisplayAlert.
        if (!text || text->empty()) continue;
        if (auto* label = AlertMessage.Get()) {
            label->SetText(*text);
            label->SetColor(type != AlertType::Normal ? AlertErrorColor : AlertNormalColor);
            // Must follow SetColor, which brings in the alpha of the chosen colour, 1 by default.
            SetAlpha(label, 0);
            engine::FadeTo(label, 1, alertTimeShow).SetEase(engine::Ease::InExpo);
        }
        if (auto* bg = AlertBackground.Get()) {
            SetAlpha(bg, 0);
            engine::FadeTo(bg, 1, alertTimeShow).SetEase(engine::Ease::InExpo);
        }
    }
    // With the manager's default start of 320 and a MOVE_HEIGHT of 80, the toast travels from y
    // 320 to 400.
    transform()->SetLocalPosition({0, startPositionY, 0});
    engine::Ref<UIAlertItemWithEffect> self(this);
    engine::LocalMoveTo(transform(), {0, startPositionY + MOVE_HEIGHT, 0}, alertTimeShow)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self && self->Manager) self->Manager->DisplayAlert(self.Get());
        });
}

void UIAlertItemWithEffect::ShowFadeOut(UIAlertItemWithEffect* item, float alertTimeShow) {
    if (!item) return;
    if (auto* bg = item->AlertBackground.Get()) {
        SetAlpha(bg, 1);
        engine::FadeTo(bg, 0, alertTimeShow).SetEase(engine::Ease::OutExpo);
    }
    engine::Ref<UIAlertItemWithEffect> self(item);
    if (auto* label = item->AlertMessage.Get()) {
        SetAlpha(label, 1);
        // Only the label's fade reports completion, so one fade-out calls OnDoneAlert once
        // although two tweens run.
        engine::FadeTo(label, 0, alertTimeShow).SetEase(engine::Ease::OutExpo).OnComplete([self] {
            if (self) self->OnDoneAlert();
        });
    } else {
        // With no label to report the end, the item goes back at once, and OnDoneAlert stops the
        // background fade just started.
        item->OnDoneAlert();
    }
}

// Stopping the fades keeps them from changing the colours of an item that is already showing its
// next alert.
void UIAlertItemWithEffect::OnDoneAlert() {
    if (auto* label = AlertMessage.Get()) engine::Tweens::Kill(label);
    if (auto* bg = AlertBackground.Get()) engine::Tweens::Kill(bg);
    if (auto* m = Manager.Get()) m->EnqueueAlertItem(this);
}

}  // namespace Orvik
