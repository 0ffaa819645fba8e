// Graphic: colour, tint fades and registration with the UI pass.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Holds a graphic's colour and a separate tint that fades run on, and fills the graphic slot of
// the UI slots while enabled. CrossFadeAlpha goes through CrossFadeColor, which keeps at most one
// fade per graphic by giving its tween an id built from the instance id.
void Graphic::SetColor(Color c) {
    color_ = c;
}

void Graphic::SetRaycastTarget(bool v) {
    raycastTarget_ = v;
    RectTransform::MarkLayoutDirty();
}

void Graphic::SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? RectTransform::Of(transform()) : nullptr;
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the tint keeps its present alpha and only the colour channels fade.
    if (!useAlpha) target.a = tint_.a;
    // A new fade replaces a running one.
    Tweens::Kill(std::string_view("UI.CrossFade." + std::to_string(GetInstanceID())));
    // Written as a negation so that a NaN duration also sets the tint at once, as does zero, a
    // negative value or an inactive graphic.
    if (!(duration > 0) || !isActiveAndEnabled()) {
        tint_ = target;
        return;
    }
    Ref<Graphic> self(this);
    // The tween may outlive the graphic, so both callbacks check the Ref; white is just a fallback
    // for the getter.
    Tweens::To([self] { return self ? self->tint_ : Color::white(); },
               [self](Color c) {
                   if (self) self->tint_ = c;
               },
               target, duration, this)
        .SetEase(Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .SetId("UI.CrossFade." + std::to_string(GetInstanceID()));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color t = tint_;
    t.a = alpha;
    CrossFadeColor(t, duration, ignoreTimeScale, true);
}

void Graphic::SetLayoutDirty() {
    RectTransform::MarkChangedOn(this);
}

void Graphic::OnEnable() {
    RectTransform::SetSlot<Graphic>(this, &RectTransform::UISlots::graphic, this, true);
}
void Graphic::OnDisable() {
    RectTransform::SetSlot<Graphic>(this, &RectTransform::UISlots::graphic, this, false);
}

}  // namespace engine
