/*
 * Checks the order of the engine's lifecycle callbacks by having small behaviours write strings
 * such as "A.Awake" into one shared log, which the tests compare with the order they expect.
 * Frames advance through Step, and several tests run a frame to get past start-up and then clear
 * the log, so the expectation covers just what follows. Outside a BeginBuild/EndBuild pair a
 * component awakes while it is being added. A test that needs a hook or field in place for Awake
 * therefore opens a build, or sets it inside an ObjectTemplate's builder function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Shared by the whole file, because callbacks are logged by objects that may be gone by the time a
// test checks them. The fixture empties it before each test.
std::vector<std::string> gCalls;

// Logs its lifecycle under its object's name.
class Probe : public Behaviour {
public:
    int field = 0;
    // Optional hooks that let a test act from inside a callback. They run after the log entry is
    // written, so whatever they trigger appears behind "x.Awake" or "x.Update" in the log.
    std::function<void(Probe*)> onAwake, onUpdate;
    // Read from the object at the time of the call, so a probe made by a template logs as
    // "t(Clone)" without being told its name.
    std::string id() const { return name(); }
    void Awake() override {
        gCalls.push_back(id() + ".Awake");
        if (onAwake) onAwake(this);
    }
    void OnEnable() override { gCalls.push_back(id() + ".OnEnable"); }
    void Start() override { gCalls.push_back(id() + ".Start"); }
    void Update() override {
        gCalls.push_back(id() + ".Update");
        if (onUpdate) onUpdate(this);
    }
    void OnDisable() override { gCalls.push_back(id() + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id() + ".OnDestroy"); }
};

// Without an object it creates one named id. With an object, id is not used and the log shows that
// object's own name, so callers pass the same text for both.
Probe* MakeProbe(const std::string& id, GameObject* go = nullptr) {
    if (!go) go = GameObject::Create(id);
    return go->AddComponent<Probe>();
}

using Calls = std::vector<std::string>;

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base set-up, so entries logged up to that point are dropped as well.
        gCalls.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, SceneBuildAwakesEverythingInCreationOrderBeforeAnyStart) {
    // While the build is open, adding a component logs nothing. EndBuild then wakes A completely
    // (Awake, OnEnable) before it turns to B, and Start waits for the first frame.
    engine().BeginBuild();
    Probe* a = MakeProbe("A");
    Probe* b = MakeProbe("B");
    a->field = 7;  // fields set by the builder are in place when Awake runs
    int seen = 0;
    a->onAwake = [&](Probe* self) { seen = self->field; };
    EXPECT_TRUE(gCalls.empty());
    engine().EndBuild();
    Step();
    EXPECT_EQ(gCalls, (Calls{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                             "A.Update", "B.Update"}));
    EXPECT_EQ(seen, 7);
    (void)b;
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
    Probe* spawner = MakeProbe("s");
    Step();
    gCalls.clear();
    spawner->onUpdate = [](Probe* self) {
        MakeProbe("n");
        // Clearing the hook limits it to a single spawn. Otherwise the next frame would add
        // another "n" and its Awake would appear in the second expectation.
        self->onUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(gCalls, (Calls{"s.Update", "n.Awake", "n.OnEnable"}));
    gCalls.clear();
    // The new object awoke late in the previous frame's Update, so its Start comes first here,
    // ahead of the older spawner's Update.
    Step();
    EXPECT_EQ(gCalls, (Calls{"n.Start", "s.Update", "n.Update"}));
}

TEST_F(LifecycleTest, InstantiateDuringUpdateAwakesInsideTheCallWithTheTemplatesFields) {
    int seen = 0;
    // The function fills in the root before it awakes, so both field and onAwake are set when
    // Awake runs and seen becomes 3.
    ObjectTemplate tmpl("t", [&seen](GameObject& root) {
        Probe* p = root.AddComponent<Probe>();
        p->field = 3;
        p->onAwake = [&seen](Probe* self) { seen = self->field; };
    });
    Probe* spawner = MakeProbe("s");
    Step();
    gCalls.clear();
    spawner->onUpdate = [&](Probe* self) {
        self->onUpdate = nullptr;
        tmpl.Instantiate();
        // Checked inside the hook: the clone has to be awake and enabled by the time Instantiate
        // returns, not at some later point in the frame.
        EXPECT_EQ(gCalls.back(), "t(Clone).OnEnable");
    };
    // The first frame logs s.Update and the clone's Awake and OnEnable. The second logs the
    // clone's Start, then both Updates.
    Step(2);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(gCalls, (Calls{"s.Update", "t(Clone).Awake", "t(Clone).OnEnable", "t(Clone).Start", "s.Update",
                             "t(Clone).Update"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringABuildNeverComesAlive) {
    engine().BeginBuild();
    MakeProbe("gone");
    // The object can be found by name while the build is still open. Its probe gets OnDestroy
    // although it had no Awake, OnEnable or OnDisable.
    Object::DestroyImmediate(GameObject::Find("gone"));
    MakeProbe("kept");
    engine().EndBuild();
    EXPECT_EQ(gCalls, (Calls{"gone.OnDestroy", "kept.Awake", "kept.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationAndReactivation) {
    Probe* p = MakeProbe("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(p->transform());
    Probe* c = MakeProbe("c", child);
    Step();
    gCalls.clear();

    p->gameObject()->SetActive(false);
    // The child's own flag stays set; it is inactive through its parent. That is why it comes back
    // by itself when the parent is switched on again.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Step();
    EXPECT_EQ(gCalls, (Calls{"p.OnDisable", "c.OnDisable"}));
    gCalls.clear();

    p->gameObject()->SetActive(true);
    Step();
    // No second Awake or Start: both ran before the log was cleared, and reactivation repeats
    // OnEnable alone.
    EXPECT_EQ(gCalls, (Calls{"p.OnEnable", "c.OnEnable", "p.Update", "c.Update"}));
    (void)c;
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject* go = GameObject::Create("late");
    // Must precede adding the probe, since a component added to an active object would awake at
    // once.
    go->SetActive(false);
    Probe* p = MakeProbe("late", go);
    Step();
    EXPECT_TRUE(gCalls.empty());
    go->SetActive(true);
    Step();
    EXPECT_EQ(gCalls, (Calls{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
    (void)p;
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateAndNoStart) {
    Probe* p = MakeProbe("p");
    // The probe is already awake and enabled here, which is why OnDisable is logged. Its Start is
    // still owed and is made up in the first frame after it is enabled again.
    p->SetEnabled(false);
    Step(2);
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    gCalls.clear();
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(gCalls, (Calls{"p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, PassesVisitWhatOverridesTheirMethodEvenThroughABase) {
    struct Quiet : Behaviour {
        void Start() override { gCalls.push_back("quiet.Start"); }
    };
    struct Base : Behaviour {
        void LateUpdate() override { gCalls.push_back("late"); }
    };
    // Overrides OnGUI itself and inherits LateUpdate from Base, so "late" shows that an override
    // further up the chain is found too.
    struct Derived : Base {
        void OnGUI() override { gCalls.push_back("gui"); }
    };
    GameObject::Create("q")->AddComponent<Quiet>();
    GameObject::Create("d")->AddComponent<Derived>();
    Step();
    EXPECT_EQ(gCalls, (Calls{"quiet.Start", "late", "gui"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    Probe* p = MakeProbe("p");
    // A Ref turns false once its target is destroyed, so the test can ask about the probe without
    // touching a dead pointer.
    Ref<Probe> ref(p);
    Step();
    gCalls.clear();
    Object::Destroy(p->gameObject());
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::Find("p"), p->gameObject());  // still found until the frame ends
    Step();                                             // the frame still runs it, then ends it
    EXPECT_FALSE(ref);
    EXPECT_EQ(gCalls, (Calls{"p.Update", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyKeepsTheEarlierRequest) {
    Probe* p = MakeProbe("p");
    Ref<GameObject> go(p->gameObject());
    Object::Destroy(go.get(), 1.0f);
    Object::Destroy(go.get(), 5.0f);
    // 0.9 s is short of the first request's 1 s, and the next 0.2 s brings the total to 1.1 s. Had
    // the second request replaced the first, the object would live until 5 s.
    StepSeconds(0.9f, 0.1f);
    EXPECT_TRUE(go);
    StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DestroyInAwake) {
    // The build delays Awake until EndBuild, which leaves time to set the hook. The object then
    // still gets a full first frame, Start and Update included, before it goes.
    engine().BeginBuild();
    Probe* p = MakeProbe("p");
    p->onAwake = [](Probe* self) { Object::Destroy(self->gameObject()); };
    engine().EndBuild();
    Step();
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(engine().roots().empty());
}

TEST_F(LifecycleTest, DestroyImmediateRemovesChildrenAndComponents) {
    Probe* p = MakeProbe("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(p->transform());
    Ref<Probe> c(MakeProbe("c", child));
    Object::DestroyImmediate(p->gameObject());
    EXPECT_FALSE(c);
    // Both objects are disabled before either is destroyed, parent first in both rounds. It
    // happens inside the call, with no frame run in between.
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable", "c.OnDisable",
                             "p.OnDestroy", "c.OnDestroy"}));
    Step();
}

TEST_F(LifecycleTest, OnDestroyMayDestroyPartOfTheObjectGoingAway) {
    // Destroys a child from within its parent's own destruction, so the outer removal must cope
    // with a child that has gone in the meantime.
    struct KillsChild : Behaviour {
        Ref<GameObject> child;
        void OnDestroy() override {
            if (child) Object::DestroyImmediate(child.get());
        }
    };
    GameObject* p = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(p->transform());
    Ref<Probe> c(MakeProbe("c", child));
    p->AddComponent<KillsChild>()->child = child;
    Object::DestroyImmediate(p);
    EXPECT_FALSE(c);
    EXPECT_TRUE(engine().roots().empty());
    EXPECT_EQ(gCalls.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, ResetRunsOnDestroyForEverything) {
    MakeProbe("a");
    engine().Reset();
    // The reset happens between frames, so OnDestroy has to come from the call itself and not from
    // an end-of-frame pass.
    EXPECT_EQ(gCalls.back(), "a.OnDestroy");
    EXPECT_TRUE(engine().roots().empty());
}
