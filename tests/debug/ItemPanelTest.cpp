/*
 * Works the item test panel: a kind button lists the items of its table in a grid, and a click on
 * a cell puts a copy into the bag. SetUp builds the debug tools with the test switch on and opens
 * the panel, so a test begins at the kind buttons. The panel keeps its list in curBagitemList and
 * its cells under obj_grid, while the bag's list is static in UIBagDirector. Going back empties
 * the list and drops the grid.
 */
#include <gtest/gtest.h>

#include "content/scenes/playerinfo/DebugTools.h"
#include "data/GameConfigurate.h"
#include "data/GameDataKit.h"
#include "debug/GUIForTest.h"
#include "debug/GUITestBtnPrefab.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/world/items/WorldItemFixture.h"
#include "world/TreeManager.h"
#include "world/UIRefreshDirector.h"

namespace {

class ItemPanelTest : public WorldItemTest {
protected:
    void SetUp() override {
        WorldItemTest::SetUp();
        GameConfigurate::Test = true;
        engine().BeginBuild();
        content::playerinfo::BuildDebugTools();
        engine().EndBuild();
        // The panel is looked up through its static instance after one frame has run.
        Step();
        panel = GUIForTest::mInstance;
        ASSERT_NE(panel, nullptr);
        panel->On_TestBtnPressed();
    }

    engine::RectTransform* GridRect() const { return panel->obj_grid->GetComponent<engine::RectTransform>(); }
    // Reads through obj_grid, so it may be called only while a list is shown.
    int Cells() const { return panel->obj_grid->transform()->childCount(); }

    GUIForTest* panel = nullptr;
};

TEST(ItemPanelRows, GridGrowsByRowsOfTwoBeyondThree) {
    // Six items fit without growth, and each started pair beyond them adds a row: 7 and 8 give 1,
    // 9 gives 2. Growth stops at 99 rows, so 300 and 5000 items give the same.
    const std::pair<size_t, int> cases[] = {{0, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {300, 99}, {5000, 99}};
    for (auto [items, rows] : cases) EXPECT_EQ(GUIForTest::ExtraRows(items), rows) << items;
}

TEST_F(ItemPanelTest, KindButtonListsTheTableAndCellsGiveSeparateCopies) {
    panel->btnObjs[1]->onClick.Raise();  // "Food"
    const auto& foods = GameDataKit::GetFoodList();
    ASSERT_EQ(panel->curBagitemList.size(), foods.size());
    EXPECT_EQ(panel->numberT->text, std::to_string(foods.size()));
    ASSERT_EQ(Cells(), static_cast<int>(foods.size()));
    const int g = GUIForTest::ExtraRows(foods.size());
    if (g > 0) {
        // Each extra row adds 100 to the height and moves the grid by -50: two rows would give 550
        // and -100.
        EXPECT_EQ(GridRect()->sizeDelta, engine::Vector2(600, 350 + 100 * g));
        EXPECT_EQ(GridRect()->anchoredPosition, engine::Vector2(0, -50 * g));
    }

    auto* cell = panel->obj_grid->transform()->GetChild(0);
    cell->GetComponent<engine::Button>()->onClick.Raise();
    // Two clicks raise the bag's stack to 2 while the listed item stays at 1; handing out the
    // listed object itself would change both.
    cell->GetComponent<engine::Button>()->onClick.Raise();
    ASSERT_EQ(UIBagDirector::curBagItemList.size(), 1u);
    EXPECT_EQ(UIBagDirector::curBagItemList.front()->number(), 2);
    EXPECT_EQ(panel->curBagitemList.front()->number(), 1) << "the listed item is not the one given";
    EXPECT_NE(UIBagDirector::curBagItemList.front().get(), panel->curBagitemList.front().get());
}

TEST_F(ItemPanelTest, SpecialListHoldsStaleChipsAndBackEmptiesIt) {
    panel->On_SpecialBtnPressed();
    ASSERT_EQ(panel->curBagitemList.size(), 1u);
    const auto& chips = *panel->curBagitemList.front();
    EXPECT_EQ(chips.id(), "200107");
    EXPECT_EQ(chips.name(), "Chips");
    EXPECT_EQ(chips.fresh(), 50);
    EXPECT_EQ(chips.shortcut(), 6);
    EXPECT_EQ(GridRect()->sizeDelta, engine::Vector2(600, 350)) << "one item keeps the template's size";

    panel->On_Level2_BackBtnPressed();
    // One frame passes before the grid is expected to be gone.
    Step();
    EXPECT_TRUE(panel->curBagitemList.empty());
    EXPECT_FALSE(panel->obj_grid);
    EXPECT_TRUE(panel->level1Obj->activeSelf());
    EXPECT_FALSE(panel->level2Obj->activeSelf());
}

TEST_F(ItemPanelTest, UnknownKindListsNothing) {
    panel->BtnOnClick("Car");
    EXPECT_TRUE(panel->curBagitemList.empty());
    // An unknown kind still gets a grid, only without cells.
    EXPECT_EQ(Cells(), 0);
}

TEST_F(ItemPanelTest, RefreshWaitsForTheTreesAndClosesThePanel) {
    engine().BeginBuild();
    auto* trees = engine::GameObject::Create("TreeManager")->AddComponent<TreeManager>();
    engine().EndBuild();
    trees->is_refresh = true;
    panel->OnOther_BtnPressed();
    // With is_refresh already true the panel closes within this call; no frame runs before the
    // check.
    panel->OnOther_RefreshBtnPressed();
    EXPECT_FALSE(panel->PropsObj->activeSelf());
}

}  // namespace
