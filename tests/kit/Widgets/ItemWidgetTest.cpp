// Item icons, item widgets and item lists.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Util/UI/UIItems/ItemInfo.h"
#include "kit/Util/UI/UIItems/UIIcon.h"
#include "kit/Util/UI/UIItems/UIItem.h"
#include "kit/Util/UI/UIItems/UIItemList.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using engine::Sprite;
using Tarnel::ItemInfo;
using Tarnel::UIIcon;
using Tarnel::UIItem;

// The second argument stays null because the tests tell sprites apart by pointer, and the
// native-size test needs only the rect's width and height.
std::shared_ptr<Sprite> NewSprite(const char* name, float w, float h) {
    return std::make_shared<Sprite>(name, nullptr, engine::Rect{0, 0, w, h});
}

// Both parameters are taken by value, so the coroutine keeps the sprite alive while it is
// suspended. A null sprite gives a load that finishes normally but yields nothing.
engine::Task<std::shared_ptr<Sprite>> LoadAfter(double seconds, std::shared_ptr<Sprite> sprite) {
    co_await engine::Delay(seconds);
    co_return sprite;
}

// Builds a widget: icon image (authored 80 x 80, authored sprite), optional labels.
UIItem* NewItem(const char* name, engine::Transform* parent = nullptr) {
    auto* go = GameObject::Create<engine::RectTransform>(name, parent);
    auto* item = go->AddComponent<UIItem>();
    auto* iconGo = GameObject::Create<engine::RectTransform>("Icon", go->transform());
    auto* img = iconGo->AddComponent<engine::Image>();
    // The native-size test expects this size back when a sprite is over the limit, so the two must
    // change together.
    img->rectTransform()->SetSizeDelta({80, 80});
    img->SetSprite(NewSprite("authored", 80, 80));
    auto* icon = iconGo->AddComponent<UIIcon>();
    icon->_imgIcon = img;
    item->_uIIcon = icon;
    item->_txtName =
        GameObject::Create<engine::RectTransform>("Name", go->transform())->AddComponent<engine::Text>();
    // Each label sits on its own child object, so hiding the quantity leaves the name label and
    // the icon alone.
    item->_txtQuantity =
        GameObject::Create<engine::RectTransform>("Qty", go->transform())->AddComponent<engine::Text>();
    return item;
}

// The look-ups are static and shared by all widgets, so one test's callback would still answer in
// the next. SetUp therefore starts each test with none registered, and the tests that expect "no
// look-up" behaviour depend on that.
class ItemWidgetTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        UIIcon::RegisterGetSpriteFunc({});
        UIIcon::RegisterGetTagFunc({});
        UIIcon::RegisterGetBgFunc({});
        UIItem::RegisterItemName({});
    }
    void TearDown() override {
        // A registered lambda can hold sprites it captured, as in the icon load test. Clearing it
        // here drops them before the base fixture tears down.
        UIIcon::RegisterGetSpriteFunc({});
        UIItem::RegisterItemName({});
        HeadlessTest::TearDown();
    }
    // Reads the label object's own active flag first, since a hidden label may still hold text
    // from an earlier Setup.
    static std::string Qty(UIItem* item) {
        return item->_txtQuantity->gameObject()->activeSelf() ? item->_txtQuantity->text() : "<hidden>";
    }
};

TEST_F(ItemWidgetTest, QuantityLabelFromARecord) {
    struct Case {
        double quantity;
        bool money;
        int threshold;
        std::string quantityStr;
        std::string want;
    };
    // The record's threshold works on magnitude: with 1, -5 shows but -0.5 and 0 hide, while a
    // threshold of 0 lets 0 through without a plus sign. Money rounds to whole units with
    // grouping, so 1234567.6 gives "+1,234,568". QuantityStr replaces the number for negatives
    // only: -5 with "five" gives "(five)", yet 5 with "five" gives "+5".
    const Case cases[] = {
        {1500, true, 1, "", "+1,500"},    {1234567.6, true, 1, "", "+1,234,568"},
        {-3, true, 1, "", "-3"},          {2.5, false, 1, "", "+2.5"},
        {0, false, 1, "", "<hidden>"},    {0, false, 0, "", "0"},
        {-0.5, false, 1, "", "<hidden>"}, {-5, false, 1, "", "-5"},
        {-5, false, 1, "five", "(five)"}, {5, false, 1, "five", "+5"},
    };
    // One widget serves all cases, so each Setup must also undo the last one: the sixth case has
    // to show the label again that the fifth hid.
    auto* item = NewItem("Item");
    item->_strNegativePrefix = "";
    for (const auto& c : cases) {
        item->_quantityFormatMoney = c.money;
        item->_valueThreshold = c.threshold;
        bool str = !c.quantityStr.empty();
        // Brackets are set only for cases with text. The numeric negatives expect a bare "-3" or
        // "-5", which needs the prefix and suffix empty.
        item->_strNegativePrefix = str ? "(" : "";
        item->_strNegativeSuffix = str ? ")" : "";
        ItemInfo info;
        info.Id = "Gold";
        info.ItemType = "Currency";
        info.Quantity = c.quantity;
        info.QuantityStr = c.quantityStr;
        item->Setup(info);
        EXPECT_EQ(Qty(item), c.want) << c.quantity << " " << c.quantityStr;
    }
    EXPECT_EQ(item->_txtName->text(), "");  // no name look-up
    // The look-up is consulted during Setup, so registering it after the widget was built still
    // works, but the name changes only with the next Setup.
    UIItem::RegisterItemName([](const std::string& id, const std::string& type) { return id + "/" + type; });
    ItemInfo info;
    info.Id = "Gold";
    info.ItemType = "Currency";
    item->Setup(info);
    EXPECT_EQ(item->_txtName->text(), "Gold/Currency");
}

TEST_F(ItemWidgetTest, QuantityFromPartsUsesASignedTestAndThePrefixUnlessTheSuffixIsForced) {
    auto* item = NewItem("Item");
    item->_strSuffix = " left";
    auto spr = NewSprite("custom", 40, 40);
    item->Setup(spr, "Apple", 7, false, false);
    EXPECT_EQ(Qty(item), "+7");
    EXPECT_EQ(item->_txtName->text(), "Apple");
    EXPECT_EQ(item->Icon()->ImgIcon()->sprite(), spr);
    // With both flags set the plus sign gives way to the suffix, so 7 reads "7 left" instead of
    // "+7".
    item->Setup(nullptr, "", 7, true, true);
    EXPECT_EQ(Qty(item), "7 left");
    EXPECT_EQ(item->Icon()->ImgIcon()->sprite(), spr);  // no sprite keeps the picture
    // The comparison is signed here: -5 lies below the threshold and hides, whereas the record
    // overload shows it.
    item->Setup(nullptr, "", -5, false, false);
    EXPECT_EQ(Qty(item), "<hidden>");
}

TEST_F(ItemWidgetTest, IconLoadErrorsLeaveThePictureAndOnlyTheLatestLoadShows) {
    auto* item = NewItem("Item");
    auto* icon = item->Icon();
    auto authored = icon->ImgIcon()->sprite();
    // The empty type is checked first and ends the call. Only this one error is logged, although
    // the sprite look-up is missing too.
    icon->Setup("Sword", "");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "why item type is None Sword"));
    icon->Setup("Sword", "Equip");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Please register get atlas function first"));
    EXPECT_EQ(icon->ImgIcon()->sprite(), authored);
    // The id is stored even though the load was refused.
    EXPECT_EQ(icon->Id, "Sword");

    auto slow = NewSprite("slow", 10, 10), fast = NewSprite("fast", 10, 10);
    UIIcon::RegisterGetSpriteFunc([slow, fast](std::string id, std::string, std::string) {
        return id == "slow" ? LoadAfter(1.0, slow) : LoadAfter(0.1, fast);
    });
    // The slow load ends at 1.0 s, long after the fast one at 0.1 s. Without a check for the
    // latest request it would overwrite the newer picture, and the 90 frames have to outlast it
    // for this to be tested.
    icon->Setup("slow", "Equip");
    icon->Setup("fast", "Equip");
    Frames(90);
    EXPECT_EQ(icon->ImgIcon()->sprite(), fast);

    // Gone before its load ends: nothing happens.
    icon->Setup("slow", "Equip");
    // The icon goes with its parent while the load is pending, so item and icon must not be used
    // from here on.
    engine::Object::DestroyImmediate(item->gameObject());
    Frames(90);
    // The two errors are those of the refused calls at the top; neither the overtaken load nor the
    // orphaned one adds another.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);

    // A load that gives nothing falls back to the default sprite.
    auto* other = NewItem("Other");
    UIIcon::RegisterGetSpriteFunc(
        [](std::string, std::string, std::string) { return LoadAfter(0, nullptr); });
    auto otherAuthored = other->Icon()->ImgIcon()->sprite();
    other->Icon()->Setup("x", "Equip");
    Frames(3);
    EXPECT_EQ(other->Icon()->ImgIcon()->sprite(), otherAuthored);
}

TEST_F(ItemWidgetTest, NativeSizeAcceptsEqualSizesButCanNativeSizeWantsStrictlySmaller) {
    auto* icon = NewItem("Item")->Icon();
    // With a limit of 64, a 64 x 64 sprite is still resized to its own size, but CanNativeSize
    // says no because it needs less than 64.
    icon->_nativeSizeIfLessThan = 64;
    icon->Setup(NewSprite("edge", 64, 64));
    EXPECT_EQ(icon->ImgIcon()->rectTransform()->sizeDelta(), (engine::Vector2{64, 64}));
    EXPECT_FALSE(icon->CanNativeSize());
    icon->Setup(NewSprite("small", 32, 20));
    EXPECT_EQ(icon->ImgIcon()->rectTransform()->sizeDelta(), (engine::Vector2{32, 20}));
    EXPECT_TRUE(icon->CanNativeSize());
    // One side over the limit is enough: 65 x 10 is refused for its width. The size returns to the
    // authored 80 x 80, not to the 32 x 20 left by the sprite before.
    icon->Setup(NewSprite("big", 65, 10));
    EXPECT_EQ(icon->ImgIcon()->rectTransform()->sizeDelta(), (engine::Vector2{80, 80}));  // authored size
}

TEST_F(ItemWidgetTest, DecorationsShowTheOneTheLookUpNames) {
    auto* icon = NewItem("Item")->Icon();
    std::vector<GameObject*> tags;
    for (const char* n : {"New", "Hot"}) {
        // New objects start active, so the first SetupTag has something to hide.
        tags.push_back(GameObject::Create(n, icon->transform()));
        icon->_lstTags.emplace_back(tags.back());
    }
    icon->SetupTag("a", "b");  // no look-up: all hidden
    EXPECT_FALSE(tags[0]->activeSelf());
    EXPECT_FALSE(tags[1]->activeSelf());
    UIIcon::RegisterGetTagFunc([](const std::string& id, const std::string&) { return id; });
    icon->SetupTag("Hot", "b");
    EXPECT_FALSE(tags[0]->activeSelf());
    EXPECT_TRUE(tags[1]->activeSelf());
    // A name that matches no tag also hides the one shown before.
    icon->SetupTag("hot", "b");  // exact names only
    EXPECT_FALSE(tags[1]->activeSelf());
}

TEST_F(ItemWidgetTest, CopiedRecordStartsUnconverted) {
    ItemInfo a;
    a.Id = "Gem";
    a.Quantity = 3;
    a.IsConverted = true;
    a.CanUseItem = false;
    // The copy constructor carries the other checked fields over but resets IsConverted, so a copy
    // does not inherit the mark of its source.
    ItemInfo b(a);
    EXPECT_FALSE(b.IsConverted);
    EXPECT_EQ(b.Id, "Gem");
    EXPECT_EQ(b.Quantity, 3);
    EXPECT_FALSE(b.CanUseItem);
}

// Builds a list over five ready-made rows. The first row doubles as the template, so it is both
// shown and cloned from, and the same name on all rows matters to the forced refresh.
class ItemListTest : public ItemWidgetTest {
  protected:
    void SetUp() override {
        ItemWidgetTest::SetUp();
        auto* root = GameObject::Create<engine::RectTransform>("List");
        list = root->AddComponent<Tarnel::UIItemList>();
        container = GameObject::Create<engine::RectTransform>("Content", root->transform());
        list->_transContainer = container->transform();
        for (int i = 0; i < 5; ++i) rows.push_back(NewItem("Row", container->transform()));
        list->_templateItem = rows[0];
    }
    // Quantities count up from 1, so a label tells which record its row received: rows[2] shows
    // "+3".
    static std::vector<ItemInfo> Infos(int n) {
        std::vector<ItemInfo> v(n);
        for (int i = 0; i < n; ++i) v[i].Quantity = i + 1;
        return v;
    }
    Tarnel::UIItemList* list = nullptr;
    GameObject* container = nullptr;
    std::vector<UIItem*> rows;
};

TEST_F(ItemListTest, ReusesRowsHidesTheRestAndClonesWhenShort) {
    // The spacer lands between rows 0 and 1. The list must step over it, so that its second item
    // is still rows[1].
    GameObject::Create("Spacer", container->transform())->transform()->SetSiblingIndex(1);  // no UIItem
    list->Setup(Infos(3), false, false);
    ASSERT_EQ(list->ListItems().size(), 3u);
    EXPECT_EQ(list->ListItems()[1].Get(), rows[1]);
    EXPECT_EQ(Qty(rows[2]), "+3");
    EXPECT_FALSE(rows[3]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[4]->gameObject()->activeSelf());

    list->Setup(Infos(6), false, false);
    ASSERT_EQ(list->ListItems().size(), 6u);
    EXPECT_TRUE(rows[3]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[4]->gameObject()->activeSelf());
    // Five rows, the spacer and one clone make 7: a sixth record needs just one new object,
    // because the hidden rows are used again first.
    EXPECT_EQ(container->transform()->childCount(), 7);
    auto* clone = list->ListItems()[5].Get();
    EXPECT_EQ(clone->transform()->parent(), container->transform());
    EXPECT_EQ(Qty(clone), "+6");

    // Sprites: the quantity label hides under the default threshold.
    auto spr = NewSprite("s", 8, 8);
    const std::vector<std::shared_ptr<Sprite>> sprites{spr};
    list->Setup(sprites, false, false);
    EXPECT_EQ(list->ListItems()[0]->Icon()->ImgIcon()->sprite(), spr);
    EXPECT_EQ(Qty(rows[0]), "<hidden>");
    EXPECT_FALSE(rows[1]->gameObject()->activeSelf());
}

TEST_F(ItemListTest, ForcedRefreshRebuildsFromTheTemplate) {
    list->Setup(Infos(6), false, false);
    auto* clone = list->ListItems()[5].Get();
    // The reference turns false once its object is destroyed, which the raw pointer could not
    // show.
    engine::Ref<UIItem> cloneRef(clone);
    // The refresh decides by name what to destroy, so the test is meaningful only if the clone's
    // name differs from the template's.
    ASSERT_NE(clone->gameObject()->name(), "Row");
    auto* stray = GameObject::Create("Stray", container->transform());

    list->Setup(Infos(2), false, true);
    // Gives the destruction time to take effect before the reference is checked.
    Frames(2);
    EXPECT_FALSE(cloneRef);  // named unlike the template: destroyed
    EXPECT_EQ(list->ListItems()[0].Get(), rows[0]);
    EXPECT_EQ(rows[0]->transform()->parent(), container->transform());
    EXPECT_EQ(rows[1]->transform()->parent(), nullptr);  // named like it: left outside
    EXPECT_EQ(stray->transform()->parent(), nullptr);
    // The second row is a fresh clone, even though rows[1] still exists outside the container.
    EXPECT_NE(list->ListItems()[1].Get(), rows[1]);
    EXPECT_EQ(container->transform()->childCount(), 2);
}

}  // namespace
