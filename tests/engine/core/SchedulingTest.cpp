/*
 * Tests what the engine runs by time: delayed and repeating calls, coroutines, messages sent by
 * name and fixed steps. The fixture puts one Timed component in the scene, which notes in calls
 * what ran and, for Tick, in at the scaled time of the call. Tests schedule work on it, advance
 * the clock with Step or StepSeconds, and compare the notes. Frame lengths are chosen so that the
 * due times can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Timed : public Behaviour {
public:
    std::vector<std::string> calls;
    std::vector<double> at;
    // Starts at -1 so that a delivered 2.5 can be told from no delivery.
    float lastValue = -1;

    // Calls by text find a method through these entries. A name that is not registered here cannot
    // be invoked; calls by member pointer need no entry.
    Timed() {
        Method("Tick", &Timed::Tick);
        Method("Tock", &Timed::Tock);
        Method("Value", &Timed::Value);
        Method("Again", &Timed::Again);
    }
    // Asks for itself again with no delay, which would loop forever within one frame if the new
    // call were made in the same pass.
    void Again() {
        calls.push_back("Again");
        Invoke("Again", 0.0f);
    }
    void Tick() {
        calls.push_back("Tick");
        at.push_back(Time::time);
    }
    void Tock() { calls.push_back("Tock"); }
    void Value(float v) { lastValue = v; }

    // Passes through the three kinds of wait in turn: a time, a frame and another routine. The
    // note after each wait shows how far it has come.
    Routine Waits(float seconds) {
        calls.push_back("begin");
        co_await WaitForSeconds{seconds};
        calls.push_back("after seconds");
        co_await NextFrame{};
        calls.push_back("next frame");
        co_await Child();
        calls.push_back("after child");
    }
    Routine Child() {
        calls.push_back("child");
        co_await WaitForSeconds{0.5f};
        calls.push_back("child done");
    }
    Routine Forever() {
        for (;;) {
            calls.push_back("loop");
            co_await NextFrame{};
        }
    }
    // The child stops its parent while the parent is waiting for it, so "never" must not be logged
    // even though the child itself runs to its end.
    Routine StopsParent() {
        calls.push_back("parent");
        co_await StopsAllAtOnce();
        calls.push_back("never");
    }
    Routine StopsAllAtOnce() {
        calls.push_back("child");
        StopAllCoroutines();
        co_return;
    }
    // Stops itself while it is running. The code up to the next co_await still executes, but the
    // routine must not be resumed from there.
    Routine StopsItself() {
        calls.push_back("stop");
        StopAllCoroutines();
        co_await NextFrame{};
        calls.push_back("never");
    }
};

class SchedulingTest : public testsupport::EngineTest {
protected:
    Timed* timed = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        timed = GameObject::Create("timed")->AddComponent<Timed>();
    }
};

}  // namespace

TEST_F(SchedulingTest, RepeatingCallFiresAtItsPeriod) {
    timed->InvokeRepeating("Tick", 10.0f, 10.0f);
    // 140 frames of 0.25 s put frame ends exactly on 10, 20 and 30. The fourth call is due at 40,
    // past the end, so the repeat is still pending.
    StepSeconds(35.0f, 0.25f);
    ASSERT_EQ(timed->at.size(), 3u);
    EXPECT_NEAR(timed->at[0], 10.0, 1e-6);
    EXPECT_NEAR(timed->at[1], 20.0, 1e-6);
    EXPECT_NEAR(timed->at[2], 30.0, 1e-6);
    EXPECT_TRUE(timed->IsInvoking("Tick"));
}

TEST_F(SchedulingTest, TimeScaleZeroStopsScaledTime) {
    timed->InvokeRepeating("Tick", 1.0f, 1.0f);
    timed->StartCoroutine(timed->Waits(1.0f));
    Time::timeScale = 0.0f;
    StepSeconds(5.0f, 0.25f);
    EXPECT_TRUE(timed->at.empty());
    EXPECT_EQ(timed->calls, (std::vector<std::string>{"begin"}));
    // Real time goes on during the pause: 20 frames of 0.25 s make 5 s, while scaled time stands
    // still.
    EXPECT_NEAR(Time::realtimeSinceStartup, 5.0, 1e-3);
    Time::timeScale = 1.0f;
    // The waits pick up where they stood, with their full second still to run. Tick fires at 1 s
    // of scaled time and would next be due at 2 s, so 1.5 s gives one call.
    StepSeconds(1.5f, 0.25f);
    EXPECT_EQ(timed->at.size(), 1u);
}

TEST_F(SchedulingTest, LongFrameMakesEveryDueCallOnceInDueOrder) {
    timed->InvokeRepeating("Tick", 1.0f, 2.0f);  // due 1, 3, 5
    timed->Invoke("Tock", 2.0f);                 // due 2
    // A single frame covers the due times 1, 2, 3 and 5. The repeat is caught up call by call, and
    // Tock falls between its first and second.
    Step(1, 5.5f);
    EXPECT_EQ(timed->calls, (std::vector<std::string>{"Tick", "Tock", "Tick", "Tick"}));
    EXPECT_FALSE(timed->IsInvoking("Tock"));
}

TEST_F(SchedulingTest, CallMadeFromItselfAtNoDelayRunsOnceAFrame) {
    timed->Invoke("Again", 0.0f);
    Step(3);
    EXPECT_EQ(timed->calls.size(), 3u);
    EXPECT_TRUE(timed->IsInvoking("Again"));
}

TEST_F(SchedulingTest, CancelAndDeathOfTheComponent) {
    timed->InvokeRepeating("Tick", 1.0f, 1.0f);
    timed->Invoke("Tock", 1.0f);
    timed->CancelInvoke("Tick");
    EXPECT_FALSE(timed->IsInvoking("Tick"));
    EXPECT_TRUE(timed->IsInvoking());
    Object::Destroy(timed->gameObject());
    // The object goes at the end of the first frame, while Tock is due at 1 s and so is still
    // waiting at that moment.
    StepSeconds(3.0f);
    EXPECT_EQ(GameObject::Find("timed"), nullptr);  // Tock died with it: nothing crashed
}

TEST_F(SchedulingTest, UnknownMethodIsLoggedNotCalled) {
    timed->Invoke("Nope", 0.5f);
    EXPECT_TRUE(Log::Contains("Nope"));
    // The unknown name is turned down when it is asked for, so nothing is left pending.
    EXPECT_FALSE(timed->IsInvoking());
}

TEST_F(SchedulingTest, SendMessageReachesDisabledAndIgnoresMissing) {
    timed->SetEnabled(false);
    timed->gameObject()->SendMessage("Value", 2.5f);
    EXPECT_EQ(timed->lastValue, 2.5f);
    timed->gameObject()->SendMessage("NoSuchMethod");  // no receiver: nothing happens
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(timed->transform());
    auto* other = child->AddComponent<Timed>();
    // Reaches the child's component as well as the parent's, whereas SendMessage above was aimed
    // at the one object.
    timed->gameObject()->BroadcastMessage("Tock");
    EXPECT_EQ(other->calls, (std::vector<std::string>{"Tock"}));
}

TEST_F(SchedulingTest, RoutineWaitsAndAwaitsAnother) {
    timed->StartCoroutine(timed->Waits(1.0f));
    EXPECT_EQ(timed->calls, (std::vector<std::string>{"begin"}));  // runs to its first wait at once
    // Four frames of 0.25 s complete the one-second wait. The next frame ends NextFrame and runs
    // straight on into Child, whose first note is written without a further wait.
    StepSeconds(1.0f, 0.25f);
    EXPECT_EQ(timed->calls.back(), "after seconds");
    Step(1, 0.25f);
    EXPECT_EQ(timed->calls.back(), "child");
    StepSeconds(0.5f, 0.25f);
    Step(1, 0.25f);
    EXPECT_EQ(timed->calls, (std::vector<std::string>{"begin", "after seconds", "next frame", "child",
                                                      "child done", "after child"}));
    EXPECT_EQ(engine().RunningRoutineCount(), 0u);
}

TEST_F(SchedulingTest, RoutineStopsOnStopDeactivationAndDestroy) {
    Coroutine c = timed->StartCoroutine(timed->Forever());
    Step(2);
    timed->StopCoroutine(c);
    Step(2);
    // One "loop" from StartCoroutine itself and one for each of the two frames before the stop.
    // The two frames after it add nothing.
    EXPECT_EQ(timed->calls.size(), 3u);

    timed->calls.clear();
    timed->StartCoroutine(timed->Forever());
    // Deactivation ends the routine for good. Switching the object on again does not resume it, so
    // the count stays at the one note made on starting.
    timed->gameObject()->SetActive(false);
    timed->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(timed->calls.size(), 1u);

    timed->StartCoroutine(timed->Waits(1.0f));
    timed->StartCoroutine(timed->StopsItself());
    // StopsItself ends the waiting routine along with itself, and the count is 0 at once, without
    // a frame in between.
    EXPECT_EQ(engine().RunningRoutineCount(), 0u);
    Step(3);
    EXPECT_EQ(timed->calls.back(), "stop");

    timed->calls.clear();
    timed->StartCoroutine(timed->StopsParent());  // the child stops both before the parent goes on
    Step(2);
    EXPECT_EQ(timed->calls, (std::vector<std::string>{"parent", "child"}));

    timed->StartCoroutine(timed->Forever());
    // Destroying the object must also remove its suspended routine. The frames afterwards would
    // otherwise resume it on a dead component.
    Object::DestroyImmediate(timed->gameObject());
    EXPECT_EQ(engine().RunningRoutineCount(), 0u);
    Step(2);
}

TEST_F(SchedulingTest, FixedStepsFollowTheAccumulator) {
    struct Fixed : Behaviour {
        int steps = 0;
        float dt = 0;
        void FixedUpdate() override {
            ++steps;
            dt = Time::deltaTime;
        }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    Step(1, 0.02f);
    // Discards what the first frame ran, so the counts below start from zero.
    f->steps = 0;
    Step(1, 0.05f);
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over. The next frame then has 0.06 s to
    // use, which makes three more and five in total.
    EXPECT_EQ(f->steps, 2);
    Step(1, 0.05f);
    EXPECT_EQ(f->steps, 5);  // the carried 0.01 completes a step
    // Inside FixedUpdate deltaTime is the fixed step; after the frame it reads as the frame's own
    // length again.
    EXPECT_FLOAT_EQ(f->dt, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
}

TEST_F(SchedulingTest, LongFrameHandsFixedStepsAtMostTheMaximumDelta) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    timed->Invoke("Tock", 4.0f);
    Step(1, 5.0f);                       // a stall
    // A third of a second divided by 0.02 is 16.67, so 16 whole steps run instead of the 250 that
    // 5 s would need.
    EXPECT_EQ(f->steps, 16);             // a third of a second of steps, the rest dropped
    EXPECT_EQ(timed->calls.size(), 1u);  // scaled time itself is not cut short
    f->steps = 0;
    Step(1, 0.02f);
    // One step for one step's worth of time shows that the dropped part of the stall is not made
    // up later.
    EXPECT_EQ(f->steps, 1);
}

TEST_F(SchedulingTest, MemberPointerCallsRunAndCancelApartFromNames) {
    timed->InvokeRepeating(&Timed::Tick, 1.0f, 1.0f);
    timed->Invoke(&Timed::Tock, 0.5f);
    EXPECT_TRUE(timed->IsInvoking(&Timed::Tick));
    EXPECT_FALSE(timed->IsInvoking("Tick"));  // a name is another call
    // Has no effect on the repeat made by pointer, which still fires at 1 and 2 s below.
    timed->CancelInvoke("Tick");
    StepSeconds(2.0f, 0.25f);
    EXPECT_EQ(timed->calls, (std::vector<std::string>{"Tock", "Tick", "Tick"}));
    EXPECT_FALSE(timed->IsInvoking(&Timed::Tock));
    timed->CancelInvoke(&Timed::Tick);
    EXPECT_FALSE(timed->IsInvoking());
    StepSeconds(2.0f, 0.25f);
    EXPECT_EQ(timed->at.size(), 2u);

    timed->Invoke(&Timed::Tick, 1.0f);
    Object::Destroy(timed->gameObject());
    StepSeconds(2.0f, 0.25f);  // died with its target
}

TEST_F(SchedulingTest, DueCallsRunInDueThenAskingOrderAcrossBehaviours) {
    struct Ordered : Behaviour {
        std::vector<std::string>* log = nullptr;
        std::string id;
        // Registers B alone. A is called by pointer throughout, which mixes both kinds of call in
        // the same queue.
        Ordered() { Method("B", &Ordered::B); }
        void A() { log->push_back(id + "A"); }
        void B() { log->push_back(id + "B"); }
    };
    std::vector<std::string> log;
    auto* x = GameObject::Create("x")->AddComponent<Ordered>();
    auto* y = GameObject::Create("y")->AddComponent<Ordered>();
    // Must be set before the frame runs, because A and B write through this pointer without a
    // check.
    x->log = y->log = &log;
    x->id = "x";
    y->id = "y";
    x->Invoke(&Ordered::A, 3.0f);
    y->Invoke("B", 1.0f);
    x->Invoke("B", 2.0f);
    y->Invoke(&Ordered::A, 1.0f);
    x->Invoke(&Ordered::A, 0.5f);
    y->InvokeRepeating(&Ordered::A, 2.5f, 10.0f);
    x->Invoke("B", 1.0f);
    y->Invoke("B", 3.5f);
    y->CancelInvoke("B");  // both of y's named calls
    Step(1, 4.0f);
    // The due times are xA 0.5, yA 1, xB 1, xB 2, yA 2.5 and xA 3. The two calls due at 1 keep the
    // order they were asked in, although they belong to different behaviours and differ in kind.
    // The repeat would next be due at 12.5, beyond this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"xA", "yA", "xB", "xB", "yA", "xA"}));
}
