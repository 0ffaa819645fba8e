// ItemInfo: one item of any kind, by id and item type, with an amount.
#pragma once

#include <any>
#include <string>

namespace Tarnel {

struct ItemInfo {
    std::string Id;
    std::string ItemType;     // the key of the icon look-ups and of the reward-animation registers
    double Quantity = 0;      // negative for a loss
    std::string QuantityStr;  // replaces the number on the loss form of a quantity label
    // Carried for the host program.
    std::string ShowOption;
    bool CanUseItem = true;
    std::string Tag;
    bool IsConverted = false;
    std::any Param;

    ItemInfo() = default;
    // Every field but IsConverted, which starts false in the copy.
    ItemInfo(const ItemInfo& info)
        : Id(info.Id),
          ItemType(info.ItemType),
          Quantity(info.Quantity),
          QuantityStr(info.QuantityStr),
          ShowOption(info.ShowOption),
          CanUseItem(info.CanUseItem),
          Tag(info.Tag),
          Param(info.Param) {}
    ItemInfo& operator=(const ItemInfo&) = default;
    ItemInfo(ItemInfo&&) = default;
    ItemInfo& operator=(ItemInfo&&) = default;
};

}  // namespace Tarnel
