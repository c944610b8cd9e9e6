/*
 * Checks the item records without a world around them: an id gives its kind, a kind gives its
 * name, and each kind of item builds its own property record. InitItem then fills the record of a
 * control from one passed in, where the kind decides which values are taken over and which are
 * reset. A record that does not fit the kind is refused and leaves the earlier item in place.
 */
#include <gtest/gtest.h>

#include "WorldItemFixture.h"
#include "engine/Log.h"
#include "world/ArmorItem.h"
#include "world/SeedItem.h"
#include "world/WeaponItem.h"

namespace {

TEST(ItemModel, KindsOfIdsAndTheirNames) {
    // Both ends of the drug range are tried, 100000 and 199999.
    EXPECT_EQ(SceneItemTypeOfId(100000), SceneItemType::drug);
    EXPECT_EQ(SceneItemTypeOfId(199999), SceneItemType::drug);
    EXPECT_EQ(SceneItemTypeOfId(900301), SceneItemType::staff);
    EXPECT_EQ(SceneItemControl::TypeToString(SceneItemType::collection), "Collection");
    EXPECT_EQ(SceneItemControl::TypeToString(SceneItemType::other), "");
    // A value that may stand outside the named kinds must give an empty name, as the kind "other"
    // does.
    EXPECT_EQ(SceneItemControl::TypeToString(static_cast<SceneItemType>(0)), "");
    EXPECT_EQ(SceneItem::Create(1, SceneItemType::other), nullptr);

    ArmorItem armor(400101);
    EXPECT_EQ(armor.GetProperty()->name, "weapon1");
    EXPECT_EQ(armor.GetProperty()->durability, 100);
    SeedItem seed(800199);
    ASSERT_NE(seed.GetProperty(), nullptr);
    EXPECT_EQ(seed.GetProperty()->name, "seed1");
    EXPECT_EQ(seed.GetProperty()->seedType, 1);
    // Without an id there is no record, so callers of GetProperty must expect null.
    EXPECT_EQ(SeedItem().GetProperty(), nullptr);
}

// Each test starts with a bare control that has no item yet.
class ItemInitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        control = engine::GameObject::Create("Item")->AddComponent<SceneItemControl>();
    }
    SceneItemControl* control = nullptr;
};

// A fresh record keeps only what its kind takes over, and always holds one unit.
TEST_F(ItemInitTest, InitItemCopiesWhatTheKindKeeps) {
    WeaponProperty weapon;
    weapon.name = "Crowbar";
    weapon.durability = 30;
    weapon.clip = 2;
    weapon.num = 4;
    weapon.isCanPickup = false;
    // Name, durability 30 and clip 2 are taken over, while the count goes from 4 to 1 and the
    // pick-up flag from false back to true.
    control->InitItem(300103, SceneItemType::weapon, weapon);
    auto* kept = dynamic_cast<WeaponProperty*>(control->sceneItem->GetProperty());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(control->sceneItem->Id, 300103);
    EXPECT_EQ(kept->name, "Crowbar");
    EXPECT_EQ(kept->durability, 30);
    EXPECT_EQ(kept->clip, 2);
    EXPECT_EQ(kept->num, 1);
    EXPECT_TRUE(kept->isCanPickup);

    ArmorProperty armor;
    armor.durability = 10;
    armor.armorType = 3;
    // The same control is filled again, which replaces the weapon. Armor keeps its type 3 but not
    // its durability: the 10 passed in becomes 100.
    control->InitItem(400101, SceneItemType::armor, armor);
    EXPECT_EQ(control->sceneItem->GetProperty()->durability, 100);
    EXPECT_EQ(dynamic_cast<ArmorProperty*>(control->sceneItem->GetProperty())->armorType, 3);

    // Another kind's record or a kind outside the nine changes nothing.
    control->InitItem(300101, SceneItemType::weapon, armor);
    control->InitItem(1, SceneItemType::other, armor);
    // The id is still that of the armor, so neither refused call has touched the item. The log
    // line shows that the mismatch was reported.
    EXPECT_EQ(control->sceneItem->Id, 400101);
    EXPECT_TRUE(engine::Log::Contains("another kind"));
}

}  // namespace
