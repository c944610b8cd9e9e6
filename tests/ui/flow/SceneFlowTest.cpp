/*
 * Scenes are loaded through SceneManager or LoadingDirector, the game is run forward by hand with
 * Step and StepSeconds, and the state reached is checked. The loading screen, the start menu and
 * the comic interlude are held to their timing by looking just before and just after a deadline.
 * Two tests watch for slower things: the spread of random tips and the distance the menu's zombies
 * walk. InterludeTest adds a builder that registers a small scene of blank pages, so page timing
 * can be tested without the real comic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/ui/flow/FlowTest.h"
#include "ui/GameLogicManager.h"
#include "ui/LoadingDirector.h"
#include "ui/UIGameTags.h"
#include "ui/UIInterludeDirector.h"

namespace {

using SceneFlowTest = FlowTest;

// A load that is done at once still shows 100 frames of progress, then 1.5 s at 100.
TEST_F(SceneFlowTest, LoadingScreenTakesAHundredFramesAndASecondAndAHalf) {
    engine::SceneManager::RegisterScene("Tiny", [] {});
    LoadingDirector::LoadThrough("Tiny");
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "Loading");
    auto* loading = LoadingDirector::mInstance;
    ASSERT_NE(loading, nullptr);

    // The step length matters for the last checks: 1.45 s after reaching 100 is still short of 1.5
    // s, and the next 0.1 s brings it to 1.55 s, past the deadline.
    const float dt = 0.02f;
    int frames = 0;
    int last = 0;
    // The instance is tested on each pass because it can go away when the scene changes. As the
    // display may rise by one at most per frame, fewer than 100 frames would mean a jump.
    while (LoadingDirector::mInstance && LoadingDirector::mInstance->nDisplayProcess < 100) {
        Step(1, dt);
        ++frames;
        ASSERT_LE(LoadingDirector::mInstance->nDisplayProcess - last, 1) << "one percent a frame at most";
        last = LoadingDirector::mInstance->nDisplayProcess;
    }
    // With position 0, rfind finds a match only at the very start, so this is a prefix test. Any
    // tip from 30001 to 30013 passes, whichever was drawn.
    EXPECT_EQ(loading->tipsT->text.rfind("no kown: 300", 0), 0u) << loading->tipsT->text;
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 103);
    StepSeconds(1.45f, dt);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
    StepSeconds(0.1f, dt);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Tiny");
}

TEST_F(SceneFlowTest, TipsAreDrawnFromTheThirteen) {
    std::set<std::string> seen;
    // With an even draw, 400 tries at thirteen tips make a missed one vanishingly unlikely.
    // Comparing whole sets also catches an id outside the range.
    for (int i = 0; i < 400; ++i) seen.insert(UIGameTags::GetTips());
    // Without tables every tip is the lookup's fallback, which names the number drawn.
    std::set<std::string> expected;
    for (int id = 30001; id <= 30013; ++id) expected.insert("no kown: " + std::to_string(id));
    EXPECT_EQ(seen, expected);
}

TEST_F(SceneFlowTest, TheMenuWaitsForTheTables) {
    engine::SceneManager::LoadScene("Start");
    Step();
    auto* gate = engine::GameObject::Find("GameLogicManager")->GetComponent<GameLogicManager>();
    ASSERT_TRUE(gate->mStartUI);
    engine::GameObject* ui = gate->mStartUI.get();
    EXPECT_FALSE(ui->activeSelf());
    int frames = 0;
    // The cap of 200 frames turns a load that does not finish into a failed assertion below
    // instead of an endless loop.
    while (!UserDataControl::isExcelLoad && frames < 200) {
        EXPECT_FALSE(ui->activeSelf());
        Step();
        ++frames;
    }
    ASSERT_TRUE(UserDataControl::isExcelLoad);
    // The flag may be raised after the gate has already had its turn in that frame, so the menu is
    // given one more frame to appear.
    Step();
    EXPECT_TRUE(ui->activeSelf());
}

// The menu's backdrop is alive: its zombies walk the baked field and stay on it.
TEST_F(SceneFlowTest, TheMenuZombiesStrollOnTheirField) {
    engine::SceneManager::LoadScene("Start");
    Step();
    std::vector<engine::Transform*> zombies;
    for (const auto& root : engine::Engine::Instance().roots())
        if (root->name == "LobbyZombie") zombies.push_back(root->transform());
    ASSERT_EQ(zombies.size(), 3u);
    std::vector<engine::Vector3> start;
    for (auto* z : zombies) start.push_back(z->position());
    // A two-point walker paces back and forth, so the farthest reach is what shows it walked.
    std::vector<float> reach(zombies.size(), 0.0f);
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        for (size_t i = 0; i < zombies.size(); ++i)
            reach[i] = std::max(reach[i], engine::Math::Distance(zombies[i]->position(), start[i]));
    }
    for (size_t i = 0; i < zombies.size(); ++i) {
        auto* agent = zombies[i]->gameObject()->GetComponent<engine::NavMeshAgent>();
        EXPECT_TRUE(agent->isOnNavMesh()) << i;
        EXPECT_GT(reach[i], 2.0f) << i;
        EXPECT_NEAR(zombies[i]->position().y, 0.0f, 0.3f) << i;
        EXPECT_LT(std::abs(zombies[i]->position().x), 20.0f) << i;
        EXPECT_LT(std::abs(zombies[i]->position().z), 20.0f) << i;
    }
}

class InterludeTest : public FlowTest {
protected:
    // An interlude of `pages` plain pages.
    UIInterludeDirector* Build(int pages) {
        // The count is captured by value because the registered builder outlives this call and
        // runs when the scene is loaded.
        engine::SceneManager::RegisterScene("Pages", [pages] {
            auto* d = engine::GameObject::Create("Interlude")->AddComponent<UIInterludeDirector>();
            for (int i = 0; i < pages; ++i) d->comicObjs.emplace_back(engine::GameObject::Create("Page"));
        });
        engine::SceneManager::LoadScene("Pages");
        Step();
        return engine::GameObject::Find("Interlude")->GetComponent<UIInterludeDirector>();
    }
    static int PageTurns() { return engine::AudioPlayLog::Count("fanshu"); }
};

TEST_F(InterludeTest, OnePageLeadsToTheLoadingScreenAfterTwoSeconds) {
    Build(1);
    // The two waits straddle the deadline: 1.9 s is too early to leave, and 2.1 s in total is late
    // enough.
    StepSeconds(1.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Pages");
    StepSeconds(0.2f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
    EXPECT_EQ(LoadingDirector::next, "PlayerInfo");
    EXPECT_EQ(PageTurns(), 0);
}

TEST_F(InterludeTest, TurningAPageEarlyGivesTheNextItsFullTwoSeconds) {
    auto* d = Build(3);
    // The first page turns by itself at 2 s. Half a second into the second page the button turns
    // it, so a timer that was not restarted would stand at 0.5 + 1.9 = 2.4 s below and have left
    // the scene already.
    StepSeconds(2.05f);
    ASSERT_EQ(d->index_cur, 1);
    StepSeconds(0.5f);
    d->OnNextBtnPressed();
    EXPECT_EQ(d->index_cur, 2);
    EXPECT_TRUE(d->comicObjs[2]->activeSelf());
    EXPECT_FALSE(d->comicObjs[1]->activeSelf());
    // One turn came from the timer and one from the button, and both count as a page sound.
    EXPECT_EQ(PageTurns(), 2);
    StepSeconds(1.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Pages");
    StepSeconds(0.2f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
}

}  // namespace
