// UIItemList: a row of UIItem built from a list of sprites or items, reusing the container's rows.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "kit/Util/UI/UIItems/ItemInfo.h"

namespace engine {
class LayoutGroup;
class Sprite;
}  // namespace engine

namespace Tarnel {

class UIItem;

class UIItemList : public engine::Behaviour {
  public:
    UIItemList() = default;
    UIItemList(const UIItemList&) = default;

    engine::Ref<engine::Transform> _transContainer;  // parent of the rows
    engine::Ref<UIItem> _templateItem;               // a row like the others when under the container
    engine::Ref<engine::LayoutGroup> _layoutGroup;   // optional
    std::vector<engine::Ref<UIItem>> _lstItems;      // the rows of the last build, in order

    const std::vector<engine::Ref<UIItem>>& ListItems() const { return _lstItems; }

    // One row per entry: the container's rows in child order, then clones of the template; unused
    // children are hidden. forceRefresh detaches every child, puts the template back and destroys
    // last build's rows not named like the template.
    void Setup(const std::vector<std::shared_ptr<engine::Sprite>>& spriteLst, bool needNativeSize,
               bool forceRefresh);
    void Setup(const std::vector<ItemInfo>& lstItems, bool needNativeSize, bool forceRefresh);
    // Every row's jump at once; ends when all have ended.
    engine::Task<void> PlayJumpEffect();

  private:
    template <class Entry, class SetupRow>
    void Build(const std::vector<Entry>& source, bool needNativeSize, bool forceRefresh, SetupRow setupRow);
};

}  // namespace Tarnel
