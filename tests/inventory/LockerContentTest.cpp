/*
 * Two layers of the locker are tested here: the text that stores its contents, and the screen that
 * moves units between bag and locker. The text tests call the static converters directly, without
 * building the screen's scene. The screen tests share one store, whose m_specialData holds that
 * text: opening the screen with the store reads the text into the locker's list and grids, and
 * closing it writes the list back. Calling the opening callback on an open locker closes it, so
 * the order of these calls decides what a test sees.
 */
#include <clocale>
#include <string>

#include "engine/ui/RectTransform.h"
#include "inventory/UILockerDirector.h"
#include "tests/inventory/BagFixture.h"
#include "world/InstallSaveDataControl.h"

namespace {

using LockerContentTest = BagTest;

TEST_F(LockerContentTest, RoundTripsInAnyLocale) {
    EXPECT_EQ(UILockerDirector::WriteItemlist({}), "");
    EXPECT_TRUE(UILockerDirector::ReadItemlist("").empty());

    // The two fields between number and fresh are left unset and must come out as 0, which gives
    // the "2,0,0,70" in the expected text.
    auto stack = std::make_shared<ProtoData::BagItem>();
    stack->set_index_(0);
    stack->set_id("200401");
    stack->set_name("Raw Meat");
    stack->set_type("Food");
    stack->set_number(2);
    stack->set_fresh(70);
    stack->set_weight(0.5f);
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that the query
    // returned.
    const std::string saved = old ? old : "C";
    // If the locale is not installed the call changes nothing, and the round trip is then checked
    // in the current locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale where one is installed
    const std::string text = UILockerDirector::WriteItemlist({stack});
    auto back = UILockerDirector::ReadItemlist(text);
    // The locale is put back before the checks, since a failing ASSERT returns at once and would
    // leave it changed for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    // The comma also separates fields, so a weight written as "0,5" would read as two fields. The
    // decimal point has to hold in both directions.
    EXPECT_EQ(text, "0,200401,Raw Meat,Food,2,0,0,70,0.5;");
    ASSERT_EQ(back.size(), 1u);
    // 0.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(back[0]->weight(), 0.5f);
    EXPECT_EQ(back[0]->number(), 2);
}

TEST_F(LockerContentTest, BadEntriesAreSkippedAndTheRestKept) {
    const std::string text =
        "0,200401,Raw Meat,Food,2,0,0,70,0.5;"  // kept
        "1,200401,Raw Meat,Food,x,0,0,70,0.5;"  // a count that is no number
        "2,200401,Raw Meat,Food,2,0,0;"         // fields missing
        "3,999999,Nothing,Food,1,0,0,70,0;"     // unknown item
        "42,200401,Raw Meat,Food,1,0,0,70,0;"   // past the last cell
        "0,200403,Fish,Food,1,0,0,70,0;"        // a cell already taken
        "5,200403,Fish,Food,1,0,0,70,0,5";      // not closed
    // Cells run from 0 to 41, which makes 42 the first index out of range. Of two entries for cell
    // 0 the earlier one stays.
    auto items = UILockerDirector::ReadItemlist(text);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->index_(), 0);
}

}  // namespace

namespace {

class LockerScreenTest : public BagTest {
protected:
    // BuildScene has to come before mInstance is read, because the screen is part of that scene.
    void SetUp() override {
        BagTest::SetUp();
        BuildScene();
        auto* go = engine::GameObject::Create("Locker");
        store = go->AddComponent<InstallSaveDataControl>();
        locker = UILockerDirector::mInstance;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use locker
        // without checking it.
        ASSERT_NE(locker, nullptr);
        Step();
    }
    // Cells are looked up by index on each use, because a tap replaces the cell and a kept pointer
    // would refer to the old one.
    BagItemPrefab* BagCell(int i) const { return UIBagDirector::CellAt(locker->bagitemGrid.get(), i); }
    BagItemPrefab* LockerCell(int i) const { return UIBagDirector::CellAt(locker->lockeritemGrid.get(), i); }
    // A tap on a cell of the screen, through its toggle.
    void Tap(BagItemPrefab* cell) {
        ASSERT_NE(cell, nullptr);
        cell->toggle->SetIsOn(true);
    }
    // A missing cell and an empty one both give 0. Tests that need an empty cell check
    // curdata_bagitem itself.
    static int Count(const BagItemPrefab* cell) {
        return cell && cell->curdata_bagitem ? cell->curdata_bagitem->number() : 0;
    }
    InstallSaveDataControl* store = nullptr;
    UILockerDirector* locker = nullptr;
};

// Every tap moves one unit; the tapped cell is new afterwards, so tapping it again moves another.
TEST_F(LockerScreenTest, TheTwoGridsFollowEveryTap) {
    auto food = Add(Food("200401", 70, 3));
    auto axe = Add(Item("300103"));
    locker->CallBackForLockerUIBtn(store);
    Step();
    EXPECT_TRUE(locker->Canvas_locker->activeSelf());
    EXPECT_EQ(hud->curUIModle, UIModle::locker);
    EXPECT_EQ(locker->bagitemGrid->transform()->childCount(), bag->bagitemGridNumber);
    EXPECT_EQ(locker->lockeritemGrid->transform()->childCount(), UILockerDirector::lockerNumber);

    const int foodCell = food->index_();
    Tap(BagCell(foodCell));
    Tap(BagCell(foodCell));
    // Two of the three units have joined into one stack in locker cell 0, and one is left in the
    // bag.
    EXPECT_EQ(Count(LockerCell(0)), 2);
    EXPECT_EQ(Count(BagCell(foodCell)), 1);
    Tap(BagCell(axe->index_()));  // a weapon takes a cell of its own
    EXPECT_EQ(Count(LockerCell(1)), 1);
    // This relies on the item keeping its old index after its unit has left the bag.
    EXPECT_EQ(BagCell(axe->index_())->curdata_bagitem, nullptr);

    Tap(LockerCell(0));
    EXPECT_EQ(Count(LockerCell(0)), 1);
    EXPECT_EQ(Count(BagCell(foodCell)), 2);
    // Rebuilt cells are the items' own, not empty ones.
    EXPECT_EQ(LockerCell(0)->gameObject()->name, "Raw Meat(Clone)");
    EXPECT_EQ(BagCell(foodCell)->gameObject()->name, "Raw Meat(Clone)");
    Tap(LockerCell(1));  // the last unit: the locker cell is empty again
    EXPECT_EQ(LockerCell(1)->curdata_bagitem, nullptr);
    EXPECT_EQ(bag->GetBagItemNumber_ByID("300103"), 1);

    locker->Exit();
    EXPECT_FALSE(locker->Canvas_locker->activeSelf());
    EXPECT_EQ(hud->curUIModle, UIModle::main);
    // One unit of meat is still in the locker and the weapon went back, so the text has a single
    // entry.
    EXPECT_EQ(store->m_specialData->data(), "0,200401,Raw Meat,Food,1,999,0,70,0.5;");
    // Reopened, the stack is in the same cell with the same count.
    locker->CallBackForLockerUIBtn(store);
    EXPECT_EQ(Count(LockerCell(0)), 1);
}

TEST_F(LockerScreenTest, ABigBagGrowsTheGridOnceHoweverOftenItOpens) {
    auto* rect = locker->bagitemGrid->GetComponent<engine::RectTransform>();
    // Both values are taken before the first opening, as the growth is measured from the designed
    // layout.
    const engine::Vector2 designed = rect->sizeDelta, anchored = rect->anchoredPosition;
    bag->bagitemGridNumber = 30;
    for (int i = 0; i < 3; ++i) {
        locker->CallBackForLockerUIBtn(store);
        EXPECT_EQ(locker->bagitemGrid->transform()->childCount(), 30);
        // Growth added to the current size would reach 300 by the third opening. The move down is
        // half the growth, which keeps the top edge in place on a rect with a centred pivot.
        EXPECT_EQ(rect->sizeDelta.y, designed.y + 100);
        EXPECT_EQ(rect->anchoredPosition.y, anchored.y - 50);
        locker->CallBackForLockerUIBtn(store);
    }
}

// A full locker refuses a unit that starts a stack, and the bag keeps it.
TEST_F(LockerScreenTest, AFullLockerTakesOnlyWhatJoinsAStack) {
    std::string text;
    // One weapon for each cell from 0 to 41 leaves no free cell, and weapons do not stack.
    for (int i = 0; i < UILockerDirector::lockerNumber; ++i)
        text += std::to_string(i) + ",300103,Crowbar,Weapon,1,200,0,999,0.8;";
    store->m_specialData->set_data(text);
    auto axe = Add(Item("300103"));
    locker->CallBackForLockerUIBtn(store);
    Tap(BagCell(axe->index_()));
    EXPECT_EQ(bag->GetBagItemNumber_ByID("300103"), 1);
    EXPECT_EQ(locker->curLockerItemList.size(), 42u);
    // The toggle has to be off after the refusal so that another tap can switch it on.
    EXPECT_FALSE(BagCell(axe->index_())->toggle->isOn());
}

TEST_F(LockerScreenTest, OneUnitEachWayAndTheTextFollowsHoweverItCloses) {
    auto food = Add(Food("200401", 70, 3));
    locker->CallBackForLockerUIBtn(store);
    EXPECT_EQ(bag->bagModle, BagModle::locker);
    locker->BagToLocker(food);
    locker->BagToLocker(food);
    EXPECT_EQ(bag->GetBagItemNumber_ByID("200401"), 1);
    ASSERT_EQ(locker->curLockerItemList.size(), 1u);
    EXPECT_EQ(locker->curLockerItemList[0]->number(), 2);
    // Three units minus two leaves one in the bag. This return makes it two there and one in the
    // locker.
    locker->LockerToBag(locker->curLockerItemList[0]);
    EXPECT_EQ(bag->GetBagItemNumber_ByID("200401"), 2);
    hud->ToMainView();  // left by a HUD switch
    EXPECT_FALSE(locker->isOpen);
    EXPECT_EQ(bag->bagModle, BagModle::bag);
    EXPECT_EQ(store->m_specialData->data(), "0,200401,Raw Meat,Food,1,999,0,70,0.5;");

    locker->CallBackForLockerUIBtn(store);
    // The stack is fetched from the bag again. The locker goes from one unit to two, and the last
    // round below takes it to three.
    locker->BagToLocker(InBag("200401"));
    locker->CallBackForLockerUIBtn(store);  // closed by the locker itself
    EXPECT_FALSE(locker->isOpen);
    ASSERT_EQ(UILockerDirector::ReadItemlist(store->m_specialData->data()).size(), 1u);
    EXPECT_EQ(UILockerDirector::ReadItemlist(store->m_specialData->data())[0]->number(), 2);

    locker->CallBackForLockerUIBtn(store);
    locker->BagToLocker(InBag("200401"));
    engine::Object::Destroy(locker->gameObject());  // the scene goes
    // The destroyed screen gets a frame to go away and write its list. The store outlives it, so
    // the text can still be read, but locker must not be used after this.
    Step();
    EXPECT_EQ(UILockerDirector::ReadItemlist(store->m_specialData->data())[0]->number(), 3);
}

}  // namespace
