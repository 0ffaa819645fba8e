// The equipment type filter built by its builder: six type rows, the current-choice looks, the bubble
// and the change event.
#include <vector>

#include "EquipmentFixture.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/UI/Equipment/UIEquipmentFilterItem.h"
#include "game/UI/Equipment/UIEquipmentFilterPanel.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

using namespace Vantor;

namespace equipmenttest {
namespace {

class FilterPanelTest : public EquipmentTest {};

TEST_F(FilterPanelTest, RowsChooseATypeAndAllClearsIt) {
    auto* holder = engine::GameObject::Create<engine::RectTransform>("Holder", canvas->transform());
    auto* panel = BuildEquipmentFilterPanel(holder, 0, 0);
    ASSERT_NE(panel, nullptr);
    int changes = 0;
    panel->OnFilterChange.AddListener([&] { ++changes; });

    // Created with all types chosen and the bubble closed.
    EXPECT_EQ(panel->CurType(), EquipmentType::None);
    EXPECT_TRUE(panel->_ztgCurAll->Visible());
    EXPECT_FALSE(panel->_ztgCurIcon->Visible());
    EXPECT_FALSE(panel->_transBubble->activeSelf());

    const auto& rows = panel->_uiLst->LstActiveItems();
    ASSERT_EQ(rows.size(), 6u);
    const EquipmentType types[] = {EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Pant,
                                   EquipmentType::Glove,  EquipmentType::Cuff,  EquipmentType::Shoes};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto* item = rows[i]->GetComponent<UIEquipmentFilterItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->_type, types[i]);
        EXPECT_EQ(SpriteName(item->_imgTypeIcon.Get()), engine::EnumName(types[i]));
    }

    // A row's button (on a cloned row) picks its own type and closes the bubble.
    panel->Show();
    EXPECT_TRUE(panel->_transBubble->activeSelf());
    rows[2]->GetComponent<Orvik::UIButton>()->ExecuteClick();
    EXPECT_EQ(panel->CurType(), EquipmentType::Pant);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(panel->_ztgCurIcon->Visible());
    EXPECT_FALSE(panel->_ztgCurAll->Visible());
    EXPECT_EQ(SpriteName(panel->_imgIcon.Get()), "Pant");
    EXPECT_FALSE(panel->_transBubble->activeSelf());

    panel->Show();
    panel->_transBubble->transform()->Find("BtnAll")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(panel->CurType(), EquipmentType::None);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(panel->_ztgCurAll->Visible());
    EXPECT_FALSE(panel->_transBubble->activeSelf());
}

}  // namespace
}  // namespace equipmenttest
