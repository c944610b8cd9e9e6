/*
 * Follows scene switches from request to completion, both direct and asynchronous. LoadScene only
 * records the wish; the switch happens in the next Step(), where old objects are destroyed, the
 * new scene becomes active and its builder's objects awake. Marker components write these moments
 * to a shared event list, so the tests can check their order as well as the outcome. An
 * asynchronous load reports progress and can be held back before activation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Global because markers are destroyed during a switch and their last event must outlive them.
// SetUp empties it so that no test sees another's events.
std::vector<std::string> gEvents;

class Marker : public Behaviour {
public:
    std::string label;
    // Recording the active scene name here shows whether the new scene is already current when its
    // objects awake.
    void Awake() override { gEvents.push_back("awake " + label + " in " + SceneManager::activeSceneName()); }
    void OnDestroy() override { gEvents.push_back("destroy " + label); }
};

class SceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
        for (std::string name : {"Start", "Loading", "PlayerInfo"})
            SceneManager::RegisterScene(name, [name] {
                GameObject* root = GameObject::Create(name + "Root");
                // The label is set after AddComponent, yet the awake event carries it, because
                // Awake waits until the builder is done. The builder captures name by value since
                // it runs long after the loop has ended.
                root->AddComponent<Marker>()->label = name;
            });
    }
};

TEST_F(SceneTest, SwitchAtTheEndOfTheFrameKeepsMarkedObjects) {
    SceneManager::LoadScene("Start");
    EXPECT_EQ(SceneManager::activeSceneName(), "");
    Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    ASSERT_NE(GameObject::Find("StartRoot"), nullptr);
    GameObject* kept = GameObject::Create("Audio");
    Object::DontDestroyOnLoad(kept);

    // Drops the awake event of Start, so the list checked below holds the switch alone.
    gEvents.clear();
    SceneManager::LoadScene("PlayerInfo");
    EXPECT_NE(GameObject::Find("StartRoot"), nullptr);
    Step();
    EXPECT_EQ(GameObject::Find("StartRoot"), nullptr);
    EXPECT_NE(GameObject::Find("PlayerInfoRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Audio"), kept);
    // The old scene is gone before the new one awakes. Audio has no marker and adds no entry.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"destroy Start", "awake PlayerInfo in PlayerInfo"}));
}

// A scene's fog, ambient light and sky do not reach the next scene.
TEST_F(SceneTest, RenderSettingsStartFromTheDefaultsInEachScene) {
    using engine::RenderSettings;
    SceneManager::LoadScene("PlayerInfo");
    Step();
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.07f;
    RenderSettings::ambientLight = {0.0f, 0.0f, 0.0f, 1.0f};
    RenderSettings::skybox = std::make_shared<engine::Material>();
    SceneManager::LoadScene("Start");
    Step();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
    EXPECT_EQ(RenderSettings::ambientLight, engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(RenderSettings::skybox, nullptr);
}

TEST_F(SceneTest, UnknownSceneChangesNothing) {
    SceneManager::LoadScene("Start");
    Step();
    SceneManager::LoadScene("Nowhere");
    // Both ways of loading get the unknown name. The operation returned is still usable but stays
    // unfinished, with progress below 0.9, even after ten frames.
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Step(10);
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    EXPECT_NE(GameObject::Find("StartRoot"), nullptr);
    EXPECT_FALSE(op.isDone());
    EXPECT_LT(op.progress(), 0.9f);
    EXPECT_TRUE(Log::Contains("Nowhere"));
}

TEST_F(SceneTest, AsyncProgressWaitsAtTheMarkUntilActivationIsAllowed) {
    SceneManager::LoadScene("Loading");
    Step();
    auto op = SceneManager::LoadSceneAsync("PlayerInfo");
    // Must come before the first step, because a load that is allowed to activate switches by
    // itself within a few frames.
    op.SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_GE(op.progress(), last);
        last = op.progress();
    }
    // 0.9 is the ceiling while activation is withheld; the remaining 0.1 comes with the switch
    // itself, one step after permission.
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Loading");

    op.SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "PlayerInfo");
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_NE(GameObject::Find("PlayerInfoRoot"), nullptr);
}

TEST_F(SceneTest, AsyncLoadAllowedFromTheStartSwitchesByItself) {
    auto op = SceneManager::LoadSceneAsync("Start");
    Step(5);
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
}

}  // namespace
