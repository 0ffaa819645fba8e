// Rules that classify a reward item id (exact id, numeric range or contained text) as an ItemType.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigItemTypeRecord {
    Vantor::ItemType ItemType{};
    std::string SubCategory;
    std::string Category;
    std::string Equal;   // an id that matches exactly
    int32_t RangeMin{};  // a numeric id other than 0 in [RangeMin, RangeMax] matches
    int32_t RangeMax{};
    std::string Contain;  // a matching id contains it; empty: no such rule
    TARNEL_CONFIG_RECORD(ConfigItemTypeRecord, ItemType, SubCategory, Category, Equal, RangeMin, RangeMax,
                         Contain)

    bool Matches(const std::string& id) const;
};

class ConfigItemType : public Tarnel::ConfigDataTable<ConfigItemTypeRecord> {
  public:
    void RebuildIndex() override;
    // The first row in file order that matches the id, or null.
    const ConfigItemTypeRecord* GetRecordById(const std::string& id) const;
    const ConfigItemTypeRecord* GetRecordByItemType(Vantor::ItemType type) const;
    // None when no row matches.
    Vantor::ItemType GetItemType(const std::string& id) const;
    // Empty when no row matches.
    std::string GetSubCategory(const std::string& id) const;
    std::string GetCategory(const std::string& id) const;
    const RecordList* GetLstRecordInSubCategory(const std::string& subCategory) const;
    const RecordList* GetLstRecordInCategory(const std::string& category) const;
    // Distinct sub-categories of the category's rows, in order of first appearance. A category
    // without rows is a data error: logged, empty.
    std::vector<std::string> GetSubCategoryInCategory(const std::string& category) const;
};

}  // namespace Vantor
