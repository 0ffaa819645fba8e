// UIAlertItem: laying out the parts of a multi-part alert and its rise.
#include "framework/UI/Scripts/UIAlert/UIAlertItem.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/UI/Scripts/UIAlert/UIAlertManager.h"

namespace Orvik {

namespace {
// Builds an alert from pooled copies of a label and an image template, then raises the whole item
// and returns it to its manager. Show walks the data in order: each usable element takes the next
// part from its pool, is placed by its index in the data and starts its own fade. The end of the
// rise, not of the fades, hands the item back.
template <class T>
T* TakePart(std::vector<engine::Ref<T>>& pool, int& used, const T* templ, engine::Transform* container) {
    T* part = used < static_cast<int>(pool.size()) ? pool[static_cast<size_t>(used)].Get() : nullptr;
    if (!part) {
        if (!templ) return nullptr;
        part = engine::Object::Instantiate(templ, container, false);
        if (!part) return nullptr;
        // A destroyed part is replaced in its own slot, so the parts in use stay at the front of
        // the pool; the hiding loops in Show depend on that.
        if (used < static_cast<int>(pool.size()))
            pool[static_cast<size_t>(used)] = part;
        else
            pool.emplace_back(part);
    }
    // Counts only parts really delivered, so the caller's counter is also the index of the first
    // unused slot.
    ++used;
    part->gameObject()->SetActive(true);
    return part;
}

void FadePart(engine::Graphic* g, float alertTimeShow, int index) {
    g->transform()->SetSiblingIndex(index);
    engine::Color c = g->color();
    // A reused image still has alpha 0 from its last fade.
    c.a = 1;
    g->SetColor(c);
    // The one-second fade is placed at the end of the rise: an alertTimeShow of 3 gives a delay of
    // 2, so both end at 3 s. At 1 or less there is no delay.
    float delay = alertTimeShow - 1 > 0 ? alertTimeShow - 1 : 0;
    engine::FadeTo(g, 0, 1).SetDelay(delay).SetEase(engine::Ease::OutExpo);
}
}  // namespace

// The templates serve only as sources for copies; TakePart activates each copy it hands out.
void UIAlertItem::Awake() {
    if (auto* m = AlertMessage.Get()) m->gameObject()->SetActive(false);
    if (auto* i = AlertIcon.Get()) i->gameObject()->SetActive(false);
}

void UIAlertItem::Show(float alertTimeShow, float startPositionY, AlertType type,
                       const std::vector<std::any>& data) {
    engine::Transform* container = Container ? Container.Get() : transform();
    int labels = 0;
    int images = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        const std::any& element = data[i];
        if (const auto* text = std::any_cast<std::string>(&element); text && !text->empty()) {
            if (auto* label = TakePart(*_msgPool, labels, AlertMessage.Get(), container)) {
                label->SetText(*text);
                label->SetColor(type != AlertType::Normal ? AlertErrorColor : AlertNormalColor);
                FadePart(label, alertTimeShow, static_cast<int>(i));
            }
        } else if (const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&element);
                   sprite && *sprite) {
            if (auto* image = TakePart(*_imgPool, images, AlertIcon.Get(), container)) {
                image->SetSprite(*sprite);
                FadePart(image, alertTimeShow, static_cast<int>(i));
            }
        } else {
            // Empty strings and null sprites also end here, as does a text stored as const char*
            // instead of std::string. The index still advances: in {"a", 5, "b"} the labels get
            // sibling indices 0 and 2.
            engine::Debug::LogError("[Show Alert] Wrong data");
        }
    }
    // Parts left from a longer alert are hidden: after three texts, an alert with one text leaves
    // labels at 1 and switches off slots 1 and 2.
    for (size_t i = static_cast<size_t>(labels); i < _msgPool->size(); ++i)
        if (auto* l = (*_msgPool)[i].Get()) l->gameObject()->SetActive(false);
    for (size_t i = static_cast<size_t>(images); i < _imgPool->size(); ++i)
        if (auto* m = (*_imgPool)[i].Get()) m->gameObject()->SetActive(false);
    transform()->SetLocalPosition({0, startPositionY, 0});
    // The tween can outlive the item, so its callback holds a Ref and tests it.
    engine::Ref<UIAlertItem> self(this);
    engine::LocalMoveTo(transform(), {0, startPositionY + MOVE_HEIGHT, 0}, alertTimeShow)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self && self->Manager) self->Manager->EnqueueAlertItem(self.Get());
        });
}

}  // namespace Orvik
