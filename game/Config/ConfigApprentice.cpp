// Apprentice index and rank walks.
#include "game/Config/ConfigApprentice.h"

namespace Vantor {

// Maps a point total to a rank by scanning the rows, since an exact-key index cannot answer a
// total that lies between two thresholds.
void ConfigApprentice::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Point", false);
}

const ConfigApprenticeRecord* ConfigApprentice::GetCurRecordByPoint(int32_t totalPoint) const {
    const ConfigApprenticeRecord* passed = nullptr;
    for (const ConfigApprenticeRecord& row : Records()) {
        // With rows at 0, 100 and 250, a total of 100 passes the first two, and
        // GetNextRecordByPoint gives the 250 row.
        if (row.Point > totalPoint) break;
        passed = &row;
    }
    return passed;
}

int32_t ConfigApprentice::GetApprenticeByPoint(int32_t totalPoint) const {
    const ConfigApprenticeRecord* passed = GetCurRecordByPoint(totalPoint);
    return passed == nullptr ? 1 : passed->Apprentice;
}

const ConfigApprenticeRecord* ConfigApprentice::GetNextRecordByPoint(int32_t totalPoint) const {
    for (const ConfigApprenticeRecord& row : Records())
        if (row.Point > totalPoint) return &row;
    return nullptr;
}

}  // namespace Vantor
