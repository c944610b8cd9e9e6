/*
 * Exercises the event class and the random numbers. Raise works on a snapshot of the handlers yet
 * still skips those removed or destroyed before their turn, and the tests change the list from
 * inside handlers to prove it. Subscriber objects live in the engine so that they can be destroyed
 * while still subscribed. The random tests check the ends of the ranges and that a seed repeats
 * its sequence.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "tests/support/EngineTest.h"

using namespace engine;

TEST(EventTest, RaiseCallsSnapshotInSubscriptionOrder) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads it during the
    // raise, when it has been filled in.
    Connection second;
    ev.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        ev.Remove(second);                                    // removed before its turn: skipped
        ev.Add([&](int) { calls.push_back("added late"); });  // waits for the next raise
    });
    second = ev.Add([&](int) { calls.push_back("second"); });
    ev.Add([&](int) { calls.push_back("third"); });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third"}));
}

TEST(EventTest, MemberHandlersRemoveByValue) {
    struct Listener {
        int hits = 0;
        void On() { ++hits; }
    } a, b;
    Event<> ev;
    ev.Add(&a, &Listener::On);
    ev.Add(&b, &Listener::On);
    // Object and method together name the handler, so b's handler for the same method stays.
    ev.Remove(&a, &Listener::On);
    ev.Invoke();
    EXPECT_EQ(a.hits, 0);
    EXPECT_EQ(b.hits, 1);
    ev.RemoveAllListeners();
    ev.Invoke();
    EXPECT_EQ(b.hits, 1);
}

namespace {

// Counts what it hears in a counter outside itself, which can still be read after the object is
// destroyed.
struct Subscriber : Behaviour {
    int* hits = nullptr;
    Subscriber* victim = nullptr;  // destroyed when this one hears
    void On(int) {
        ++*hits;
        if (victim) Object::DestroyImmediate(victim->gameObject());
    }
};

class EventObjectTest : public testsupport::EngineTest {};

}  // namespace

// Under the address sanitizer, a call into a freed subscriber fails the test.
TEST_F(EventObjectTest, DestroyedSubscriberIsSkippedAndDropped) {
    int hits = 0;
    Event<int> ev;
    auto make = [&](const char* name) {
        auto* s = GameObject::Create(name)->AddComponent<Subscriber>();
        s->hits = &hits;
        ev.Add(s, &Subscriber::On);
        return s;
    };
    Subscriber* first = make("first");
    Subscriber* gone = make("gone");
    make("last");
    Object::DestroyImmediate(gone->gameObject());
    ev.Raise(1);
    EXPECT_EQ(hits, 2);
    // The destroyed subscriber's entry is gone from the list as well, not merely passed over.
    EXPECT_EQ(ev.Count(), 2u);

    first->victim = make("destroyed during the raise");  // in the snapshot, freed before its turn
    hits = 0;
    ev.Raise(2);
    // "first" and "last" hear it; the third is destroyed by "first" before its turn.
    EXPECT_EQ(hits, 2);
    // Must come before the next raise, as "first" would otherwise reach for its already destroyed
    // victim. Only "last" is left to count.
    ev.RemoveTarget(first);
    hits = 0;
    ev.Raise(3);
    EXPECT_EQ(hits, 1);
}

TEST(RandomTest, RangesAndSeeding) {
    // A fixed seed gives the same draws in each run of the test.
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper end is exclusive for integers: 0 to 3 can come up, and 2000 draws must show
        // all four.
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // For floats the upper end itself is allowed.
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f);
    }
    Random::InitState(99);
    float a = Random::value();
    Random::InitState(99);
    EXPECT_EQ(a, Random::value());
}
