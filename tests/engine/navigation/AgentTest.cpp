/*
 * Drives navigation agents over small baked scenes and checks where they end up, how fast they get
 * there and what their path state says on the way. Tests build the ground and any blocks first,
 * then bake, then place agents, since an agent needs a mesh under it to accept a destination.
 * Frames runs the engine at 60 frames a second, so frame counts turn directly into seconds and
 * distances. The positions read back are compared with the goal, the obstacle or an earlier run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "tests/engine/navigation/NavFixture.h"

using namespace engine;

namespace {

TEST_F(NavTest, WalksToAPointAndArrivesWithNothingLeft) {
    Ground();
    Bake();
    // The same walk with and without a stopping distance: arrival must leave the agent that far
    // from the goal and still report 0 remaining.
    for (float stopping : {0.0f, 2.0f}) {
        SCOPED_TRACE(stopping);
        auto* a = Agent({-10, 0, 0});
        ASSERT_TRUE(a->isOnNavMesh());
        a->stoppingDistance = stopping;
        const Vector3 goal{10, 0, 3};
        ASSERT_TRUE(a->SetDestination(goal));
        EXPECT_TRUE(a->pathPending());
        // The straight line is 20 across and 3 to the side, about 20.2. A caller that takes 0 for
        // arrival is thus not misled before the path exists.
        EXPECT_GT(a->remainingDistance(), 19.0f);  // planning: the straight distance, never 0
        Frames(30);
        EXPECT_TRUE(a->hasPath());
        EXPECT_GT(a->remainingDistance(), 0.0f);
        EXPECT_GT(glm::length(a->velocity()), 1.0f);

        ASSERT_TRUE(WalkUntilArrived(a, 15));
        EXPECT_EQ(a->remainingDistance(), 0.0f);
        EXPECT_FALSE(a->hasPath());
        EXPECT_NEAR(Across(Pos(a), goal), stopping, 0.15f);
        EXPECT_EQ(glm::length(a->velocity()), 0.0f);
        const Vector3 stood = Pos(a);
        Frames(60);  // it stays where it stopped
        EXPECT_LT(Across(Pos(a), stood), 0.01f);
        EXPECT_EQ(a->remainingDistance(), 0.0f);
        // Clears the first agent away so the second pass has the ground to itself.
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(NavTest, WalksAroundABoxInTheWay) {
    Ground();
    Block("Wall", {0, 0, 0}, {2, 3, 16});
    Bake();
    auto* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    float widest = 0.0f;
    // Gives up after 20 s of frames, and does not accept a remaining distance of 0 as arrival
    // during the first few.
    for (int frame = 0; frame < 20 * 60 && !(frame > 2 && a->remainingDistance() == 0.0f); ++frame) {
        Frames(1);
        const Vector3 p = Pos(a);
        widest = std::max(widest, std::abs(p.z));
        // The wall reaches from -1 to 1 in x and from -8 to 8 in z. Testing after each frame
        // catches a crossing that the end position alone would not show.
        ASSERT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 8.0f) << "walked through the wall at " << p.z;
    }
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    EXPECT_LT(Across(Pos(a), {6, 0, 0}), 0.15f);
    // The straight way would stay at z 0, so going beyond 8 shows that the agent went round an end
    // of the wall.
    EXPECT_GT(widest, 8.0f);
}

TEST_F(NavTest, APointUnderARoofIsNotOnTheMesh) {
    Ground();
    Block("House", {0, 0, 0}, {6, 3, 6});
    Bake();
    NavMeshHit hit;
    // The floor inside the box is not walkable, while the box's top at height 3 is. The three
    // agents below repeat this with their own placement.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, 1.0f));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 3, 0}, hit, 0.5f, 1.0f));
    EXPECT_NEAR(hit.position.y, 3.0f, 0.2f);

    EXPECT_FALSE(Agent({0, 0, 0}, "Inside")->isOnNavMesh());
    EXPECT_TRUE(Agent({0, 3, 0}, "OnTheRoof")->isOnNavMesh());
    EXPECT_TRUE(Agent({8, 0, 0}, "Beside")->isOnNavMesh());
}

TEST_F(NavTest, SwitchedOffAndOnStandsWhereThePushLeftIt) {
    Ground();
    Bake();
    auto* a = Agent({-10, 0, 0});
    a->SetDestination({10, 0, 0});
    Frames(60);
    a->SetEnabled(false);  // a car knocks it back: physics moves it now
    EXPECT_FALSE(a->isOnNavMesh());
    // An agent that is off refuses a destination, so the caller has to send it again after
    // switching it on.
    EXPECT_FALSE(a->SetDestination({10, 0, 0}));
    a->transform()->SetPosition({-4, 0, 5});
    Frames(10);
    EXPECT_EQ(Pos(a), Vector3(-4, 0, 5));  // the crowd leaves a switched-off agent alone

    // Comes on at the place the transform was moved to, not where it was switched off. The old
    // path is gone.
    a->SetEnabled(true);
    ASSERT_TRUE(a->isOnNavMesh());
    EXPECT_LT(Across(Pos(a), {-4, 0, 5}), 0.01f);
    EXPECT_FALSE(a->hasPath());
    ASSERT_TRUE(a->SetDestination({10, 0, 0}));
    ASSERT_TRUE(WalkUntilArrived(a, 15));

    // Knocked onto nothing: it comes on off the mesh, and creatures remove it by their own rule.
    a->SetEnabled(false);
    a->transform()->SetPosition({0, 10, 0});
    a->SetEnabled(true);
    EXPECT_FALSE(a->isOnNavMesh());
    // Off the mesh the remaining distance is 0 as well, so 0 on its own does not prove an arrival;
    // isOnNavMesh has to be asked too.
    EXPECT_EQ(a->remainingDistance(), 0.0f);
}

TEST_F(NavTest, WarpPutsTheAgentOnAMeshPointOrRefuses) {
    Ground();
    Bake();
    auto* a = Agent({-10, 0, 0});
    a->SetDestination({10, 0, 0});
    Frames(30);
    ASSERT_TRUE(a->Warp({5, 0, -5}));
    EXPECT_LT(Across(Pos(a), {5, 0, -5}), 0.01f);
    EXPECT_FALSE(a->hasPath());
    Frames(30);
    EXPECT_LT(Across(Pos(a), {5, 0, -5}), 0.01f);  // no path left to follow

    // A refused warp changes nothing: the agent keeps its place and stays on the mesh.
    EXPECT_FALSE(a->Warp({100, 0, 0}));
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_LT(Across(Pos(a), {5, 0, -5}), 0.01f);

    // A transform moved by game code while the agent is on counts as a warp that keeps the way.
    a->SetDestination({-10, 0, -5});
    Frames(5);
    a->transform()->SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_LT(Across(Pos(a), {0, 0, 5}), 0.2f);
    // No new destination was given after the move, so arriving here shows that the old one was
    // kept.
    EXPECT_TRUE(WalkUntilArrived(a, 15));
    EXPECT_LT(Across(Pos(a), {-10, 0, -5}), 0.15f);
}

TEST_F(NavTest, ATargetSentEveryFrameThatMovedLittleIsNotPlannedAgain) {
    Ground();
    Block("Wall", {0, 0, 0}, {2, 3, 10});
    Bake();
    auto* a = Agent({-10, 0, 0});
    a->speed = 6.0f;
    const uint64_t before = NavMesh::pathPlanCount();
    Vector3 target{10, 0, -10};
    for (int frame = 0; frame < 600; ++frame) {  // 10 s; the target walks 1.5 m/s
        // 0.025 a frame, which takes z from -10 to 5 over the loop. The drift adds up to 15, yet
        // the agent must follow it on a single plan.
        target.z += 1.5f / 60.0f;
        ASSERT_TRUE(a->SetDestination(target));
        Frames(1);
    }
    EXPECT_LE(NavMesh::pathPlanCount() - before, 1u);
    EXPECT_LT(Across(Pos(a), target), 0.3f);

    a->SetDestination({-10, 0, 10});  // far from the old one: planned anew
    // Read without running a frame, so the new plan is counted as soon as the far target is set.
    EXPECT_EQ(NavMesh::pathPlanCount() - before, 2u);
}

TEST_F(NavTest, SpeedStopAndTimeScaleTakeEffectMidWalk) {
    Ground();
    Bake();
    auto* a = Agent({-15, 0, 0});
    a->speed = 2.0f;
    // High enough to reach either speed within a few frames, so the measured second is walked at a
    // steady pace.
    a->acceleration = 100.0f;
    a->SetDestination({15, 0, 0});
    Frames(30);
    float x0 = Pos(a).x;
    Frames(60);
    const float slow = Pos(a).x - x0;
    a->speed = 6.0f;
    Frames(10);
    x0 = Pos(a).x;
    Frames(60);
    const float fast = Pos(a).x - x0;
    // 60 frames are one second, so the distance covered equals the speed: 2, then 6 after the
    // change.
    EXPECT_NEAR(slow, 2.0f, 0.2f);
    EXPECT_NEAR(fast, 6.0f, 0.4f);

    a->Stop();
    Frames(30);
    EXPECT_TRUE(a->isStopped());
    EXPECT_LT(glm::length(a->velocity()), 0.01f);
    x0 = Pos(a).x;
    Frames(30);
    EXPECT_NEAR(Pos(a).x, x0, 0.01f);
    // Stop holds the agent but keeps its path, so Resume needs no new destination.
    EXPECT_TRUE(a->hasPath());
    a->Resume();

    Time::timeScale = 0.0f;
    x0 = Pos(a).x;
    Frames(30);
    // Exact equality, since with no scaled time passing the position must not change at all.
    EXPECT_EQ(Pos(a).x, x0);
    Time::timeScale = 1.0f;
    Frames(30);
    EXPECT_GT(Pos(a).x, x0 + 1.0f);
}

TEST_F(NavTest, TheSameWalkTwiceIsTheSame) {
    // Rebuilds everything from a reset engine, so that the second run inherits nothing from the
    // first.
    auto run = [&] {
        Engine::Instance().Reset();
        Ground();
        Block("Wall", {0, 0, 0}, {2, 3, 10});
        Bake();
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 6; ++i) {
            agents.push_back(Agent({-10.0f, 0, -5.0f + 2.0f * i}));
            agents.back()->avoidancePriority = i * 15;
            // Starts run from -5 to 5 in z and goals from 5 to -5, so the six routes cross and the
            // agents must avoid one another.
            agents.back()->SetDestination({10.0f, 0, 5.0f - 2.0f * i});  // crossing paths
        }
        std::vector<Vector3> track;
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            for (auto* a : agents) track.push_back(Pos(a));
        }
        return track;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compares 1800 positions (6 agents over 300 frames) with no tolerance, because a tiny
    // difference would grow in later frames.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
}

}  // namespace
