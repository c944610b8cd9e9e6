/*
 * Checks when trigger and collision reports are sent, to which side and in what order, and how
 * bodies react to forces, sleep and removal. A test builds a scene with the fixture's helpers,
 * hangs a Recorder on the objects it watches, steps the physics and compares the logs. Enter and
 * Stay come out of a step, while switching off a collider or its object sends the Exit of a
 * reported pair at once. Steps are 0.02 seconds long, so 50 make a second, and step counts can be
 * turned into fall times and distances.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class ContactTest : public PhysicsTest {
protected:
    void FixedSteps(int n) { Step(n, 0.02f); }
};

TEST_F(ContactTest, StaticTriggerSeesControllerEnterStayExit) {
    Floor();
    auto* zone = Box("Water", {3, 1, 0}, {2, 2, 2}, true);
    auto* inZone = zone->gameObject()->AddComponent<Recorder>();
    auto* cc = Controller({0, 1.02f, 0});
    auto* inPlayer = cc->gameObject()->AddComponent<Recorder>();
    // The zone spans x = 2 to 4 and the player stands at x = 0, so nothing may be logged yet.
    FixedSteps(2);
    EXPECT_TRUE(inZone->log.empty());

    cc->transform()->SetPosition({3, 1.02f, 0});  // teleport in
    FixedSteps(1);
    EXPECT_EQ(inZone->log, (std::vector<std::string>{"TriggerEnter(Player)"}));
    EXPECT_EQ(inPlayer->log, (std::vector<std::string>{"TriggerEnter(Water)"}));
    FixedSteps(3);
    // The step that reports Enter sends no Stay for the same pair, so three more steps give
    // exactly three.
    EXPECT_EQ(inZone->Count("TriggerStay(Player)"), 3);

    // From x = 3 this ends at x = 8, well past the zone's far side at x = 4. The trigger does not
    // block the move.
    cc->Move({5, 0, 0});
    FixedSteps(1);
    EXPECT_EQ(inZone->log.back(), "TriggerExit(Player)");
    EXPECT_EQ(inPlayer->log.back(), "TriggerExit(Water)");
    FixedSteps(2);
    // One Enter, three Stays and one Exit make five; the two steps after the Exit must add
    // nothing.
    EXPECT_EQ(inZone->log.size(), 5u);
}

TEST_F(ContactTest, KinematicBodyTriggersButRestingReportsNoCollision) {
    Floor();
    auto* zone = Box("Zone", {0, 3, 0}, {2, 2, 2}, true);
    auto* inZone = zone->gameObject()->AddComponent<Recorder>();
    auto* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    auto* inCrate = crate->gameObject()->AddComponent<Recorder>();
    FixedSteps(3);
    EXPECT_TRUE(inCrate->log.empty());  // kinematic on static ground: no collision

    // The zone spans y = 2 to 4, so the crate is now wholly inside it. Being kinematic, it does
    // not fall out again before the step.
    crate->transform()->SetPosition({0, 3, 0});
    FixedSteps(1);
    EXPECT_EQ(inZone->log, (std::vector<std::string>{"TriggerEnter(Crate)"}));
    // Switching the object off inside the trigger reports the exit.
    crate->gameObject()->SetActive(false);
    // Read before another step runs: the Exit has to come from SetActive itself. The two steps
    // below then check that it is not sent a second time.
    EXPECT_EQ(inZone->log.back(), "TriggerExit(Crate)");
    FixedSteps(2);
    EXPECT_EQ(inZone->log.size(), 2u);
}

TEST_F(ContactTest, DisablingTheTriggerReportsExitToBothSides) {
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* cc = Controller({0, 0, 0});
    auto* inPlayer = cc->gameObject()->AddComponent<Recorder>();
    FixedSteps(1);
    ASSERT_EQ(inPlayer->log, (std::vector<std::string>{"TriggerEnter(Zone)"}));
    zone->SetEnabled(false);
    // No step lies between the switch and this check, so the Exit is sent from within SetEnabled.
    // Enabling again is different: the overlap is only found, and a fresh Enter sent, by the next
    // step.
    EXPECT_EQ(inPlayer->log.back(), "TriggerExit(Zone)");
    zone->SetEnabled(true);
    FixedSteps(1);
    EXPECT_EQ(inPlayer->log.back(), "TriggerEnter(Zone)");
}

// Switches a collider off when the first thing enters its trigger.
class Gate : public Recorder {
public:
    // Cleared after the first Enter, so one assignment switches off one collider. While it is null
    // the gate only records.
    Collider* shut = nullptr;
    void OnTriggerEnter(Collider* c) override {
        // Logged before the switch, so the Enter that triggers it stands in the log ahead of
        // anything the switch itself may cause.
        Recorder::OnTriggerEnter(c);
        if (shut) shut->SetEnabled(false);
        shut = nullptr;
    }
};

// Both controllers stand inside the zone from the start, so one step finds two new pairs. A's
// Enter is handed out first and its handler disables B while B's Enter is still waiting. That pair
// must then vanish without a trace: no Enter, and no Exit for an Enter nobody heard. The test
// relies on A being reported before B.
TEST_F(ContactTest, PairEndedBeforeItsEnterIsNeverReported) {
    auto* zone = Box("Zone", {0, 0, 0}, {4, 2, 4}, true);
    auto* gate = zone->gameObject()->AddComponent<Gate>();
    Controller({-1, 0, 0}, "A");
    auto* b = Controller({1, 0, 0}, "B");
    auto* inB = b->gameObject()->AddComponent<Recorder>();
    gate->shut = b;
    FixedSteps(1);
    EXPECT_EQ(gate->log, (std::vector<std::string>{"TriggerEnter(A)"}));
    EXPECT_TRUE(inB->log.empty());
    FixedSteps(1);
    EXPECT_EQ(gate->log, (std::vector<std::string>{"TriggerEnter(A)", "TriggerStay(A)"}));
}

TEST_F(ContactTest, FallingBodyRestsAndReportsCollisionToBothObjects) {
    Floor();
    auto* inFloor = GameObject::Find("Floor")->AddComponent<Recorder>();
    auto* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    rb->SetMass(5.0f);
    auto* inCrate = crate->gameObject()->AddComponent<Recorder>();
    // Three seconds. The fall of 2.5 units to the resting height of 0.5 takes about 0.71 seconds,
    // or 36 steps, which leaves over 100 steps for settling and for Stay reports.
    Step(150, 0.02f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Math::Magnitude(rb->velocity()), 0.0f, 0.05f);
    EXPECT_EQ(inCrate->Count("CollisionEnter(Floor)"), 1);
    EXPECT_EQ(inFloor->Count("CollisionEnter(Crate)"), 1);
    EXPECT_GT(inCrate->Count("CollisionStay(Floor)"), 10);

    // Thrown upwards, it leaves the floor: the contact ends.
    rb->AddForce({0, 10, 0}, ForceMode::VelocityChange);
    // After 0.2 seconds the crate is about 1.8 units up and still rising, so it cannot have
    // touched the floor again and the Exit is the last entry.
    Step(10, 0.02f);
    EXPECT_EQ(inCrate->log.back(), "CollisionExit(Floor)");
}

TEST_F(ContactTest, RestingBodyInsideARestingTriggerStaysInside) {
    Floor();
    auto* zone = Box("Zone", {0, 1, 0}, {4, 2, 4}, true);
    auto* inZone = zone->gameObject()->AddComponent<Recorder>();
    auto* crate = Box("Crate", {0, 1, 0}, {1, 1, 1});
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    Step(300, 0.02f);
    ASSERT_TRUE(rb->IsSleeping());
    // Drops the Enter and the Stays from the time the crate was settling, so that the counts below
    // cover only the 20 steps in which it sleeps.
    inZone->log.clear();
    Step(20, 0.02f);
    // A sleeping body still gets one Stay per step. If sleeping pairs were skipped, the log would
    // be empty here.
    EXPECT_EQ(inZone->Count("TriggerStay(Crate)"), 20);
    EXPECT_EQ(inZone->log.size(), 20u);

    // A trigger that arrives around the sleeping crate, or moves off it, is noticed.
    auto* late = Box("Late", {0, 1, 0}, {3, 3, 3}, true);
    auto* inLate = late->gameObject()->AddComponent<Recorder>();
    Step(2, 0.02f);
    EXPECT_EQ(inLate->Count("TriggerEnter(Crate)"), 1);
    zone->transform()->SetPosition({20, 1, 0});
    Step(2, 0.02f);
    EXPECT_EQ(inZone->Count("TriggerExit(Crate)"), 1);
    // Neither the trigger that appeared nor the one that left may wake the crate; both changes are
    // reported while it sleeps.
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(ContactTest, BodyAddedAndRemovedAtRunTime) {
    Floor();
    auto* crate = Box("Crate", {0, 2, 0}, {1, 1, 1});
    Step(10, 0.02f);
    // Exact, because a collider without a body is not moved by the physics at all.
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 2.0f);
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    Step(50, 0.02f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    // Destroyed at once, so the crate can be lifted to y = 4 and must hang there as it did before
    // it had a body.
    Object::DestroyImmediate(rb);
    crate->transform()->SetPosition({0, 4, 0});
    Step(10, 0.02f);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 4.0f);
    // Still a solid collider on its own.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Math::Down, 6.0f));
}

// A world item: it falls on its body, gets a wide trigger at run time, and loses the body once it
// rests. The trigger never meets the item's own collider; with the body it meets the floor, without
// it only what moves, like the player.
TEST_F(ContactTest, TriggerOnABodyThatComesAndGoes) {
    Floor();
    auto* item = Box("Item", {0, 3, 0}, {0.3f, 0.3f, 0.3f})->gameObject();
    auto* rb = item->AddComponent<Rigidbody>();
    auto* rec = item->AddComponent<Recorder>();
    Step(1, 0.02f);
    auto* zone = item->AddComponent<SphereCollider>();
    zone->SetIsTrigger(true);
    // Made a trigger and sized before the next step. With the item still near y = 3, a radius of 5
    // already reaches the floor, so the one Enter does not depend on the landing.
    zone->SetRadius(5.0f);
    Step(100, 0.02f);
    EXPECT_NEAR(item->transform()->position().y, 0.15f, 0.05f);
    EXPECT_EQ(rec->Count("TriggerEnter(Item)"), 0);
    EXPECT_EQ(rec->Count("TriggerEnter(Floor)"), 1);

    Object::DestroyImmediate(rb);
    Step(1, 0.02f);
    // The sphere still overlaps the floor; losing the body alone ends the pair, since neither side
    // can move any more.
    EXPECT_EQ(rec->log.back(), "TriggerExit(Floor)");
    rec->log.clear();
    auto* cc = Controller({2, 1.05f, 0});
    Step(2, 0.02f);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"TriggerEnter(Player)", "TriggerStay(Player)"}));
    cc->transform()->SetPosition({20, 1.05f, 0});
    Step(1, 0.02f);
    EXPECT_EQ(rec->log.back(), "TriggerExit(Player)");

    // A trigger made without a body meets the floor once it gets one.
    auto* post = Box("Post", {8, 0.5f, 0}, {1, 1.2f, 1}, true)->gameObject();
    auto* inPost = post->AddComponent<Recorder>();
    // The post spans y = -0.1 to 1.1 and so cuts into the floor, yet without a body the overlap
    // goes unreported. At x = 8 it is also clear of the item's sphere.
    Step(1, 0.02f);
    EXPECT_TRUE(inPost->log.empty());
    post->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Step(1, 0.02f);
    EXPECT_EQ(inPost->log, (std::vector<std::string>{"TriggerEnter(Floor)"}));
}

TEST_F(ContactTest, ForcesAndSettings) {
    auto* go = GameObject::Create("Ball");
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(2.0f);
    rb->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 units per second
    Step(50, 0.02f);
    EXPECT_NEAR(go->transform()->position().x, 2.0f, 0.03f);
    rb->SetDrag(5.0f);
    // Two seconds at drag 5 shrink the speed of 2 by a factor of roughly e^-10, far below the
    // limit.
    Step(100, 0.02f);
    EXPECT_LT(Math::Magnitude(rb->velocity()), 0.01f);

    rb->SetFreezeRotation(true);
    // A large torque on purpose: with rotation frozen not even this may leave any spin.
    rb->AddTorque({0, 100, 0}, ForceMode::Impulse);
    Step(5, 0.02f);
    EXPECT_NEAR(Math::Magnitude(rb->angularVelocity()), 0.0f, 1e-5f);
    rb->SetFreezeRotation(false);
    rb->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    // Checked without a step: the velocity change shows at once, and mass and inertia play no part
    // in it.
    EXPECT_NEAR(rb->angularVelocity().y, 1.0f, 1e-4f);

    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->velocity(), Vector3(0.0f));
    rb->SetIsKinematic(true);
    Vector3 p = go->transform()->position();
    // Gravity is switched on while the body is kinematic, to show that it has no effect until the
    // body is dynamic again.
    rb->SetUseGravity(true);
    Step(20, 0.02f);
    EXPECT_EQ(go->transform()->position(), p);  // kinematic: stays where it is put
    rb->SetIsKinematic(false);
    // The drag of 5 set above would hold the fall to about 2 units per second, and the distance of
    // 4.9 would not be reached.
    rb->SetDrag(0.0f);
    Step(50, 0.02f);  // a second of falling
    EXPECT_NEAR(go->transform()->position().y, p.y - 4.9f, 0.3f);
}

// Builds and runs the same scene twice. The crates lean further out the higher they start, and
// they spin, so they collide while tumbling and a small difference early on would grow.
TEST_F(ContactTest, SameInputsGiveSameResults) {
    auto run = [&] {
        // Both runs need a fresh world: crates left from the first would be in the way, and Find
        // could return them by name.
        engine().Reset();
        Floor();
        for (int i = 0; i < 5; ++i) {
            auto* b = Box("Crate" + std::to_string(i), {0.3f * i, 1.0f + 1.1f * i, 0.1f * i}, {1, 1, 1});
            b->gameObject()->AddComponent<Rigidbody>()->AddTorque({0.5f, 0, 0.3f * i},
                                                                  ForceMode::VelocityChange);
        }
        Step(100, 0.02f);
        std::vector<Vector3> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(GameObject::Find("Crate" + std::to_string(i))->transform()->position());
        return out;
    };
    // Compared without tolerance: the positions must match exactly, not just closely.
    EXPECT_EQ(run(), run());
}

}  // namespace
