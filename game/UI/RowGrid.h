// Grids of item cells shown as rows of a recycled list: the list's one-time set-up, the row count, and
// the rebuild that keeps the list's place when the row count stays.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/RecycledListView.h"

namespace Vantor::RowGrid {

// Rows for `items` cells, `perRow` to a row (perRow > 0).
inline int RowCount(int items, int perRow) {
    return items / perRow + (items % perRow != 0 ? 1 : 0);
}

// The row template (by its object's name) and the row binder; the list starts with 0 rows.
inline void Init(engine::RecycledListView& scroll, engine::GameObject* rowTemplate,
                 std::function<void(int, engine::GameObject*)> bind) {
    if (rowTemplate) scroll.AddTemplate(rowTemplate->name(), rowTemplate);
    scroll.onBindRow = std::move(bind);
    scroll.SetItemCount(0);
}

// An unchanged row count refreshes the rows on screen without moving the list; another count is set
// and the list goes back to its top.
inline void Show(engine::RecycledListView& scroll, int rows) {
    if (scroll.itemCount() == rows) {
        scroll.Refresh();
    } else {
        scroll.SetItemCount(rows);
        scroll.ScrollToIndex(0);
    }
}

}  // namespace Vantor::RowGrid
