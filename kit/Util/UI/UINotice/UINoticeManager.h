// UINoticeManager<T>: the notices of the triggers of type T and the badges that follow them.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kit/Util/UI/UINotice/NoticeInfo.h"

namespace Tarnel {

template <class T>
class UINoticeItem;

template <class T>
class UINoticeManager {
  public:
    // One shared manager per trigger type, never cleared.
    static UINoticeManager& Instance() {
        static UINoticeManager instance;
        return instance;
    }

    // The trigger's notice, or none.
    const NoticeInfo* GetNotice(const T& trigger) const {
        for (auto& [t, info] : _dctInfo)
            if (t == trigger) return &info;
        return nullptr;
    }

    // Appends the badge to its trigger's list (twice when registered twice) and shows the notice.
    void AddUIItem(UINoticeItem<T>* item) {
        if (!item) return;
        ItemsOf(item->Trigger, true)->emplace_back(item);
        item->Show(GetNotice(item->Trigger));
    }

    // Removes the badge's first entry and hides it; nothing for a trigger without a list.
    void RemoveUIItem(UINoticeItem<T>* item) {
        if (!item || !Unlist(item)) return;
        item->gameObject()->SetActive(false);
    }

    // Sets a notice directly; the same status and number change nothing.
    void UpdateInfo(const T& trigger, NoticeStatus status, int number) {
        if (auto* info = Find(trigger)) {
            if (info->Status == status && info->Number == number) return;
            info->Status = status;
            info->Number = number;
        } else {
            _dctInfo.emplace_back(trigger, NoticeInfo{status, number, {}});
        }
        Refresh(trigger);
    }

    // Counts a source in; a source already counted stores the status without a redraw.
    void AddInfo(const T& trigger, NoticeStatus status, const std::string& source) {
        if (auto* info = Find(trigger)) {
            info->Status = status;
            if (std::find(info->Source.begin(), info->Source.end(), source) != info->Source.end()) return;
            info->Source.push_back(source);
            info->Number = static_cast<int>(info->Source.size());
        } else {
            _dctInfo.emplace_back(trigger, NoticeInfo{status, 1, {source}});
        }
        Refresh(trigger);
    }

    // Counts a source out; a source not counted stores the status without a redraw. The notice
    // stays stored with no sources left.
    void RemoveInfo(const T& trigger, NoticeStatus status, const std::string& source) {
        auto* info = Find(trigger);
        if (!info) return;
        info->Status = status;
        auto it = std::find(info->Source.begin(), info->Source.end(), source);
        if (it == info->Source.end()) return;
        info->Source.erase(it);
        info->Number = static_cast<int>(info->Source.size());
        Refresh(trigger);
    }

    // The badge's first entry leaves its list, without hiding it (for a badge being destroyed).
    bool Unlist(UINoticeItem<T>* item) {
        auto* list = ItemsOf(item->Trigger, false);
        if (!list) return false;
        auto it = std::find_if(list->begin(), list->end(), [item](auto& r) { return r.Get() == item; });
        if (it != list->end()) list->erase(it);
        return true;
    }

    std::vector<std::pair<T, std::vector<engine::Ref<UINoticeItem<T>>>>> _dctUIItems;
    std::vector<std::pair<T, NoticeInfo>> _dctInfo;

  private:
    UINoticeManager() = default;

    NoticeInfo* Find(const T& trigger) {
        for (auto& [t, info] : _dctInfo)
            if (t == trigger) return &info;
        return nullptr;
    }
    std::vector<engine::Ref<UINoticeItem<T>>>* ItemsOf(const T& trigger, bool create) {
        for (auto& [t, list] : _dctUIItems)
            if (t == trigger) return &list;
        if (!create) return nullptr;
        _dctUIItems.emplace_back(trigger, std::vector<engine::Ref<UINoticeItem<T>>>{});
        return &_dctUIItems.back().second;
    }
    // Every badge of the trigger that still exists, in registration order.
    void Refresh(const T& trigger) {
        auto* list = ItemsOf(trigger, false);
        if (!list) return;
        auto badges = *list;  // a badge's Show may register or unregister others
        const NoticeInfo* info = GetNotice(trigger);
        for (auto& r : badges)
            if (auto* badge = r.Get()) badge->Show(info);
    }
};

}  // namespace Tarnel
