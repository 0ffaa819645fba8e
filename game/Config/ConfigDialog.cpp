// Dialog index and lookup.
#include "game/Config/ConfigDialog.h"

namespace Vantor {

// Indexes the rows by Id, which GetById relies on, so it must run before any lookup.
void ConfigDialog::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
}

const ConfigDialogRecord* ConfigDialog::GetById(const std::string& id) const {
    return GetRecordByIndex<std::string>("Id", id);
}

}  // namespace Vantor
