// Fading the loading overlay, its backgrounds and its progress bar.
#include "kit/Util/OverlayLoading/TarnelOverlayLoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Tarnel {

// Moves the overlay between shown and hidden, guarded by IsShowing: Show acts only while it is
// false and Hide only while it is true, so repeated calls do nothing. Both fades share _tweener,
// which is killed before a new one starts. A background that is neither the default nor in the
// randomized list is a one-off, and the overlay destroys it when another replaces it or when
// hiding ends. Null is not a one-off.
bool TarnelOverlayLoading::IsOneOff(const TarnelOverlayLoadingBackground* bg) const {
    if (!bg || bg == _defaultBackgorund.Get()) return false;
    for (const auto& r : _lstRandomizedBackgrounds)
        if (r.Get() == bg) return false;
    return true;
}

TarnelOverlayLoadingBackground* TarnelOverlayLoading::RandomBackground() const {
    if (_lstRandomizedBackgrounds.empty()) return nullptr;
    const int i = engine::Random::Range(0, static_cast<int>(_lstRandomizedBackgrounds.size()));
    return _lstRandomizedBackgrounds[static_cast<size_t>(i)].Get();
}

void TarnelOverlayLoading::Show(bool instant, TarnelOverlayLoadingBackground* bg) {
    if (IsShowing) return;
    IsShowing = true;
    _tweener.Kill();
    if (!bg) bg = RandomBackground();
    // With no background to show, the overlay still fades in and _curBackground stays as it was.
    if (bg) {
        auto* rt = bg->RTrans.Get();
        auto* container = _bgContainer.Get();
        // A background already under the container keeps its layout. One from elsewhere is reset,
        // and anchors 0 to 1 with zero offsets stretch it over the container.
        if (rt && container && rt->parent() != container) {
            rt->SetParent(container, false);
            rt->SetLocalScale({1, 1, 1});
            rt->SetLocalEulerAngles({0, 0, 0});
            rt->SetLocalPosition({0, 0, 0});
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetOffsetMin({0, 0});
            rt->SetOffsetMax({0, 0});
        }
        if (auto* cur = _curBackground.Get(); cur && cur != bg) {
            // A one-off background replaced before the overlay hid would otherwise stay behind.
            if (IsOneOff(cur))
                engine::Object::Destroy(cur->gameObject());
            else
                cur->Hide();
        }
        _curBackground = bg;
        bg->Show();
    }
    gameObject()->SetActive(true);
    auto* group = _canvasGroup.Get();
    if (!group) return;
    if (instant) {
        group->SetAlpha(1);
    } else {
        group->SetAlpha(0);
        _tweener = engine::FadeTo(group, 1, _tweenDuration);
    }
}

void TarnelOverlayLoading::Hide(bool instant) {
    if (!IsShowing) return;
    IsShowing = false;
    _tweener.Kill();
    auto* group = _canvasGroup.Get();
    // Without a canvas group there is nothing to fade, so hiding ends at once.
    if (instant || !group) {
        EndHide();
        return;
    }
    // The overlay may be destroyed during the fade, so the callback tests this reference before
    // using it.
    engine::Ref<TarnelOverlayLoading> self(this);
    _tweener = engine::FadeTo(group, 0, _tweenDuration).OnComplete([self] {
        if (!self) return;
        // Cleared before EndHide deactivates the object, so OnDisable does not kill a tween that
        // is still completing.
        self->_tweener = {};
        self->EndHide();
    });
}

void TarnelOverlayLoading::EndHide() {
    gameObject()->SetActive(false);
    auto* cur = _curBackground.Get();
    // Past this test cur is not null, because IsOneOff is false for null.
    if (!IsOneOff(cur)) return;
    auto* def = _defaultBackgorund.Get();
    if (def) def->Show();
    engine::Object::Destroy(cur->gameObject());
    _curBackground = def;
}

void TarnelOverlayLoading::SetPercent(int percent) {
    if (auto* s = _sliderLoad.Get()) {
        s->SetValue(static_cast<float>(percent) / 100.f);
        s->gameObject()->SetActive(true);
    }
    if (auto* t = _txtPercent.Get()) t->SetText(std::to_string(percent) + "%");
}

void TarnelOverlayLoading::SetPercent(float value) {
    const double scaled = static_cast<double>(value) * 100.0;
    // NaN and infinity show as 0%.
    if (!std::isfinite(scaled)) {
        SetPercent(0);
        return;
    }
    // The clamp keeps the value within int range before the cast. For example, 0.123 gives 12.3
    // and shows 13%, while 0.25 gives 25 - 0.0001 and stays at 25%.
    SetPercent(static_cast<int>(std::ceil(std::clamp(scaled, -1e6, 1e6) - 1e-4)));
}

void TarnelOverlayLoading::EnableSlider(bool value) {
    if (auto* s = _sliderLoad.Get()) s->gameObject()->SetActive(value);
}

void TarnelOverlayLoading::OnDisable() {
    _tweener.Kill();
}

}  // namespace Tarnel
