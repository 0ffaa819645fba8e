// One HUD block that slides between an authored hidden and shown anchored position.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

class UIGlobalAnimation_SettingItemInfo;

class UIGlobalAnimationItem : public engine::Behaviour {
  public:
    std::string _name;
    engine::Ref<engine::Canvas> _canvas;  // the block's own canvas when not set
    engine::Ref<engine::RectTransform> _rTransCanvasRoot;
    engine::Ref<engine::RectTransform> _rTrans;
    int _originalAnchor = 4;  // text-anchor code of the block's own anchored frame
    engine::Vector2 _diablePos{0, 0};
    engine::Vector2 _enablePos{0, 0};
    float _durationSecond = 0.5f;
    float _delaySecond = 0.f;
    engine::Ease _ease = engine::Ease::OutBack;
    float _easeOverShoot = 1.f;
    float _hideDurationSecond = 0.5f;
    float _hideDelaySecond = 0.f;
    engine::Ease _hideEase = engine::Ease::InBack;
    float _hideEaseOverShoot = 1.f;
    engine::Event<> _onShown;
    engine::Event<> _onHidden;

    const std::string& Name() const { return _name; }

    void Awake() override;

    // Slides to the shown position (the custom one when `setting` asks for it). Ends at once when the
    // block is already there; otherwise after the duration plus delay in scaled time, even when a later
    // slide killed this one's tween.
    engine::Task<void> Show(const UIGlobalAnimation_SettingItemInfo* setting);
    // Slides (or with `instant` jumps) to the hidden position; the wait is the same either way.
    engine::Task<void> Hide(bool instant);
    // AnchorPos measured from the setting's canvas corner, in the block's own anchored frame.
    engine::Vector2 CalculatePosition(const UIGlobalAnimation_SettingItemInfo& setting) const;
};

}  // namespace Tarnel
