#include <gtest/gtest.h>

#include <vector>

#include "WorldItemFixture.h"

namespace {

std::vector<int> SavedIds() {
    MySceneManager::SceneItemSave();
    std::vector<int> ids;
    int expectedKey = 0;
    for (auto& [key, record] : MySceneManager::SceneItemDataSaveDic) {
        EXPECT_EQ(key, expectedKey++);
        ids.push_back(record->id());
    }
    return ids;
}

// Items join their kind's list as they come; picking one up or destroying it some other way leaves
// the save without it, and the keys are counted again at every save. Cars and loose items are
// never listed.
TEST_F(WorldItemTest, RegistryFollowsSpawnPickUpAndDestroy) {
    SceneItemControl* firstDrug = Spawn(100101, {10, 0.2f, 10});
    Spawn(900101, {12, 0.2f, 10});
    Spawn(100102, {14, 0.2f, 10});
    Spawn(300101, {16, 0.2f, 10});
    SceneItemControl* staff = Spawn(900102, {18, 0.2f, 10});
    Spawn(900201, {20, 0.2f, 10});
    Spawn(600101, {30, 1, 10});
    ASSERT_TRUE(
        dropper->ItemDrop(200101, SceneItemType::food, 1, *Stack("200101", "Food", 1, 90), {22, 0.5f, 10}));
    Step(2);

    EXPECT_EQ(MySceneManager::SceneItemList_Drug.size(), 2u);
    EXPECT_EQ(MySceneManager::SceneItemList_Weapon.size(), 1u);
    EXPECT_EQ(MySceneManager::SceneItemList_Staff.size(), 3u);
    EXPECT_TRUE(MySceneManager::SceneItemList_Car.empty());
    EXPECT_TRUE(MySceneManager::SceneItemList_Food.empty());
    EXPECT_EQ(SavedIds(), (std::vector<int>{100101, 100102, 300101, 900101, 900102, 900201}));

    auto& record = *MySceneManager::SceneItemDataSaveDic.at(3);
    EXPECT_NEAR(record.pos().x(), 12.0f, 1e-3f);
    EXPECT_EQ(record.dur(), 100);  // a material keeps its kind default
    EXPECT_EQ(record.specialid(), "empty");

    firstDrug->PickedUp();
    engine::Object::Destroy(staff->gameObject());
    Step();
    EXPECT_EQ(MySceneManager::SceneItemList_Drug.size(), 1u);
    EXPECT_EQ(SavedIds(), (std::vector<int>{100102, 300101, 900101, 900201}));

    registry->Item_Refresh();
    Step();
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_EQ(engine::GameObject::Find("Cloth(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Bread(Clone)"), nullptr);
}

// A new play scene's registry forgets the items of the last one.
TEST_F(WorldItemTest, ANewRegistryStartsEmpty) {
    Spawn(100101, {10, 0.2f, 10});
    Step();
    engine::Object::Destroy(registry);
    Step();
    EXPECT_EQ(MySceneManager::mInstance, nullptr);
    EXPECT_EQ(MySceneManager::SceneItemList_Drug.size(), 1u);

    engine::GameObject::Create("Registry")->AddComponent<MySceneManager>();
    for (auto* list : MySceneManager::SceneItemList) EXPECT_TRUE(list->empty());
    EXPECT_EQ(MySceneManager::SceneItemList.size(), 7u);
    EXPECT_TRUE(SavedIds().empty());
}

}  // namespace
