/*
 * Drives the debug tools as a tester would: the immediate-mode GUI buttons by screen taps, and the
 * cheat canvas by raising the click of a labelled button. Build sets the test switch, builds the
 * tools and finds the director, which stays null with the switch off. PressView and ViewLabels
 * then walk the director's grid, whose buttons are pooled and refilled for every view. Results are
 * read from the bag list, the scene objects, the coin balance and the log.
 */
#include <gtest/gtest.h>

#include "content/scenes/playerinfo/DebugTools.h"
#include "data/GameConfigurate.h"
#include "data/GameDataKit.h"
#include "debug/GMOnGUI.h"
#include "debug/TestUIDirector.h"
#include "engine/Log.h"
#include "tests/world/items/WorldItemFixture.h"

namespace {

class DebugToolsTest : public WorldItemTest {
protected:
    // The switch has to be set before BuildDebugTools runs, since it decides whether the tools
    // exist at all. A test that uses director must pass true.
    void Build(bool on) {
        GameConfigurate::Test = on;
        engine().BeginBuild();
        content::playerinfo::BuildDebugTools();
        engine().EndBuild();
        Step();
        auto* go = engine::GameObject::Find("TestUIDirector");
        director = go ? go->GetComponent<TestUIDirector>() : nullptr;
    }

    // Immediate-mode buttons are no scene objects, so the recorded GUI calls are searched for one.
    static bool GuiButton(const std::string& text) {
        for (const auto& call : engine::Gui::Calls())
            if (call.kind == engine::Gui::Kind::Button && call.text == text) return true;
        return false;
    }

    // Presses the labelled button of the cheat canvas's current view.
    void PressView(const std::string& label) {
        for (int i = 0; i < director->mGrid->transform()->childCount(); ++i) {
            auto* child = director->mGrid->transform()->GetChild(i);
            auto* text = child->GetChild(0)->GetComponent<engine::Text>();
            // Inactive children are pooled buttons left over from a larger view and may still
            // carry old labels, so they must not be pressed.
            if (child->gameObject()->activeSelf() && text->text == label) {
                child->GetComponent<engine::Button>()->onClick.Raise();
                Step();
                // The click can refill the grid with another view, so the loop must not go on over
                // it.
                return;
            }
        }
        ADD_FAILURE() << "no button " << label;
    }

    std::vector<std::string> ViewLabels() const {
        std::vector<std::string> labels;
        for (int i = 0; i < director->mGrid->transform()->childCount(); ++i) {
            auto* child = director->mGrid->transform()->GetChild(i);
            if (child->gameObject()->activeSelf())
                labels.push_back(child->GetChild(0)->GetComponent<engine::Text>()->text);
        }
        return labels;
    }

    // Taps the "test" button, 15 below the top of a 640 high screen whose y counts upward. It
    // toggles: a second call closes the canvas.
    void OpenCanvas() { Tap({50, 640 - 15}); }

    TestUIDirector* director = nullptr;
};

TEST_F(DebugToolsTest, NothingOfThemExistsWithTheSwitchOff) {
    Build(false);
    EXPECT_EQ(director, nullptr);
    EXPECT_EQ(engine::GameObject::Find("Canvas-test"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("GMOnGUI"), nullptr);
    EXPECT_FALSE(engine::Log::Contains("The Msg is"));
    Step();
    EXPECT_FALSE(GuiButton("test"));
    EXPECT_FALSE(GuiButton("add coin 1000"));

    // Even placed by hand, they switch themselves off.
    engine().BeginBuild();
    auto* stray = engine::GameObject::Create("Stray");
    stray->AddComponent<TestUIDirector>();
    stray->AddComponent<GMOnGUI>();
    engine().EndBuild();
    Step(2);
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_FALSE(GuiButton("test"));
}

TEST_F(DebugToolsTest, TheMessageSelfTestLogsItsRoundTrip) {
    Build(true);
    EXPECT_TRUE(engine::Log::Contains("The Msg is ( Name:am the name,Num:32 )"));
    EXPECT_TRUE(engine::Log::Contains("The Msg2 is ( Name:am the name,Num:32 )"));
}

TEST_F(DebugToolsTest, GivesTableItemsEachPressItsOwnStack) {
    Build(true);
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(GuiButton("test"));
    OpenCanvas();
    ASSERT_TRUE(director->testCanvas->activeSelf());
    EXPECT_EQ(ViewLabels(), (std::vector<std::string>{"addItem", "unfreshness", "car", "npc", "zombie"}));

    // The views nest: "addItem" leads to the kinds, and a kind leads to one button for each row of
    // its table.
    PressView("addItem");
    EXPECT_EQ(ViewLabels(), (std::vector<std::string>{"Drug", "Food", "Weapon", "Armor", "Tool", "Staff"}));
    PressView("Food");
    const auto& foods = GameDataKit::GetFoodList();
    ASSERT_EQ(ViewLabels().size(), foods.size());
    const auto& food = *foods.front();
    // Each press gives one item; the bag merges the second into the first stack, which ends at
    // number 2.
    PressView(food.name());
    PressView(food.name());
    ASSERT_EQ(UIBagDirector::curBagItemList.size(), 1u) << "a like stack takes the second";
    const auto& stack = *UIBagDirector::curBagItemList.front();
    EXPECT_EQ(stack.id(), food.id());
    EXPECT_EQ(stack.number(), 2);
    EXPECT_EQ(stack.fresh(), food.freshness());
}

TEST_F(DebugToolsTest, EmptyViewsAndThePoolOnlyGrowsToTheLargestView) {
    Build(true);
    OpenCanvas();
    PressView("unfreshness");
    EXPECT_TRUE(ViewLabels().empty());
    // The empty view offers no button to press, so the way back to the first view is called
    // directly.
    director->BackBtnClicked();
    PressView("npc");
    EXPECT_TRUE(ViewLabels().empty());
    for (int i = 0; i < 3; ++i) {
        director->OpenViewZombie();
        director->OpenViewCar();
        director->OpenViewAddItem();
    }
    // The car view needs 3 buttons and the add-item view 6, so 16 comes from the zombie view.
    // Three rounds add no more, which shows that buttons are reused.
    EXPECT_EQ(director->mCacheBtns.size(), 16u);
    EXPECT_EQ(director->mGrid->transform()->childCount(), 16);

    // The "test" button closes the canvas and keeps its view.
    OpenCanvas();
    EXPECT_FALSE(director->testCanvas->activeSelf());
    EXPECT_EQ(director->curType, TestUIDirector::CanvaseType::AddItem);
}

TEST_F(DebugToolsTest, SpawnsTheCarRowsAheadOfThePlayerOnTheGround) {
    Build(true);
    OpenCanvas();
    PressView("car");
    EXPECT_EQ(ViewLabels(), (std::vector<std::string>{"Pickup", "Police car", "Sedan"}));
    const auto& cars = GameDataKit::GetCarList();
    for (size_t i = 0; i < 3; ++i) {
        // Labels and car table rows share one order: label i must spawn row i. The object found
        // carries the row's name with "(Clone)" added.
        PressView(TestUIDirector::CarLabels()[i]);
        auto* car = engine::GameObject::Find(cars[i]->name() + "(Clone)");
        ASSERT_NE(car, nullptr) << cars[i]->name();
        auto p = car->transform()->position();
        EXPECT_NEAR(p.x, 0.0f, 1e-3f);
        EXPECT_NEAR(p.z, 5.0f, 1e-3f);
        // On the floor below the point ahead (the player stands 1 above it), where it settles.
        EXPECT_GT(p.y, -0.01f);
        EXPECT_LT(p.y, 0.5f);
        car->transform()->SetPosition({50, 0, 50});  // out of the next one's way
    }
}

TEST_F(DebugToolsTest, SpawnsCreaturesByNameWithTheStartingHealthFactor) {
    // A stand-in creature under one of the names; the others are not in this build.
    engine::ObjectTemplate::Register("Prefabs/Creatures/ZombieMan (JC) ", [](engine::GameObject&) {});
    Build(true);
    // Starts at a value unlike the director's 0.5, so the check below proves that spawning copies
    // tmpHealthPer into the configuration.
    GameConfigurate::zombieHealthPer = 3.0f;
    director->tmpHealthPer = 0.5f;
    OpenCanvas();
    PressView("zombie");
    ASSERT_EQ(ViewLabels(), TestUIDirector::ZombieNames());
    PressView("ZombieMan (JC) ");
    EXPECT_FLOAT_EQ(GameConfigurate::zombieHealthPer, 0.5f);
    auto* zombie = engine::GameObject::Find("ZombieMan (JC) (Clone)");
    ASSERT_NE(zombie, nullptr);
    EXPECT_NEAR(zombie->transform()->position().z, 5.0f, 1e-3f);

    // A name without a template only says so.
    PressView("BigZombie");
    EXPECT_EQ(engine::GameObject::Find("BigZombie(Clone)"), nullptr);
}

TEST_F(DebugToolsTest, SpawnPointIsThePointItselfWithNothingBelow) {
    Build(true);
    // Far from the floor and beneath it, so a search downward finds no ground. The point stays at
    // the player's height of -50, five ahead: 500 + 5 = 505.
    player->transform()->SetPosition({500, -50, 500});
    auto p = director->SpawnPoint();
    EXPECT_NEAR(p.y, -50.0f, 1e-3f);
    EXPECT_NEAR(p.z, 505.0f, 1e-3f);
}

// One press of a coin button: the balance before it, whether it adds or takes, and the balance
// expected after.
struct CoinCase {
    int before;
    bool add;
    int after;
};

TEST_F(DebugToolsTest, CoinButtonsAddAndTakeAThousand) {
    Build(true);
    // Taking needs the full thousand: 999 stays as it is, while exactly 1000 goes down to 0.
    // Adding to 999 gives 1999.
    const CoinCase cases[] = {{999, false, 999}, {1000, false, 0}, {999, true, 1999}};
    for (const auto& c : cases) {
        // Taking away the whole balance first makes the next AddCoin set it exactly, whatever the
        // previous case left.
        GameDataKit::ReduceCoin(GameDataKit::GetCoin());
        GameDataKit::AddCoin(c.before);
        // The add button lies 30 below the top edge and the reduce button 60.
        Tap({840, 640 - (c.add ? 30.0f : 60.0f)});
        EXPECT_EQ(GameDataKit::GetCoin(), c.after) << c.before << (c.add ? " add" : " reduce");
    }
}

}  // namespace
