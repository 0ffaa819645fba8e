// UIItem: an item's icon, name and quantity label; it can send its item flying to the HUD.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "kit/Util/UI/UIItems/ItemInfo.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace Tarnel {

class UIIcon;

class UIItem : public engine::Behaviour {
  public:
    using GetItemName = std::function<std::string(const std::string& id, const std::string& itemType)>;

    UIItem() = default;
    UIItem(const UIItem&) = default;

    // Static: the last registration wins and serves every item widget.
    static void RegisterItemName(GetItemName func);

    engine::Ref<UIIcon> _uIIcon;
    engine::Ref<engine::Text> _txtName;      // optional
    engine::Ref<engine::Text> _txtQuantity;  // optional
    std::string _strPrefix = "+";            // before a gain
    std::string _strSuffix;                  // after a gain
    std::string _strNegativePrefix;          // before a loss or zero
    std::string _strNegativeSuffix;          // after a loss or zero
    int _valueThreshold = 1;                 // smallest amount whose label shows
    bool _quantityFormatMoney = false;       // "###,###,##0"
    std::string Id;
    double Quantity = 0;
    std::string ItemType;

    UIIcon* Icon() const { return _uIIcon.Get(); }
    engine::Text* TxtName() const { return _txtName.Get(); }
    engine::Text* TxtQuantity() const { return _txtQuantity.Get(); }

    // The label hides when the amount's magnitude is below the threshold; a loss shows the record's
    // QuantityStr in place of the number when it has one.
    virtual void Setup(const ItemInfo& info);
    virtual void Setup(std::shared_ptr<engine::Sprite> customSprite, const std::string& name, double quantity,
                       bool forceUsePrefix, bool forceUseSuffix);
    // Signed threshold test; the text is prefix + number, or number + suffix with forceUseSuffix.
    void SetupQuantity(bool forceUsePrefix, bool forceUseSuffix);
    // Sends this item from its icon to its HUD target with the scene's jump animation.
    engine::Task<void> PlayJump(bool enableText);

  private:
    std::string FormatNumber() const;
};

}  // namespace Tarnel
