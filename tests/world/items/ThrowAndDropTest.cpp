/*
 * Sends bag stacks into the world through the thrower and the dropper, picks the loose item up
 * again and compares the stack that returns with the one that left. The round trip runs once per
 * kind from a table of values. The tests after it cover ids that create nothing, the lifetime of a
 * dropped item and the cell the bag picks for a stack. The bag's list is static, so the round trip
 * empties it before the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WorldItemFixture.h"
#include "engine/Log.h"
#include "world/SceneItemDestroyTimer.h"

namespace {

// A kind whose wear, freshness or rounds must survive gets a distinctive number there, such as 37
// and 4 for the weapon or 45 for the food, so a default filled in on the way would fail the
// comparison.
struct KindCase {
    const char* name;
    int id;
    const char* type;
    const char* itemName;
    int number;
    int durable;
    int fresh;
    int clip;
};

// GoogleTest finds this through the namespace of KindCase and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// WorldItemTest already brings the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class ThrowAndDropTest : public WorldItemTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Builds a new stack at each call, so whatever the throw does to its stack cannot reach the
    // drop that follows.
    std::shared_ptr<ProtoData::BagItem> StackOf(const KindCase& c) {
        auto stack = Stack(std::to_string(c.id), c.type, c.number, c.fresh);
        stack->set_durable(c.durable);
        stack->set_clip(c.clip);
        return stack;
    }

    // The loose item that was just made, checked and picked up again.
    void ExpectLooseItemGivesBackTheStack(const KindCase& c, engine::Vector3 at, float tiltDegrees) {
        // The search is by name and means the new item only while no other of that name exists.
        // The null check near the end keeps that true for the second round trip.
        auto* go = engine::GameObject::Find(std::string(c.itemName) + "(Clone)");
        // A fatal failure leaves only this helper, not the calling test, and it also skips the
        // emptying of the bag below.
        ASSERT_NE(go, nullptr);
        auto* item = go->GetComponent<SceneItemControl>();
        EXPECT_EQ(item->InitType, SceneItemControl::InitType_Loose);
        EXPECT_NE(go->GetComponent<SceneItemDestroyTimer>(), nullptr);
        // Read before any further frame runs, so it is the spot where the item was made and not
        // where it came to rest.
        const auto p = go->transform()->position();
        EXPECT_NEAR(glm::distance(p, at), 0.0f, 1e-4f);
        for (int axis = 0; axis < 3; ++axis) {
            // Angles are read as 0 to 360, so a small negative tilt shows up as a large one: 352
            // gives min(352, 8) = 8 degrees.
            const float a = go->transform()->eulerAngles()[axis];
            EXPECT_LE(std::min(a, 360.0f - a), tiltDegrees + 0.01f);
        }
        for (auto* list : MySceneManager::SceneItemList) EXPECT_TRUE(list->empty());

        Step(3);
        item->PickedUp();
        // This frame lets the picked-up object go; the lookup by name further down expects it to
        // have left the world.
        Step();
        auto back = InBag(std::to_string(c.id));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->number(), c.number);
        EXPECT_EQ(back->durable(), c.durable);
        EXPECT_EQ(back->type(), c.type);
        EXPECT_EQ(back->name(), c.itemName);
        // Freshness is compared for food alone and rounds for weapons alone; for the other kinds
        // nothing is claimed about them.
        if (std::string(c.type) == "Food") {
            EXPECT_EQ(back->fresh(), c.fresh);
        }
        if (std::string(c.type) == "Weapon") {
            EXPECT_EQ(back->clip(), c.clip);
        }
        EXPECT_EQ(engine::GameObject::Find(std::string(c.itemName) + "(Clone)"), nullptr);
        // Both the list and the cell array are emptied. Otherwise the lookup after the drop could
        // find the stack that came back from the throw.
        UIBagDirector::curBagItemList.clear();
        bag->curBagItemArray = {};
    }
};

// Nothing is lost or repaired on the way out and back: the whole count, the wear, the freshness
// and the rounds return to the bag.
TEST_P(ThrowAndDropTest, PickedUpAgainWithItsValues) {
    const KindCase& c = GetParam();
    const SceneItemType type = SceneItemTypeOfId(c.id);

    ASSERT_TRUE(thrower->ItemThrow(c.id, type, c.number, *StackOf(c)));
    ExpectLooseItemGivesBackTheStack(c, thrower->transform()->position() + engine::Vector3(0, 0, 2), 10.0f);

    const engine::Vector3 dropAt{-3, 0.5f, 4};
    // The count passed here is 1 although the stack may hold more. Three bandages must still come
    // back as 3, so the stack decides and not this argument.
    ASSERT_TRUE(dropper->ItemDrop(c.id, type, 1, *StackOf(c), dropAt));
    ExpectLooseItemGivesBackTheStack(c, dropAt, 20.0f);
}

// The lambda turns each name into the suffix of a test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EveryKind, ThrowAndDropTest,
                         ::testing::Values(KindCase{"Drug", 100101, "Drug", "Bandage", 3, 999, 999, 0},
                                           KindCase{"Food", 200101, "Food", "Bread", 3, 999, 45, 0},
                                           KindCase{"Weapon", 300101, "Weapon", "Kitchen Knife", 1, 37, 999,
                                                    4},
                                           KindCase{"Armor", 400101, "Armor", "Baseball Cap", 1, 40, 999, 0},
                                           KindCase{"Tool", 500101, "Tool", "Flashlight", 1, 12, 999, 0},
                                           KindCase{"Staff", 900101, "Staff", "Cloth", 5, 999, 999, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldItemTest, KindsWithoutAWorldItemCreateNothingAndSaySo) {
    struct Case {
        int id;
        SceneItemType type;
    };
    for (Case c : {Case{700101, SceneItemType::collection}, Case{800101, SceneItemType::seed},
                   Case{100199, SceneItemType::drug} /* no row, so no template */}) {
        // Cleared for each case, so the id found in the log must come from the two calls below and
        // not from an earlier case. A line from either call is enough.
        engine::Log::Clear();
        EXPECT_FALSE(thrower->ItemThrow(c.id, c.type, 1, *Stack(std::to_string(c.id), "Seed", 2))) << c.id;
        EXPECT_FALSE(dropper->ItemDrop(c.id, c.type, 1, *Stack(std::to_string(c.id), "Seed", 2), {0, 1, 0}))
            << c.id;
        EXPECT_TRUE(engine::Log::Contains(std::to_string(c.id))) << c.id;
    }
}

// A dropped item nobody takes is gone 900 s after it came, even with the player standing by.
TEST_F(WorldItemTest, DroppedItemsExpireAfter900Seconds) {
    ASSERT_TRUE(
        dropper->ItemDrop(200101, SceneItemType::food, 1, *Stack("200101", "Food", 1, 80), {0, 0.5f, 2}));
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> bread(engine::GameObject::Find("Bread(Clone)"));
    ASSERT_TRUE(bread);
    // The two waits enclose the limit: the item must still be there at 899 s and be gone by 901 s.
    StepSeconds(899.0f, 0.5f);
    EXPECT_TRUE(bread);
    StepSeconds(2.0f, 0.5f);
    EXPECT_FALSE(bread);
}

// A full bag throws a new kind of stack out whole; a weapon never joins another one.
TEST_F(WorldItemTest, BagFitTestAndAddingMatchWhatTheBagHolds) {
    // Freshness 70 and 40 do not merge, so these two stacks take cells 0 and 1.
    bag->GetProps(Stack("200101", "Food", 1, 70), 6);
    bag->GetProps(Stack("200101", "Food", 1, 40), 6);
    struct Case {
        std::shared_ptr<ProtoData::BagItem> stack;
        int cell;
    };
    // Starts at a value that no check below expects, so a call that left the index untouched would
    // fail.
    int index = -2;
    // Closeness alone does not decide a merge. 65 joins the 70 and 30 joins the 40, but 60 joins
    // neither and is offered the next free cell, 2, while further down 90 does join the 70.
    for (Case c : {Case{Stack("200101", "Food", 1, 65), 0}, Case{Stack("200101", "Food", 1, 30), 1},
                   Case{Stack("200101", "Food", 1, 60), 2}, Case{Stack("300101", "Weapon", 1), 2}}) {
        EXPECT_TRUE(bag->CheckGetPropsStauts(*c.stack, index));
        EXPECT_EQ(index, c.cell) << c.stack->type() << " " << c.stack->fresh();
    }
    // The second argument comes back as the shortcut of the stack. The second knife has the same
    // id as the first and still gets an entry of its own, which makes four.
    bag->GetProps(Stack("300101", "Weapon", 1), 3);
    bag->GetProps(Stack("300101", "Weapon", 1), 6);
    EXPECT_EQ(UIBagDirector::curBagItemList.size(), 4u);
    EXPECT_EQ(UIBagDirector::curBagItemList[2]->shortcut(), 3);
    EXPECT_EQ(bag->curShortCutArray[3], UIBagDirector::curBagItemList[2]);
    EXPECT_EQ(UIBagDirector::curBagItemList[3]->shortcut(), 6);

    // Four cells are taken by now, so the filling starts at 4; every id is new and none of these
    // stacks can merge.
    for (int i = 4; i < bag->bagitemGridNumber; ++i)
        bag->GetProps(Stack(std::to_string(990000 + i), "Staff", 1), 6);
    EXPECT_TRUE(bag->IsBagFull());
    // A full bag still accepts food that fits an existing stack. Only a stack that needs a new
    // cell is refused, with index -1.
    EXPECT_TRUE(bag->CheckGetPropsStauts(*Stack("200101", "Food", 1, 90), index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(bag->CheckGetPropsStauts(*Stack("100101", "Drug", 3), index));
    EXPECT_EQ(index, -1);

    auto bandages = Stack("100101", "Drug", 3);
    bandages->set_durable(999);
    bag->GetProps(bandages, 6);
    EXPECT_EQ(InBag("100101"), nullptr);
    auto* thrown = engine::GameObject::Find("Bandage(Clone)");
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->GetComponent<SceneItemControl>()->sceneItem->GetProperty()->num, 3);
}

}  // namespace
