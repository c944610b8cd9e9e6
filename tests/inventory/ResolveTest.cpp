/*
 * Checks the screen that breaks bag items down into their outputs: what it lists, what a
 * dismantled unit costs and yields, and how its grid grows. Apart from the grid test, the tests
 * put items in the bag and then call RefreshResolve so that the list matches it. Those that
 * dismantle also choose an entry, press the button and step 2.5 seconds, because the work is done
 * behind a bar and not in the press itself.
 */
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/IntroResolvePrefab.h"
#include "inventory/UIResolveDirector.h"
#include "tests/inventory/BagFixture.h"

namespace {

class ResolveTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        BuildScene();
        screen = UIResolveDirector::mInstace;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // screen unchecked.
        ASSERT_NE(screen, nullptr);
    }

    // Takes the first cell with this id, so of two stacks with one id only the earlier can be
    // chosen. FAIL ends just this helper; the calling test runs on.
    void ChooseEntry(const std::string& id) {
        auto* grid = screen->resolveGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* cell = grid->GetChild(i)->gameObject()->GetComponent<BagItemPrefab>();
            if (cell->curdata_resolve->id() != id) continue;
            // Off first, so that the next call is a real change even when the cell was already on.
            cell->toggle->SetIsOn(false);
            cell->toggle->SetIsOn(true);
            return;
        }
        FAIL() << id << " is not listed";
    }
    std::vector<std::string> Outputs() const {
        std::vector<std::string> texts;
        auto* t = screen->introGrid->transform();
        for (int i = 0; i < t->childCount(); ++i)
            texts.push_back(t->GetChild(i)->gameObject()->GetComponent<IntroResolvePrefab>()->numberT->text);
        return texts;
    }
    int Count(const std::string& id) const { return bag->GetBagItemNumber_ByID(id); }

    UIResolveDirector* screen = nullptr;
};

// For 200120 the boundary lies between 61, which gives 2 of 900501, and 60, which gives 1 of
// 900502.
TEST_F(ResolveTest, KeysFollowArmourLocationAndFreshness) {
    Add(Food("200120", 61));
    Add(Food("200120", 60));
    Add(Item("400101"));  // location 1
    Add(Item("400106"));  // location 2
    Add(Item("400111"));  // location 3
    Add(Item("500101"));  // a plain id
    Add(Item("900302"));  // no row: not listed
    screen->RefreshResolve();
    std::vector<std::string> lists;
    for (const auto& e : screen->curResolveList) lists.push_back(e->id() + " " + e->originlist());
    EXPECT_EQ(lists, (std::vector<std::string>{"200120 2,900501;", "200120 1,900502;",
                                               "400101 2,900101;1,900102;", "400106 1,900101;",
                                               "400111 2,900101;1,900102;", "500101 1,900701;1,900702;"}));
}

// Freshness 80 yields two outputs per unit, so one dismantling turns 3 units into 2 and gives 2 of
// 900501. Had the second press counted, the numbers would be 1 and 4.
TEST_F(ResolveTest, DismantlingOneUnitBehindTheBar) {
    Add(Food("200120", 80, 3));
    screen->RefreshResolve();
    ChooseEntry("200120");
    EXPECT_EQ(Outputs(), (std::vector<std::string>{"x 2"}));
    screen->OnResolveBtnPressed();
    screen->OnResolveBtnPressed();  // ignored while the bar fills
    StepSeconds(2.5f);
    EXPECT_FALSE(screen->IsResolving());
    EXPECT_EQ(Count("200120"), 2);
    EXPECT_EQ(Count("900501"), 2);
    ASSERT_NE(screen->cur_resolve, nullptr);  // chosen again
    EXPECT_EQ(screen->cur_resolve->number(), 2);
}

TEST_F(ResolveTest, AStackGoneBeforeTheBarEndsGivesNothing) {
    Add(Item("500101"));
    screen->RefreshResolve();
    ChooseEntry("500101");
    screen->OnResolveBtnPressed();
    bag->DestroyFormBag("500101", 1);
    StepSeconds(2.5f);
    EXPECT_EQ(Count("900701"), 0);
    EXPECT_TRUE(screen->curResolveList.empty());
}

TEST_F(ResolveTest, OutputsMeetingAFullBagGoToTheWorld) {
    // Added before FillBag so that it holds one of the full bag's cells; dismantling it then frees
    // a cell for one of its two outputs.
    Add(Item("500101"));
    FillBag();
    screen->RefreshResolve();
    ChooseEntry("500101");
    screen->OnResolveBtnPressed();
    StepSeconds(2.5f);
    EXPECT_EQ(Count("500101"), 0);
    // The freed cell takes the first output; the second falls into the world.
    EXPECT_EQ(Count("900701") + Count("900702"), 1);
}

TEST_F(ResolveTest, TheGridGrowsPastFiveRows) {
    auto* rt = screen->resolveGrid->GetComponent<engine::RectTransform>();
    const auto size = screen->resolveGrid_size;
    screen->curResolveList.assign(12, std::make_shared<ProtoData::Resolve>());
    screen->DynamicResolveGridSize(false);
    EXPECT_EQ(rt->sizeDelta.y, size.y);
    // The 14 added entries are null, so the size has to come from the list's length and not from
    // its contents.
    screen->curResolveList.resize(26);
    screen->DynamicResolveGridSize(false);
    EXPECT_EQ(rt->sizeDelta.y, size.y + 100);
    EXPECT_EQ(rt->anchoredPosition.y, -65);
}

}  // namespace
