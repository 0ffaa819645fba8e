// Damage numbers: a unit's hit shows one with its text and crit colour above the unit; it rises and
// goes back to its pool, which hands it out again; a scene without a template shows none.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/Battle/DamageNumber.h"
#include "game/Battle/DamageNumberManager.h"
#include "game/Battle/Unit.h"
#include "game/ResourceManager.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// A hit on a unit is followed from TakeDamage through DamageNumberManager to the number that
// appears. The manager takes a DamageNumber from its pool under the container, the number's label
// rises for half a second as frames run, and the object then turns inactive and is free again.
// Tests call MakeTemplate before the first hit unless they want the case without one. They find
// the visible number with OnlyShown and read the pool's counts to see whether it was reused.
const engine::Color kNormal{1, 1, 1, 1};
const engine::Color kCritical{1, 0.8f, 0, 1};

// A unit that shows its numbers through the manager, as every battle unit does.
class PlainUnit : public Unit {
  public:
    // Empty, so running frames moves the numbers and nothing on the unit itself.
    void UpdateDt(float) override {}
};

class DamageNumberTest : public testsupport::HeadlessTest {
  protected:
    // No template is made here, so a test can also run without one. The unit at y 3 with height
    // 1.5 should show its numbers at y 4.5.
    void SetUp() override {
        HeadlessTest::SetUp();
        container = engine::GameObject::Create("DamageNumbers")->transform();
        manager = engine::GameObject::Create("DamageNumberManager")->AddComponent<DamageNumberManager>();
        manager->_container = container;
        unit = engine::GameObject::Create("Zombie1")->AddComponent<PlainUnit>();
        unit->Init("Zombie1");
        unit->Stat()->MaxHP = 1000;
        unit->_height = 1.5f;
        unit->transform()->SetPosition({2, 3, 0});
    }

    // The template, kept inactive: the number's object with its label as a child.
    void MakeTemplate() {
        auto* go = engine::GameObject::Create("DamageNumber");
        go->SetActive(false);
        auto* labelGo = engine::GameObject::Create("Text");
        labelGo->transform()->SetParent(go->transform(), false);
        // An offset that is not zero, so a test can tell that showing the number resets it.
        labelGo->transform()->SetLocalPosition({0, 0.3f, 0});
        auto* number = go->AddComponent<DamageNumber>();
        number->_txt = labelGo->AddComponent<engine::TextMesh>();
        // The list is indexed by crit type, normal first and critical second.
        number->_lstColors = {kNormal, kCritical};
        auto* resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
        resources->_damageNumberPrefab = number;
    }

    // Goes through the unit and not straight to the manager, so the tests also cover the link
    // between the two. There is no source unit.
    void Hit(double value, DamageCritType crit) {
        unit->TakeDamage({nullptr, value, crit, DamageElement::Phys}, {});
    }
    // Numbers back in the pool stay under the container as inactive children, so those are passed
    // over. Null means either none or more than one is visible; a result that is not null
    // therefore proves there is exactly one.
    DamageNumber* OnlyShown() const {
        DamageNumber* shown = nullptr;
        for (int i = 0; i < container->childCount(); ++i) {
            engine::Transform* child = container->GetChild(i);
            if (!child->gameObject()->activeSelf()) continue;
            if (shown) return nullptr;
            shown = child->gameObject()->GetComponent<DamageNumber>();
        }
        return shown;
    }

    engine::Transform* container = nullptr;
    DamageNumberManager* manager = nullptr;
    PlainUnit* unit = nullptr;
};

TEST_F(DamageNumberTest, AHitShowsItsNumberInTheColourOfItsCritTypeAboveEveryUnit) {
    MakeTemplate();
    struct Case {
        double damage;
        DamageCritType crit;
        const char* text;
        engine::Color colour;
    };
    // The last value shows that large damage is written out in full, not in exponent form. It
    // exceeds the unit's 1000 hp and so stands last, letting the others land on a living unit.
    const Case cases[] = {{13, DamageCritType::Normal, "13", kNormal},
                          {19.5, DamageCritType::Critical, "19.5", kCritical},
                          {1234567, DamageCritType::Normal, "1234567", kNormal}};
    for (const Case& c : cases) {
        Hit(c.damage, c.crit);
        DamageNumber* number = OnlyShown();
        ASSERT_TRUE(number) << c.text;
        engine::TextMesh* label = number->_txt.Get();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->color(), c.colour) << c.text;
        EXPECT_EQ(label->sortingOrder(), DamageNumber::kSortingOrder);
        // 40 frames are about 0.67 s, longer than the half second a number shows. With a number
        // still rising, the next OnlyShown would find two and return null.
        Frames(40);  // back in the pool before the next hit
    }
    EXPECT_EQ(manager->Pool()->TotalCount(), 1u) << "one number, reused";
}

TEST_F(DamageNumberTest, TheNumberRisesFromTheUnitsHeightThenReturnsToItsPool) {
    MakeTemplate();
    Hit(7, DamageCritType::Normal);
    DamageNumber* number = OnlyShown();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->transform()->parent(), container);
    // The unit's position (2, 3) plus its height 1.5. The object stays there; it is the label
    // inside that rises.
    EXPECT_EQ(number->transform()->position(), engine::Vector3(2, 4.5f, 0));
    engine::Transform* label = number->_txt->transform();
    EXPECT_EQ(label->localPosition(), engine::Vector3::zero()) << "the template's offset is reset";

    Frames(15);  // 0.25 s of 0.5
    const float halfway = label->localPosition().y;
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 0.5f);
    EXPECT_EQ(label->localPosition().x, 0.f);
    Frames(14);  // 0.483 s: still showing
    EXPECT_TRUE(number->gameObject()->activeSelf());
    EXPECT_GT(label->localPosition().y, halfway);
    // 32 frames in all, about 0.533 s, just past the end.
    Frames(3);
    EXPECT_FALSE(number->gameObject()->activeSelf());
    // The rise stops at exactly 0.5, although the last frame went beyond the half second.
    EXPECT_FLOAT_EQ(label->localPosition().y, 0.5f);
    EXPECT_EQ(manager->Pool()->FreeCount(), 1u);

    // Moving the unit shows that a reused number takes its place afresh and that its label starts
    // from zero again.
    unit->transform()->SetPosition({-1, 0, 0});
    Hit(8, DamageCritType::Normal);
    DamageNumber* again = OnlyShown();
    ASSERT_EQ(again, number) << "the freed number is handed out again";
    EXPECT_EQ(again->transform()->position(), engine::Vector3(-1, 1.5f, 0));
    EXPECT_EQ(label->localPosition(), engine::Vector3::zero());
}

// Numbers that overlap in time need an object each, even two from the same frame, and each one
// returns on its own clock.
TEST_F(DamageNumberTest, HitsInARowShowOneNumberEach) {
    MakeTemplate();
    Hit(1, DamageCritType::Normal);
    Frames(10);
    Hit(2, DamageCritType::Critical);
    Hit(3, DamageCritType::Normal);
    EXPECT_EQ(manager->Pool()->TotalCount(), 3u);
    EXPECT_EQ(manager->Pool()->FreeCount(), 0u);
    // The first has now run 10 + 22 = 32 frames, past the 30 it shows for; the other two have run
    // 22.
    Frames(22);  // the first is back, the two later ones still rise
    EXPECT_EQ(manager->Pool()->FreeCount(), 1u);
    Frames(10);
    EXPECT_EQ(manager->Pool()->FreeCount(), 3u);
}

// The hit still counts; only its number is missing.
TEST_F(DamageNumberTest, WithoutATemplateOrAManagerNoNumberShows) {
    // Two hits, because the missing template must be logged at the first and not again at the
    // second. The damage of both still adds up to 11.
    Hit(5, DamageCritType::Normal);
    Hit(6, DamageCritType::Normal);
    EXPECT_EQ(manager->Pool(), nullptr);
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1) << "one line, not one per hit";
    EXPECT_DOUBLE_EQ(unit->DamageReceive(), 11);

    // Without a manager the hit must also count, and this time nothing more is logged.
    engine::Object::DestroyImmediate(manager->gameObject());
    Hit(4, DamageCritType::Critical);
    EXPECT_DOUBLE_EQ(unit->DamageReceive(), 15);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
}

TEST_F(DamageNumberTest, AMissingLabelOrColourShowsWhatItCanAndStillGoesBack) {
    MakeTemplate();
    auto* tmpl = dynamic_cast<DamageNumber*>(ResourceManager::Instance()->DamageNumberPrefab());
    ASSERT_TRUE(tmpl);
    // The critical type looks for the second entry, so a list of one has nothing for it and must
    // not be read past its end.
    tmpl->_lstColors = {kCritical};  // no entry for Critical
    Hit(9, DamageCritType::Critical);
    DamageNumber* number = OnlyShown();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->_txt->text(), "9");
    EXPECT_EQ(number->_txt->color(), engine::Color::white()) << "the label keeps its own colour";
    // The number has to be back in the pool before its label is cleared, so that the next hit is
    // given this same object.
    Frames(40);

    // A missing unit gives no position to show at, so no number may appear.
    manager->Create(nullptr, 3, DamageCritType::Normal);
    EXPECT_EQ(OnlyShown(), nullptr);
    number->_txt = nullptr;
    Hit(10, DamageCritType::Normal);
    EXPECT_FALSE(number->gameObject()->activeSelf()) << "without a label it goes back at once";
    // An object that shows nothing must not stay taken, or each such hit would use up another one.
    EXPECT_EQ(manager->Pool()->FreeCount(), 1u);
}

}  // namespace
