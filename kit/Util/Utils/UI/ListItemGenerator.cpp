// Row cloning and show/hide of the list item generator.
#include "kit/Util/Utils/UI/ListItemGenerator.h"

#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"

namespace Tarnel {

// Both Setup forms go through Prepare, which grows the row pool by cloning when it is too short
// and then rebuilds _lstActiveItems from it. Clones stay in the pool, so a smaller total hides
// them and a larger one later reuses them.
const std::vector<engine::Ref<engine::GameObject>>& ListItemGenerator::Setup(int totalItem) {
    static const std::vector<engine::Ref<engine::GameObject>> kNone;
    if (!Prepare(totalItem, true)) return kNone;  // nothing else changes
    return _lstActiveItems;
}

bool ListItemGenerator::Prepare(int totalItem, bool setTabInteractive) {
    if (_lstAllItems.empty() || !_lstAllItems[0]) {
        engine::Debug::LogError("[ListItemGenerator]: need at least 1 item for prefab!");
        return false;
    }
    const int count = static_cast<int>(_lstAllItems.size());
    if (count < totalItem) {
        engine::GameObject* prefab = _lstAllItems[0].Get();
        // Set on the template before cloning, so the copies are made from a row with interaction
        // on.
        if (setTabInteractive)
            if (auto* tab = prefab->GetComponent<Orvik::UIZunTab>()) tab->SetInteraction(true);
        for (int i = count; i < totalItem; ++i)
            _lstAllItems.emplace_back(engine::Object::Instantiate(prefab, _container.Get(), false));
    }
    _lstActiveItems.clear();
    for (size_t i = 0; i < _lstAllItems.size(); ++i) {
        engine::GameObject* row = _lstAllItems[i].Get();
        if (!row) continue;  // destroyed by someone else: skipped, never revived
        row->SetActive(false);
        // The index is compared as int so that a negative total hides every row; an unsigned
        // comparison would show them all.
        if (static_cast<int>(i) < totalItem) {
            row->SetActive(true);
            _lstActiveItems.emplace_back(row);
        }
    }
    return true;
}

}  // namespace Tarnel
