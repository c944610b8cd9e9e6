/*
 * Checks cooking at the campfire: raw food in the bag becomes cells in the fire's grid, a tap
 * chooses one, and the button starts a timed bar at whose end one unit is exchanged for its cooked
 * form. The tests change the bag before or during that bar to see that the exchange relies on what
 * is still there.
 */
#include <string>
#include <vector>

#include "inventory/BagItemPrefab.h"
#include "inventory/UICampfireDirector.h"
#include "tests/inventory/BagFixture.h"

namespace {

class CampfireTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        BuildScene();
        fire = UICampfireDirector::mInstance;
        ASSERT_NE(fire, nullptr);
    }
    // Going through the main view first makes a second Open a real change of view, so the grid is
    // built again from the bag.
    void Open() {
        hud->ToMainView();
        hud->ToCampfireView();
    }
    // Reads the drawn cells, not the bag, so it shows what the player could choose.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        auto* t = fire->campfireGrid->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            auto* cell = t->GetChild(i)->gameObject()->GetComponent<BagItemPrefab>();
            cells.push_back(cell->curdata_bagitem->id() + " x" +
                            std::to_string(cell->curdata_bagitem->number()));
        }
        return cells;
    }
    void ChooseCell(int i) {
        auto* cell =
            fire->campfireGrid->transform()->GetChild(i)->gameObject()->GetComponent<BagItemPrefab>();
        cell->toggle->SetIsOn(false);
        cell->toggle->SetIsOn(true);
    }
    int Count(const std::string& id) const { return bag->GetBagItemNumber_ByID(id); }

    UICampfireDirector* fire = nullptr;
};

TEST_F(CampfireTest, CooksOneUnitAndChoosesTheRawFoodAgain) {
    Add(Food("200404", 80));
    // Stale and fresh units stay two stacks in the bag but share one cell here, so 1 and 2 are
    // shown as x3.
    Add(Food("200401", 30, 1));
    Add(Food("200401", 80, 2));
    Open();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"200401 x3", "200404 x1"}));
    ChooseCell(0);
    ASSERT_NE(fire->cur_item, nullptr);
    fire->OnCombinationBtnPressed();
    fire->OnCombinationBtnPressed();  // ignored while the bar fills
    // Two and a half seconds outlast the bar. Two presses cook just one unit: 3 becomes 2.
    StepSeconds(2.5f);
    EXPECT_EQ(Count("200401"), 2);
    EXPECT_EQ(Count("200402"), 1);
    ASSERT_NE(fire->cur_item, nullptr);
    EXPECT_EQ(fire->cur_item->id(), "200401");
    EXPECT_EQ(fire->cur_item->number(), 2);
}

TEST_F(CampfireTest, TheLastRawUnitLeavesTheGridAndAGoneUnitCooksNothing) {
    Add(Food("200403", 80));
    Open();
    ChooseCell(0);
    fire->OnCombinationBtnPressed();
    StepSeconds(2.5f);
    EXPECT_EQ(Count("200405"), 1);
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(fire->cur_item, nullptr);
    fire->OnCombinationBtnPressed();
    EXPECT_FALSE(fire->IsCooking());

    // The only raw unit disappears while the bar runs, so the cooked count stays at the 1 from
    // before.
    Add(Food("200403", 80));
    Open();
    ChooseCell(0);
    fire->OnCombinationBtnPressed();
    bag->DestroyFormBag("200403", 1);  // eaten meanwhile
    StepSeconds(2.5f);
    EXPECT_EQ(Count("200405"), 1);
}

TEST_F(CampfireTest, ReopeningForgetsTheChoice) {
    Add(Food("200401", 80));
    Open();
    ChooseCell(0);
    // The chosen unit is gone before reopening; a kept choice would let the button start on food
    // that no longer exists.
    bag->DestroyFormBag("200401", 1);
    Open();
    EXPECT_EQ(fire->cur_item, nullptr);
    fire->OnCombinationBtnPressed();
    EXPECT_FALSE(fire->IsCooking());
}

}  // namespace
