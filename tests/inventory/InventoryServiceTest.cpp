/*
 * Checks the rules of the bag itself: which cell an incoming stack gets, how units are taken out,
 * what a new game starts with and how saved records are repaired. The parameterised test asks the
 * fit test first and then lets GetProps act, so the two must agree. The last two tests prepare
 * their data before BuildScene, because the bag reads it while the scene comes up. Results are
 * compared in the stack list, the cell array and the drawn cells, which have to stay in step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BagFixture.h"
#include "data/TmpData.h"
#include "engine/Log.h"

namespace {

// A stack given by id and freshness; the cases use 999 for items other than food.
struct Start {
    const char* id;
    int fresh;
};

// One incoming stack against a prepared bag. When it does not fit, cell is -1 and the units are
// looked for in the world item.
struct GetPropsCase {
    const char* name;
    const char* armour;  // equipped first, "" for none
    std::vector<Start> before;
    bool fill;  // the remaining cells hold materials
    Start incoming;
    int units;
    bool fits;
    int cell;
    // The number of cells: 10 without armour, 20 with 400131 on.
    int capacity;
    int unitsInCell;  // after GetProps: the stack in `cell` (fits) or the thrown world item (not)
};

void PrintTo(const GetPropsCase& c, std::ostream* os) {
    *os << c.name;
}

class GetPropsTest : public BagTest, public ::testing::WithParamInterface<GetPropsCase> {};

TEST_P(GetPropsTest, FitTestAnswersWhatGetPropsThenDoes) {
    const GetPropsCase& c = GetParam();
    BuildScene();
    // Armour comes first, so its own cell is free again and the extra cells exist before the bag
    // is filled.
    if (*c.armour) {
        bag->curBagItem = Add(Item(c.armour));
        bag->BagToEquipment();
    }
    for (const Start& s : c.before) Add(Food(s.id, s.fresh));
    if (c.fill) FillBag();
    const size_t stacks = UIBagDirector::curBagItemList.size();

    auto incoming = Food(c.incoming.id, c.incoming.fresh, c.units);
    // Neither a cell nor the -1 for no fit, so a fit test that left the index unset would be
    // noticed.
    int index = -2;
    EXPECT_EQ(bag->CheckGetPropsStauts(*incoming, index), c.fits);
    EXPECT_EQ(index, c.cell);
    EXPECT_EQ(bag->bagitemGridNumber, c.capacity);
    EXPECT_EQ(UIBagDirector::curBagItemList.size(), stacks);  // the fit test changes nothing

    // Only now is the bag changed; the answers above had to be taken from the state before it.
    bag->GetProps(incoming, 6);
    Step();
    if (c.fits) {
        ASSERT_NE(bag->curBagItemArray[static_cast<size_t>(c.cell)], nullptr);
        EXPECT_EQ(bag->curBagItemArray[static_cast<size_t>(c.cell)]->number(), c.unitsInCell);
        auto* cell = UIBagDirector::CellAt(bag->bagItemGrid, c.cell);
        ASSERT_NE(cell, nullptr);
        // The drawn cell must hold the very same stack object as the array, not an equal copy.
        EXPECT_EQ(cell->curdata_bagitem, bag->curBagItemArray[static_cast<size_t>(c.cell)]);
    } else {
        EXPECT_EQ(UIBagDirector::curBagItemList.size(), stacks);
        const auto loose = engine::GameObject::FindGameObjectsWithTag("SceneItem");
        ASSERT_EQ(loose.size(), 1u);
        // No unit is lost on the way out.
        EXPECT_EQ(loose[0]->GetComponent<SceneItemControl>()->sceneItem->GetProperty()->num, c.unitsInCell);
    }
}

// One bread above 60 in cell 0 and one below in cell 1, so they stay apart.
const std::vector<Start> kTwoBreads{{"200101", 70}, {"200101", 40}};

// Food joins a stack on the same side of 60: 65 goes to the 70 in cell 0, and two units at 30 go
// to the 40 in cell 1, making 3. Exactly 60 is on neither side, so it takes a new cell, and a
// later 61 does not join it. Weapons and tools take a cell each. A full bag still accepts a like
// stack but throws a new kind out with all its units.
INSTANTIATE_TEST_SUITE_P(
    Bag, GetPropsTest,
    ::testing::Values(
        GetPropsCase{"FreshJoinsFresh", "", kTwoBreads, false, {"200101", 65}, 1, true, 0, 10, 2},
        GetPropsCase{"StaleJoinsStale", "", kTwoBreads, false, {"200101", 30}, 2, true, 1, 10, 3},
        GetPropsCase{"ExactlySixtyStandsAlone", "", kTwoBreads, false, {"200101", 60}, 1, true, 2, 10, 1},
        GetPropsCase{
            "SixtyInTheBagStandsAlone", "", {{"200101", 60}}, false, {"200101", 61}, 1, true, 1, 10, 1},
        GetPropsCase{"WeaponsNeverStack", "", {{"300101", 999}}, false, {"300101", 999}, 1, true, 1, 10, 1},
        GetPropsCase{"ToolsNeverStack", "", {{"500101", 999}}, false, {"500101", 999}, 1, true, 1, 10, 1},
        GetPropsCase{"DrugsStack", "", {{"100101", 999}}, false, {"100101", 999}, 2, true, 0, 10, 3},
        GetPropsCase{
            "FullBagJoinsALikeStack", "", {{"100101", 999}}, true, {"100101", 999}, 1, true, 0, 10, 2},
        GetPropsCase{"FullBagThrowsANewKindWhole", "", {}, true, {"100102", 999}, 3, false, -1, 10, 3},
        GetPropsCase{"ArmourAddsCells", "400131", {}, false, {"100102", 999}, 1, true, 0, 20, 1},
        GetPropsCase{"FullBagWithArmour", "400131", {}, true, {"100102", 999}, 2, false, -1, 20, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagTest, RemovalsTakeStacksInListOrderAndNeverCapTheCount) {
    BuildScene();
    Add(Food("200101", 70, 3));
    Add(Food("200101", 40, 4));
    // Five units are taken from 3 and 4: the first stack is used up and the second keeps 2. It
    // stays in cell 1, so cell 0 is left empty and nothing moves up.
    bag->DestroyFormBag("200101", 5);
    ASSERT_EQ(UIBagDirector::curBagItemList.size(), 1u);
    EXPECT_EQ(UIBagDirector::curBagItemList[0]->index_(), 1);
    EXPECT_EQ(UIBagDirector::curBagItemList[0]->number(), 2);
    EXPECT_EQ(UIBagDirector::CellAt(bag->bagItemGrid, 0)->curdata_bagitem, nullptr);
    // Asking for 9 when 2 are left empties the bag without going below zero.
    bag->DestroyFormBag("200101", 9);
    EXPECT_TRUE(UIBagDirector::curBagItemList.empty());

    auto big = Add(Item("900101", 1200));
    bag->DestroyPropsformBag_resolve(big->index_(), 1);
    EXPECT_EQ(big->number(), 1199);

    Add(Item("200203", 2));
    Add(Item("200201", 1));
    // With the empty id one unit goes, from the berry that was put in first: 200203 drops from 2
    // to 1 and 200201 is untouched, although 7 is passed.
    bag->DestroyBerryFormBag(7, "");
    EXPECT_EQ(bag->GetBagItemNumber_ByID("200203"), 1);
    EXPECT_EQ(bag->GetBagItemNumber_ByID("200201"), 1);
    bag->DestroyBerryFormBag(1, "200201");  // only the empty id names "any berry"
    EXPECT_EQ(bag->GetBagItemNumber_ByID("200203"), 1);
}

TEST_F(BagTest, ANewGameStartsFromTheStartingPack) {
    // The carrier has to exist before the scene is built, since the bag takes its starting pack
    // from it then.
    auto* carrier = engine::GameObject::Create("TmpData")->AddComponent<TmpData>();
    auto pack = std::make_shared<ProtoData::AppPurchase>();
    // Five entries give three stacks: "bad" has no id and is logged, and a count of 0 adds
    // nothing.
    pack->set_content("2,200101;1,100101,extra;2,200101;bad;0,200101;");
    carrier->data = pack;
    BuildScene();
    ASSERT_EQ(UIBagDirector::curBagItemList.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(UIBagDirector::curBagItemList[static_cast<size_t>(i)]->index_(), i);
    EXPECT_EQ(UIBagDirector::curBagItemList[0]->number(), 2);
    EXPECT_EQ(UIBagDirector::curBagItemList[1]->id(), "100101");  // a third part is not the id's
    EXPECT_EQ(UIBagDirector::curBagItemList[2]->id(), "200101");  // entries are not merged
    EXPECT_TRUE(engine::Log::Contains("bad"));
}

// Two stacks in one cell, cells and shortcut cells out of range and records no table knows: the
// first keeps its place, the others move to free places or go, each with a log line.
TEST_F(BagTest, RestoredRecordsAreChecked) {
    auto stack = [](const std::string& id, const std::string& type, const std::string& name, int index,
                    int shortCut) {
        auto s = std::make_shared<ProtoData::BagItem>();
        s->set_id(id);
        s->set_type(type);
        s->set_name(name);
        s->set_index_(index);
        s->set_shortcut(shortCut);
        s->set_number(1);
        s->set_fresh(999);
        return s;
    };
    // A worn record has no count or freshness; its index is the equipment slot.
    auto worn = [](const std::string& id, const std::string& type, const std::string& name, int index,
                   int shortCut) {
        auto e = std::make_shared<ProtoData::EquipmentItem>();
        e->set_id(id);
        e->set_type(type);
        e->set_name(name);
        e->set_index_(index);
        e->set_shortcut(shortCut);
        return e;
    };
    // Bread claims the cell and bar cell of the bandage, cloth lies in cell 150, 100102 is filed
    // under the wrong type, 100201 is in no table, and the water names bar cell 9. Among the worn
    // items the cap names slot 5, which is not its own. The records must be saved before
    // BuildScene.
    SaveGameFile({stack("100101", "Drug", "Bandage", 0, 1), stack("200101", "Food", "Bread", 0, 1),
                  stack("900101", "Staff", "Cloth", 150, 6), stack("100102", "Food", "Painkillers", 2, 6),
                  stack("100201", "Drug", "Nope", 3, 6), stack("200102", "Food", "Bottled Water", 4, 9)},
                 {worn("300101", "Weapon", "Kitchen Knife", 7, 2), worn("400112", "Armor", "Hoodie", 3, 6),
                  worn("400101", "Armor", "Baseball Cap", 5, 6)});
    BuildScene();

    // List order is not cell order. Cloth goes to cell 2, free because the 100102 record was
    // dropped, the water keeps 4, and the cap, added last, fills the gap at 3.
    const auto& list = UIBagDirector::curBagItemList;
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->id(), "100101");
    EXPECT_EQ(list[0]->index_(), 0);
    EXPECT_EQ(list[0]->shortcut(), 1);
    EXPECT_EQ(list[1]->id(), "200101");
    EXPECT_EQ(list[1]->index_(), 1);
    EXPECT_EQ(list[1]->shortcut(), 6);
    EXPECT_EQ(list[2]->index_(), 2);  // Cloth from 150
    EXPECT_EQ(list[3]->index_(), 4);
    EXPECT_EQ(list[3]->shortcut(), 6);
    EXPECT_EQ(list[4]->id(), "400101");  // the cap from a wrong slot, back in the bag
    EXPECT_EQ(list[4]->index_(), 3);
    for (const char* line : {"cell 0", "cell 150", "100102", "100201", "shortcut cell 9", "slot 5"})
        EXPECT_TRUE(engine::Log::Contains(line)) << line;

    ASSERT_EQ(UIBagDirector::curEquipmentItemList.size(), 2u);
    EXPECT_EQ(bag->curEquipmentArray[7]->id(), "300101");
    // In the bar map -1 stands for a worn item and 1 for a bag stack, so the knife and the bandage
    // are told apart.
    EXPECT_EQ(bag->curShortCutMapArray[2], -1);
    EXPECT_EQ(bag->curShortCutArray[2]->id(), "300101");
    EXPECT_EQ(bag->curShortCutMapArray[1], 1);
    EXPECT_EQ(bag->bagitemGridNumber, 11);  // the hoodie's pocket
    // Restored armour defends at once, not only once it is put on again.
    EXPECT_FLOAT_EQ(Defend(), 5 + 2);
    EXPECT_EQ(PlayerInfoHeld(), "300101");

    // What is saved now reads back as it stands.
    UIBagDirector::SaveBagData();
    UIBagDirector::SaveEquipmentData();
    auto bagBack = GameDataKit::GetBagItemList();
    ASSERT_EQ(bagBack.size(), list.size());
    // Written after the repair, the records must hold the corrected cells and bar cells, not the
    // ones first saved.
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(bagBack[i]->index_(), list[i]->index_());
        EXPECT_EQ(bagBack[i]->shortcut(), list[i]->shortcut());
    }
    EXPECT_EQ(GameDataKit::GetEquipmentItemList().size(), 2u);
}

}  // namespace
