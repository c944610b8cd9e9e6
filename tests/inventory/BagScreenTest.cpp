/*
 * Checks what the player sees and triggers on the bag screen. A parameterised test taps one cell
 * under a given mode and compares the choice, the bar and the unit counts, while the plain tests
 * read labels, images and intro texts and measure the grid as worn items change the capacity. The
 * tests go through cell toggles and director calls, then look at both the director's state and the
 * drawn cells. Expected texts come from LanguageSeting by id, so they follow the language tables.
 */
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "data/LanguageSeting.h"
#include "engine/ui/RectTransform.h"

namespace {

// Where the tap lands; the positions are those of the layout that the route test sets up.
enum class Cell { BagBread, BagKnife, BagCloth, BagEmpty, Slot7, Bar2 };

// One tap and the state expected after it. At most one of the two chosen ids is filled, because a
// bag stack and a worn item are chosen separately.
struct RouteCase {
    const char* name;
    BagModle mode;
    Cell cell;
    const char* chosenStack;  // "" for none
    const char* chosenEquipment;
    // The bread starts on bar cell 2 with two units: 2 means it stayed there, 0 that it moved to
    // the first bar cell, and 6 that it is on none.
    int breadShortCut;
    int breadUnits;
};

// Makes googletest print the case name in a failure message instead of the raw bytes of the
// struct.
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class RouteTest : public BagTest, public ::testing::WithParamInterface<RouteCase> {};

// Bread (two units, on bar cell 2) in cell 0, a knife in 1, cloth in 2, cell 3 empty, a bat in the hand.
TEST_P(RouteTest, AChosenCellActsByModeAndGrid) {
    const RouteCase& c = GetParam();
    BuildScene();
    // The bat is put in the hand before anything else is added, so its cell is free again and the
    // bread lands in cell 0. Added later, it would shift the cells that the cases count on.
    bag->curBagItem = Add(Item("300102"));
    bag->BagToEquipment();
    auto bread = Add(Food("200101", 80, 2), 2);
    Add(Item("300101"));
    auto cloth = Add(Item("900101"));
    Step();
    // The mode is set directly, without opening the screen it belongs to, so a case tests the
    // routing of the tap alone.
    bag->bagModle = c.mode;

    switch (c.cell) {
        case Cell::BagBread:
            ChooseBag(0);
            break;
        case Cell::BagKnife:
            ChooseBag(1);
            break;
        case Cell::BagCloth:
            ChooseBag(2);
            break;
        case Cell::BagEmpty:
            ChooseBag(3);
            break;
        case Cell::Slot7:
            // Equipment slot 7 is the hand, and its grid holds a single cell, hence index 0.
            Choose(bag->spawns_equepment[7], 0);
            break;
        case Cell::Bar2:
            ChooseShortCut(2);
            break;
    }
    // A null choice is turned into an empty id, so one comparison covers both the chosen and the
    // nothing-chosen cases.
    EXPECT_EQ(bag->curBagItem ? bag->curBagItem->id() : "", c.chosenStack);
    EXPECT_EQ(bag->curEquipment ? bag->curEquipment->id() : "", c.chosenEquipment);
    EXPECT_EQ(bread->shortcut(), c.breadShortCut);
    EXPECT_EQ(bread->number(), c.breadUnits);
    // Cloth is a material and must stay off the bar in every mode, also when it is the cell tapped
    // in edit mode.
    EXPECT_EQ(cloth->shortcut(), 6);
    // Once the bread has left bar cell 2, the map must say 0 there, the mark of an empty bar cell.
    if (c.breadShortCut != 2) {
        EXPECT_EQ(bag->curShortCutMapArray[2], 0);
    }
    if (c.breadShortCut == 0) {
        EXPECT_EQ(bag->curShortCutArray[0], bread);
    }
}

// The same tap means different things by mode. On bar cell 2, bag mode eats one unit at once (2
// becomes 1) and chooses the stack, while edit mode takes the bread off the bar (2 becomes 6) and
// eats nothing. The lambda turns the case name into the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Bag, RouteTest,
    ::testing::Values(RouteCase{"BagChoosesAStack", BagModle::bag, Cell::BagBread, "200101", "", 2, 2},
                      RouteCase{"BagChoosesAWeapon", BagModle::bag, Cell::BagKnife, "300101", "", 2, 2},
                      RouteCase{"BagEmptyCellChoosesNothing", BagModle::bag, Cell::BagEmpty, "", "", 2, 2},
                      RouteCase{"BagChoosesTheHeldItem", BagModle::bag, Cell::Slot7, "", "300102", 2, 2},
                      RouteCase{"BagBarCellEatsAtOnce", BagModle::bag, Cell::Bar2, "200101", "", 2, 1},
                      RouteCase{"EditMovesTowardTheFront", BagModle::shortedit, Cell::BagBread, "", "", 0, 2},
                      RouteCase{"EditRefusesMaterials", BagModle::shortedit, Cell::BagCloth, "", "", 2, 2},
                      RouteCase{"EditTakesOffTheBar", BagModle::shortedit, Cell::Bar2, "", "", 6, 2},
                      RouteCase{"LockerLeavesTheBagAlone", BagModle::locker, Cell::BagBread, "", "", 2, 2},
                      RouteCase{"NpcLeavesTheBagAlone", BagModle::npc, Cell::BagBread, "", "", 2, 2},
                      RouteCase{"CampfireIgnoresBagCells", BagModle::campfire, Cell::BagBread, "", "", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Food, a weapon and a third item lie in cells 0, 1 and 2. The third shares the weapon's label
// 1030 but has its button disabled and masked, so the label alone does not tell whether an item
// can be used.
TEST_F(BagTest, ButtonsFollowTheChosenCell) {
    BuildScene();
    Add(Food("200101", 80));
    Add(Item("300101"));
    Add(Item("500401"));
    Step();
    struct Case {
        int cell;
        int label;
        bool usable;
    };
    for (Case c : {Case{0, 1017, true}, Case{1, 1030, true}, Case{2, 1030, false}}) {
        ChooseBag(c.cell);
        EXPECT_EQ(bag->useT->text, LanguageSeting::GetString(c.label)) << c.cell;
        EXPECT_EQ(bag->useBtn->interactable, c.usable) << c.cell;
        EXPECT_EQ(bag->mask_useBtn->activeSelf(), !c.usable) << c.cell;
        // The player sees which cell the button acts on.
        EXPECT_TRUE(UIBagDirector::CellAt(bag->bagItemGrid, c.cell)->toggle->graphic()->enabled()) << c.cell;
    }
    // Clearing the choice must also remove the mark from the last tapped cell, not just empty the
    // director's fields.
    bag->ViewSkipBagitemClear();
    EXPECT_FALSE(UIBagDirector::CellAt(bag->bagItemGrid, 2)->toggle->graphic()->enabled());
    ChooseBag(1);
    // The same button equips when a weapon is chosen: the knife goes from cell 1 to slot 7, and
    // choosing it there changes the label to 1031.
    bag->useBtn->onClick.Invoke();
    EXPECT_EQ(bag->curEquipmentArray[7]->id(), "300101");
    Step();
    Choose(bag->spawns_equepment[7], 0);
    EXPECT_EQ(bag->useT->text, LanguageSeting::GetString(1031));
    EXPECT_EQ(bag->introBagItemNameT->text, LanguageSeting::GetName("300101").value_or("?"));
    EXPECT_EQ(bag->introBagItemT->text, LanguageSeting::GetIntro("300101").value_or("?"));
    EXPECT_FALSE(bag->ThrowBtn->interactable);

    hud->ToBagView();  // a screen switch drops the choice
    EXPECT_EQ(bag->curEquipment, nullptr);
}

TEST_F(BagTest, CellsAndIntroShowTheStack) {
    BuildScene();
    // Freshness 59 and 60 lie on either side of the stale limit. The two breads do not merge, so
    // they fill cells 0 and 1, followed by the knife in 2 and the drug in 3.
    Add(Food("200101", 59, 2), 0);
    Add(Food("200101", 60, 1));
    auto knife = Add(Item("300101"));
    knife->set_durable(101);  // above the table's 100
    Add(Item("100101"));
    Step();
    // The durability was changed on the stack behind the director's back, so bag and bar are drawn
    // again before the cells are read. The bar's old objects are cleared first.
    bag->InitBagItem();
    bag->ClearShortCutObjects();
    bag->InitShortCutItem();

    auto* stale = UIBagDirector::CellAt(bag->bagItemGrid, 0);
    EXPECT_TRUE(stale->staleImg->gameObject()->activeSelf());
    EXPECT_EQ(stale->numberT->text, "2");
    auto* bar = UIBagDirector::CellAt(bag->shortCutGrid, 0);
    // The bar hides the count even for this stack of two, whereas the bag cell shows it.
    EXPECT_FALSE(bar->numberT->gameObject()->activeSelf());
    auto* fresh = UIBagDirector::CellAt(bag->bagItemGrid, 1);
    EXPECT_FALSE(fresh->staleImg->gameObject()->activeSelf());
    // A single unit shows no number.
    EXPECT_FALSE(fresh->numberT->gameObject()->activeSelf());
    // A durability at or above the table's maximum hides the durability image; here 101 stands
    // against 100.
    EXPECT_FALSE(UIBagDirector::CellAt(bag->bagItemGrid, 2)->durableImg->gameObject()->activeSelf());

    ChooseBag(0);
    // Only the stale bread has the red extra line in its intro; the fresh one in cell 1 must have
    // no red at all.
    EXPECT_NE(bag->introBagItemT->text.find("<color=#FF0000FF>\n\t+" + LanguageSeting::GetString(20020)),
              std::string::npos);
    // The whole text is compared, so the spaces and line breaks are part of what is tested.
    EXPECT_EQ(bag->colorAttributeT->text,
              LanguageSeting::GetString(20018) + ":      <color=#D17D31FF>25</color>\n\n" +
                  LanguageSeting::GetString(20019) + ":   <color=#00BFC8FF>0</color>\n\n");
    ChooseBag(1);
    EXPECT_EQ(bag->introBagItemT->text.find("FF0000"), std::string::npos);
    ChooseBag(3);
    EXPECT_EQ(bag->colorAttributeT->text,
              LanguageSeting::GetString(20016) + ":      <color=#CB1E42FF>10</color>\n\n" +
                  LanguageSeting::GetString(20017) + ":    <color=#A7CA41FF>0</color>");
    EXPECT_EQ(bag->introBagItemNameT->text, LanguageSeting::GetName("100101").value_or("?"));
}

TEST_F(BagTest, TheGridGrowsPastFourRows) {
    BuildScene();
    auto* rt = bag->bagItemGrid->GetComponent<engine::RectTransform>();
    // Copied by value before anything is worn, so later growth does not change the size compared
    // with.
    const engine::Vector2 designed = rt->sizeDelta;
    bag->curBagItem = Add(Item("400131"));  // 20 cells: still four rows
    bag->BagToEquipment();
    EXPECT_EQ(rt->sizeDelta, designed);
    // With five cells to a row, 20 cells fill four rows and 22 need a fifth, which adds 100 to the
    // height. Taking off the item in slot 4 must bring the designed size back.
    bag->curBagItem = Add(Item("400403"));  // 22 cells
    bag->BagToEquipment();
    EXPECT_EQ(bag->bagitemGridNumber, 22);
    EXPECT_EQ(rt->sizeDelta, designed + engine::Vector2(0, 100));
    bag->EquipmentToBag(bag->curEquipmentArray[4]);
    EXPECT_EQ(rt->sizeDelta, designed);
}

}  // namespace
