// Item-type rules, indexes and lookups.
#include "game/Config/ConfigItemType.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Number.h"

namespace Vantor {

// Classifies an item id by testing the rows in file order; the first match supplies the item type,
// sub-category and category. A row matches by exact text, numeric range or contained text, and one
// of them is enough. When rules overlap, row order decides, so a narrow rule must stand before a
// broad one. The getters that take an id repeat the scan on each call, while those that take a
// type or category use the indexes.
bool ConfigItemTypeRecord::Matches(const std::string& id) const {
    if (Equal == id) return true;
    // An id that is no integer counts as 0, which never matches a range.
    const int32_t number = engine::ParseInt32(id).value_or(0);
    // Both ends are inclusive: with 100 to 199, "100" and "199" match and "200" does not. Without
    // the zero test, a text id would match a row whose range is left at the default 0 to 0.
    if (number != 0 && RangeMin <= number && number <= RangeMax) return true;
    // Searching for an empty string succeeds in any id, so without the emptiness test a row
    // lacking this rule would match everything.
    return !Contain.empty() && id.find(Contain) != std::string::npos;
}

void ConfigItemType::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<Vantor::ItemType>("ItemType", false);
    RebuildIndexByField<std::string>("SubCategory", true);
    RebuildIndexByField<std::string>("Category", true);
}

const ConfigItemTypeRecord* ConfigItemType::GetRecordById(const std::string& id) const {
    for (const ConfigItemTypeRecord& row : Records())
        if (row.Matches(id)) return &row;
    return nullptr;
}

const ConfigItemTypeRecord* ConfigItemType::GetRecordByItemType(Vantor::ItemType type) const {
    return GetRecordByIndex<Vantor::ItemType>("ItemType", type);
}

Vantor::ItemType ConfigItemType::GetItemType(const std::string& id) const {
    const ConfigItemTypeRecord* row = GetRecordById(id);
    return row == nullptr ? Vantor::ItemType::None : row->ItemType;
}

std::string ConfigItemType::GetSubCategory(const std::string& id) const {
    const ConfigItemTypeRecord* row = GetRecordById(id);
    return row == nullptr ? std::string() : row->SubCategory;
}

std::string ConfigItemType::GetCategory(const std::string& id) const {
    const ConfigItemTypeRecord* row = GetRecordById(id);
    return row == nullptr ? std::string() : row->Category;
}

const ConfigItemType::RecordList* ConfigItemType::GetLstRecordInSubCategory(
    const std::string& subCategory) const {
    return GetRecordsByIndex<std::string>("SubCategory", subCategory);
}

const ConfigItemType::RecordList* ConfigItemType::GetLstRecordInCategory(const std::string& category) const {
    return GetRecordsByIndex<std::string>("Category", category);
}

std::vector<std::string> ConfigItemType::GetSubCategoryInCategory(const std::string& category) const {
    std::vector<std::string> out;
    const RecordList* rows = GetLstRecordInCategory(category);
    if (rows == nullptr) {
        engine::Debug::LogError("ConfigItemType has no rows in category " + category);
        return out;
    }
    // The linear search keeps the order of first appearance: rows with sub-categories A, B, A give
    // A, B.
    for (const ConfigItemTypeRecord* row : *rows)
        if (std::find(out.begin(), out.end(), row->SubCategory) == out.end()) out.push_back(row->SubCategory);
    return out;
}

}  // namespace Vantor
