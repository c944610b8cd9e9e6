// The generator's fuel timer and the spotlights it powers.

#include <gtest/gtest.h>

#include "tests/world/installations/InstallFixture.h"
#include "world/GeneratorLogic.h"
#include "world/SpotlightLogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Generators and lamps are placed through the install ray, and time is then stepped to see the
// fuel fall and the lamps follow.
class GeneratorTest : public installtest::InstallTest {
protected:
    // No step follows the placement, so the fuel is set before the generator starts and its saved
    // state can still be read as "0".
    GeneratorLogic* Generator(Vector3 at, int fuel = 100) {
        GameObject* go = Build(installtest::kGenerator, at);
        if (!go) return nullptr;
        auto* generator = go->GetComponent<GeneratorLogic>();
        generator->sceneItemControl->sceneItem->GetProperty()->durability = fuel;
        return generator;
    }
    SpotlightLogic* Spotlight(Vector3 at) {
        GameObject* go = Build(installtest::kSpotlight, at);
        return go ? go->GetComponent<SpotlightLogic>() : nullptr;
    }
    static std::string State(const GeneratorLogic* g) {
        return g->GetComponent<InstallSaveDataControl>()->m_specialData->data();
    }
    // The lamp's flag and its light object must agree, so a lamp with only one of them on counts
    // as dark.
    static bool Lit(const SpotlightLogic* lamp) {
        return lamp->isLight && lamp->transform()->Find("Light")->gameObject()->activeSelf();
    }
};

TEST_F(GeneratorTest, ItRunsFromItsStartAndStopsForGoodWhenTheFuelIsGone) {
    SpotlightLogic* before = Spotlight({10, 0, 10});
    SpotlightLogic* far = Spotlight({10, 0, 17});
    // The lamps stand 2 and 5 units away; the one added later, at 3 units, is lit too although the
    // generator is already running.
    GeneratorLogic* generator = Generator({10, 0, 12}, 3);
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(State(generator), "0");  // until it starts
    Step(2);
    EXPECT_TRUE(generator->isStart);
    EXPECT_EQ(State(generator), "1");
    EXPECT_TRUE(Lit(before));
    EXPECT_FALSE(Lit(far));  // 5 away
    SpotlightLogic* after = Spotlight({13, 0, 12});
    Step(2);
    EXPECT_TRUE(Lit(after));

    // The first tick comes at 30 s and the others one second apart. With 3 fuel, the ticks at 30,
    // 31 and 32 s bring it to 0, and the one at 33 s stops the generator.
    StepSeconds(29.8f);
    EXPECT_EQ(generator->Fuel(), 3);
    StepSeconds(0.4f);
    EXPECT_EQ(generator->Fuel(), 2);
    StepSeconds(2.0f);
    EXPECT_EQ(generator->Fuel(), 0);
    EXPECT_TRUE(generator->isStart);
    StepSeconds(1.0f);  // tick F + 1
    EXPECT_FALSE(generator->isStart);
    EXPECT_EQ(State(generator), "0");
    EXPECT_FALSE(Lit(before));
    EXPECT_FALSE(Lit(after));
    // Longer than the 30 s before a first tick, so a timer still alive would have had time to act.
    StepSeconds(40.0f);
    EXPECT_FALSE(generator->isStart);

    // A spotlight put down by a stopped generator stays dark.
    EXPECT_FALSE(Lit(Spotlight({11, 0, 11})));
}

TEST_F(GeneratorTest, SwitchingALampToItsOwnStateChangesNothing) {
    SpotlightLogic* lamp = Spotlight({0, 0, 5});
    Step();
    lamp->LightOff();
    EXPECT_FALSE(Lit(lamp));
    lamp->LightOn();
    lamp->LightOn();
    EXPECT_TRUE(Lit(lamp));
    // One switch-off ends two switch-ons: the lamp keeps a state and does not count calls.
    lamp->LightOff();
    EXPECT_FALSE(Lit(lamp));
}

TEST_F(GeneratorTest, ARestoredGeneratorKeepsItsStateAndFuelOnOneTimer) {
    // Rebuilds a generator as a restore does, without the install ray: the item record first, then
    // the logic, then the saved state, all before the first step.
    auto restore = [&](Vector3 at, const std::string& data) {
        auto original = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/ItemPrefab/Tool/Generator");
        auto* go = original->Instantiate(at, engine::Math::Identity);
        auto record = SceneItemTableFill::CreateFromTable(installtest::kGenerator, SceneItemType::tool);
        record->GetProperty()->durability = 999;
        go->GetComponent<SceneItemControl>()->SetSceneItemProperty(
            installtest::kGenerator, SceneItemType::tool, *record->GetProperty(), 1);
        auto* generator = go->AddComponent<GeneratorLogic>();
        go->AddComponent<InstallSaveDataControl>()->m_specialData->set_data(data);
        generator->ActiveFromSaveData(data);
        return generator;
    };
    GeneratorLogic* running = restore({0, 0, 5}, "1");
    GeneratorLogic* stopped = restore({20, 0, 5}, "0");
    Step(2);
    EXPECT_TRUE(running->isStart);
    // Unlike a campfire, a restored generator keeps its recorded fuel, here 999.
    EXPECT_EQ(running->Fuel(), 999);
    EXPECT_FALSE(stopped->isStart);
    EXPECT_EQ(State(stopped), "0");
    // Ticks at 30, 31 and 32 s leave 996. If restoring and starting each set off a timer, six
    // would be gone and 993 left.
    StepSeconds(32.5f);
    EXPECT_EQ(running->Fuel(), 996);  // three ticks of one timer
    EXPECT_EQ(stopped->Fuel(), 999);
}

}  // namespace
