// UINoticeItem<T>: one badge, a coloured marker with a number that follows a trigger's notice.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/Util/UI/UINotice/UINoticeManager.h"

namespace Tarnel {

template <class T>
class UINoticeItem : public engine::Behaviour {
  public:
    UINoticeItem() = default;
    UINoticeItem(const UINoticeItem&) = default;

    T Trigger{};
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _txt;  // optional
    std::shared_ptr<engine::Sprite> _sprGreen;
    std::shared_ptr<engine::Sprite> _sprYellow;
    std::shared_ptr<engine::Sprite> _sprRed;
    bool _runInAwake = true;  // registers itself when created

    void Awake() override {
        if (_runInAwake) UINoticeManager<T>::Instance().AddUIItem(this);
    }
    void OnDestroy() override { UINoticeManager<T>::Instance().Unlist(this); }

    // No notice hides the badge; otherwise it shows unless the status is None.
    virtual void Show(const NoticeInfo* info) {
        if (!info) {
            gameObject()->SetActive(false);
            return;
        }
        gameObject()->SetActive(info->Status != NoticeStatus::None);
        if (auto* txt = _txt.Get()) txt->SetText(std::to_string(info->Number));
        auto* img = _imgIcon.Get();
        if (!img) return;
        switch (info->Status) {
            case NoticeStatus::Green:
                img->SetSprite(_sprGreen);
                break;
            case NoticeStatus::Yellow:
                img->SetSprite(_sprYellow);
                break;
            case NoticeStatus::Red:
                img->SetSprite(_sprRed);
                break;
            case NoticeStatus::None:
                break;
        }
    }

    // Leaves the old trigger (hidden) and shows the new one's notice.
    void UpdateTrigger(const T& newTrigger) {
        auto& manager = UINoticeManager<T>::Instance();
        manager.RemoveUIItem(this);
        Trigger = newTrigger;
        manager.AddUIItem(this);
    }
};

}  // namespace Tarnel
