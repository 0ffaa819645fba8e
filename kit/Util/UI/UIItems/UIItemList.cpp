// UIItemList.
#include "kit/Util/UI/UIItems/UIItemList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ZunUtils.h"
#include "kit/Util/UI/UIItems/UIIcon.h"
#include "kit/Util/UI/UIItems/UIItem.h"

namespace Tarnel {

// Builds one row per entry for sprites and item records alike, with a callback that fills the row
// for each kind. Existing children are taken in order before the template is cloned, and the rows
// used are recorded in _lstItems, which the joint jump walks later. The layout group is switched
// off while the rows change and back on at the end.
template <class Entry, class SetupRow>
void UIItemList::Build(const std::vector<Entry>& source, bool needNativeSize, bool forceRefresh,
                       SetupRow setupRow) {
    auto* container = _transContainer.Get();
    if (!container) return;
    auto* layout = _layoutGroup.Get();
    if (layout) layout->SetEnabled(false);
    if (forceRefresh) {
        while (container->childCount() > 0) container->GetChild(0)->SetParent(nullptr, true);
        auto* tmpl = _templateItem.Get();
        if (tmpl) tmpl->transform()->SetParent(container, false);
        for (auto& r : _lstItems) {
            auto* row = r.Get();
            if (row && row != tmpl && (!tmpl || row->gameObject()->name() != tmpl->gameObject()->name()))
                engine::Object::Destroy(row->gameObject());
        }
    }
    // Cleared only now, since the refresh above finds the last build's rows through this list.
    _lstItems.clear();
    // Taken before cloning: a live count would let the next entry pick up the clone just made for
    // the previous one.
    int count = container->childCount();
    int next = 0;  // the next child to look at
    for (const auto& entry : source) {
        UIItem* row = nullptr;
        while (!row && next < count) row = container->GetChild(next++)->GetComponent<UIItem>();
        if (!row) row = Orvik::ZunUtils::InstantiateObject(_templateItem.Get(), container);
        // Leaves the loop rather than the method, so the layout group is still switched on again
        // below.
        if (!row) break;
        row->gameObject()->SetActive(true);
        setupRow(row, entry);
        // A record's picture may still be loading here, so this sees the sprite of the moment; the
        // icon sets its size again when the load ends.
        if (needNativeSize)
            if (auto* icon = row->Icon(); icon && icon->CanNativeSize()) {
                auto r = icon->ImgIcon()->sprite()->rect();
                icon->ImgIcon()->rectTransform()->SetSizeDelta({r.width, r.height});
            }
        _lstItems.emplace_back(row);
    }
    // With five rows and three entries the last two are hidden. Children passed over earlier for
    // having no UIItem lie before next and keep their state.
    for (int i = next; i < count; ++i) container->GetChild(i)->gameObject()->SetActive(false);
    if (layout) layout->SetEnabled(true);
}

void UIItemList::Setup(const std::vector<std::shared_ptr<engine::Sprite>>& spriteLst, bool needNativeSize,
                       bool forceRefresh) {
    // The quantity of 0 is below the default threshold of 1, so such rows hide their quantity
    // label.
    Build(spriteLst, needNativeSize, forceRefresh,
          [](UIItem* row, const std::shared_ptr<engine::Sprite>& s) { row->Setup(s, "", 0, false, false); });
}

void UIItemList::Setup(const std::vector<ItemInfo>& lstItems, bool needNativeSize, bool forceRefresh) {
    Build(lstItems, needNativeSize, forceRefresh,
          [](UIItem* row, const ItemInfo& info) { row->Setup(info); });
}

engine::Task<void> UIItemList::PlayJumpEffect() {
    // Rows destroyed since the build are skipped.
    std::vector<engine::Task<void>> jumps;
    for (auto& r : _lstItems)
        if (auto* row = r.Get()) jumps.push_back(row->PlayJump(false));
    return engine::WhenAll(std::move(jumps));
}

}  // namespace Tarnel
