#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "ui/UIShamLoadingDirector.h"
#include "world/TreeManager.h"
#include "world/UIRefreshDirector.h"

namespace {

// Stands for the world items: renews them when the refresh event reaches it and reports done.
struct Items {
    int renewals = 0;
    void Renew() {
        ++renewals;
        UIRefreshDirector::mInstance->isRefreshFinish_item = true;
    }
};

class RefreshTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine().BeginBuild();
        hud = engine::GameObject::Create("UIGameDirector")->AddComponent<UIGameDirector>();
        overlay = engine::GameObject::Create("UIShamLoadingDirector")->AddComponent<UIShamLoadingDirector>();
        overlay->shamLoadingCanvas = engine::GameObject::Create("Canvas-shamLoading");
        overlay->shamLoadingCanvas->SetActive(false);
        trees = engine::GameObject::Create("TreeManager")->AddComponent<TreeManager>();
        director = engine::GameObject::Create("UIRefreshDirector")->AddComponent<UIRefreshDirector>();
        engine().EndBuild();
        // The trees' first rebuild takes the scene's first frames.
        Step(3, 0.02f);
        ASSERT_FALSE(trees->is_refresh);
        // The overlay's opening run of the scene is over long before a refresh comes.
        StepSeconds(5.1f, 0.02f);
        director->refreshEvent.Add([this] { items.Renew(); });
    }

    UIGameDirector* hud = nullptr;
    UIShamLoadingDirector* overlay = nullptr;
    TreeManager* trees = nullptr;
    UIRefreshDirector* director = nullptr;
    Items items;
};

// The renewal runs at the overlay's execute step though no save set IsSave; the pause holds
// until the hidden overlay closes at 5 s.
TEST_F(RefreshTest, ARefreshRenewsTheWorldBehindTheHiddenOverlayAndPausesIt5Seconds) {
    director->isRefreshFinish_zombie = true;
    director->Refresh();
    EXPECT_TRUE(director->is_refresh);
    EXPECT_EQ(overlay->curloadingEventType, LoadingEventType::refresh);
    EXPECT_EQ(hud->curUIModle, UIModle::other);
    EXPECT_FALSE(director->isRefreshFinish_zombie);
    ASSERT_FALSE(overlay->IsSave);

    Step(14, 0.02f);
    EXPECT_EQ(items.renewals, 0);
    Step(2, 0.02f);
    EXPECT_EQ(items.renewals, 1);
    // Once both renewals reported, the wait clears the flags again.
    Step(2, 0.02f);
    EXPECT_FALSE(director->isRefreshFinish_terrain);
    EXPECT_FALSE(director->isRefreshFinish_item);
    EXPECT_TRUE(overlay->custom_event_excute.Empty());
    EXPECT_TRUE(director->is_refresh);
    EXPECT_FALSE(overlay->shamLoadingCanvas->activeSelf());

    StepSeconds(4.7f, 0.02f);
    EXPECT_FALSE(director->is_refresh);
    EXPECT_EQ(overlay->curloadingEventType, LoadingEventType::none);
    EXPECT_TRUE(overlay->is_sleep);
    EXPECT_EQ(items.renewals, 1);
}

TEST_F(RefreshTest, TheStepsRunInOrderAndTheTreeRebuildReportsWhenDone) {
    std::vector<std::string> order;
    director->refreshEvent.Add(
        [&] { order.push_back(director->isRefreshFinish_terrain ? "terrain done" : "terrain pending"); });
    director->refreshEvent.Raise();
    // The rebuild reports two frames later.
    EXPECT_EQ(order, std::vector<std::string>{"terrain pending"});
    EXPECT_TRUE(director->isRefreshFinish_item);
    EXPECT_TRUE(trees->is_refresh);
    Step(2, 0.02f);
    EXPECT_TRUE(director->isRefreshFinish_terrain);
    EXPECT_FALSE(trees->is_refresh);
}

TEST_F(RefreshTest, IgnoredWhileTheTreesRebuildAndASecondRefreshRenewsOnce) {
    trees->is_refresh = true;
    director->Refresh();
    EXPECT_FALSE(director->is_refresh);
    EXPECT_TRUE(overlay->is_sleep);

    trees->is_refresh = false;
    director->Refresh();
    StepSeconds(0.1f, 0.02f);
    director->Refresh();
    StepSeconds(1.0f, 0.02f);
    EXPECT_EQ(items.renewals, 1);
    StepSeconds(3.8f, 0.02f);
    EXPECT_TRUE(director->is_refresh);
    StepSeconds(0.4f, 0.02f);
    EXPECT_FALSE(director->is_refresh);
}

// A save run that took the refresh's place still ends the pause when the overlay closes.
TEST_F(RefreshTest, ThePauseEndsWhenTheOverlayClosesWhateverItsLastRun) {
    director->Refresh();
    StepSeconds(1.0f, 0.02f);
    overlay->Active();
    overlay->curloadingEventType = LoadingEventType::svae;
    StepSeconds(5.1f, 0.02f);
    EXPECT_FALSE(director->is_refresh);
}

}  // namespace
