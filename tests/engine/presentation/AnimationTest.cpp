/*
 * Checks clip playback through the Animation component and state changes through the Animator,
 * with a Receiver on the same object recording which events arrive. Clips carry events that name a
 * method, and the engine calls the method registered under that name when playback passes the
 * event's time. The tests move time on with Step or StepSeconds and then compare the recorded
 * calls, the clip times or the current state. Expected counts follow from clip length, speed and
 * wrap mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AnimationTest : public testsupport::EngineTest {};

// Events find their target by the string given to Method, so a handler that is not registered in
// the constructor would never be called. The lists keep the order of the calls, which lets a test
// check sequence as well as number.
class Receiver : public Behaviour {
public:
    std::vector<std::string> calls;
    std::vector<float> values;
    Receiver() {
        Method("Hit", &Receiver::Hit);
        Method("Value", &Receiver::Value);
    }
    void Hit() { calls.push_back("Hit"); }
    void Value(float v) {
        calls.push_back("Value");
        values.push_back(v);
    }
};

// One playback run: the event must have fired expected times after the given number of frames of
// dt seconds.
struct CrossingCase {
    WrapMode wrap;
    float speed;
    float dt;
    int frames;
    int expected;
};

// A 1 s clip with its event at 0.5 s.
TEST_F(AnimationTest, ClipEventFiresOncePerCrossing) {
    // The count follows from the clip time covered. At double speed, 4 frames of 0.25 s cover 2 s
    // and pass the event at 0.5 and 1.5. A single frame of 3.2 s passes it at 0.5, 1.5 and 2.5, so
    // a frame must not stop at the first crossing. ClampForever covers 3 s but holds at the end,
    // so its event fires once.
    const CrossingCase cases[] = {
        {WrapMode::Once, 1.0f, 1.0f / 60, 120, 1},  // ordinary frames, then the clip ends
        {WrapMode::Loop, 1.0f, 1.0f / 60, 160, 3},  // 2.7 laps
        {WrapMode::Loop, 1.0f, 3.2f, 1, 3},         // one long frame crosses it three times
        {WrapMode::Once, 1.0f, 5.0f, 1, 1},         // a long frame past the end of a one-shot
        {WrapMode::Loop, 0.0f, 1.0f / 60, 200, 0},  // frozen
        {WrapMode::Loop, 2.0f, 0.25f, 4, 2},        // double speed, one second
        {WrapMode::ClampForever, 1.0f, 0.3f, 10, 1},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty scene, so objects of earlier cases do not play on.
        engine().Reset();
        auto* go = GameObject::Create("View");
        auto* recv = go->AddComponent<Receiver>();
        auto* anim = go->AddComponent<Animation>();
        // With automatic play off, the Play call below is what starts the clip.
        anim->playAutomatically = false;
        anim->AddClip(std::make_shared<AnimationClip>("Fire", 1.0f, c.wrap,
                                                      std::vector<AnimationEvent>{{0.5f, "Hit", {}}}));
        ASSERT_TRUE(anim->Play("Fire"));
        (*anim)["Fire"]->speed = c.speed;
        Step(c.frames, c.dt);
        EXPECT_EQ(static_cast<int>(recv->calls.size()), c.expected)
            << "wrap " << static_cast<int>(c.wrap) << " speed " << c.speed << " dt " << c.dt;
    }
}

TEST_F(AnimationTest, PlayStopsOthersAndOneShotClipsEnd) {
    auto* go = GameObject::Create("View");
    auto* recv = go->AddComponent<Receiver>();
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    // The events lie exactly on both ends of the clip, where a crossing test with the wrong bound
    // would lose them or fire them twice.
    anim->AddClip(std::make_shared<AnimationClip>(
        "Reload", 2.0f, WrapMode::Once,
        std::vector<AnimationEvent>{{0.0f, "Value", 4.0f}, {2.0f, "Hit", {}}}));
    anim->AddClip(std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop));
    // An unknown name is reported through the result and leaves nothing playing.
    EXPECT_FALSE(anim->Play("Missing"));

    anim->Play("Idle");
    anim->Play("Reload");
    (*anim)["Reload"]->speed = 2.0f / 0.5f;  // stretched to last 0.5 s
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    EXPECT_TRUE(anim->IsPlaying("Reload"));
    // At four times the speed, 0.4 s covers 1.6 s of the 2 s clip, so it still plays. The next 0.2
    // s would reach 2.4 s and so ends it.
    StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(anim->isPlaying());
    StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(recv->calls, (std::vector<std::string>{"Value", "Hit"}));  // the start and the very end
    // The number stored in the event is passed on as the method's argument.
    EXPECT_EQ(recv->values, std::vector<float>{4.0f});

    // Playing a clip that plays goes on; a rewind starts it over.
    anim->Play("Reload");
    (*anim)["Reload"]->speed = 1.0f;
    // Half a second at normal speed brings the clip to 0.5 s. The second Play must leave that time
    // as it is.
    Step(1, 0.5f);
    anim->Play("Reload");
    EXPECT_FLOAT_EQ((*anim)["Reload"]->time, 0.5f);
    anim->Rewind("Reload");
    EXPECT_FLOAT_EQ((*anim)["Reload"]->time, 0.0f);
}

// The order of the calls matters. SetWrapMode overrides the clip that is already there, a clip
// added later with Default takes the component's mode, and a later clip with a mode of its own
// keeps it.
TEST_F(AnimationTest, ComponentWrapModeRulesEveryClip) {
    auto* anim = GameObject::Create("Eye")->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(std::make_shared<AnimationClip>("Look", 1.0f, WrapMode::Once));
    anim->SetWrapMode(WrapMode::Loop);
    anim->AddClip(std::make_shared<AnimationClip>("Blink", 1.0f, WrapMode::Default));
    anim->AddClip(std::make_shared<AnimationClip>("Stare", 1.0f, WrapMode::ClampForever));
    EXPECT_EQ((*anim)["Look"]->wrapMode, WrapMode::Loop);
    EXPECT_EQ((*anim)["Blink"]->wrapMode, WrapMode::Loop);
    EXPECT_EQ((*anim)["Stare"]->wrapMode, WrapMode::ClampForever);  // its own mode, set later
    anim->Play("Look");
    StepSeconds(2.5f, 0.1f);
    EXPECT_TRUE(anim->IsPlaying("Look"));
    // 2.5 s in a looping clip of 1 s leaves 0.5 s. The tolerance covers the rounding of 25 added
    // steps.
    EXPECT_NEAR((*anim)["Look"]->time, 0.5f, 1e-3f);
}

TEST_F(AnimationTest, EventWithoutReceiverIsDropped) {
    auto* go = GameObject::Create("Model");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(std::make_shared<AnimationClip>("Swing", 0.2f, WrapMode::Once,
                                                  std::vector<AnimationEvent>{{0.1f, "Nobody", {}}}));
    // No component here has a method called Nobody. Playback must run past the event and still
    // reach the end of the clip.
    Step(20);  // plays automatically
    EXPECT_FALSE(anim->isPlaying());
}

// Builds a state machine in which Attack can be entered from Run alone, so a test has to raise
// Speed before it sets Attack.
std::shared_ptr<AnimatorController> ZombieController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "zombie_1";
    using Mode = AnimatorController::ConditionMode;
    c->states = {
        {"Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop), 1.0f},
        {"Run", std::make_shared<AnimationClip>("Run", 1.0f, WrapMode::Loop), 1.0f},
        {"Attack",
         std::make_shared<AnimationClip>("Attack", 1.0f, WrapMode::Loop,
                                         std::vector<AnimationEvent>{{0.5f, "Hit", {}}}),
         1.0f},
        {"Die", std::make_shared<AnimationClip>("Die", 1.0f), 1.0f},
    };
    // An empty source name lets the transition start from any state. The last number is the exit
    // time: -1 leaves as soon as the conditions hold, and 1.0 also waits for the end of a lap, so
    // Attack finishes its swing after its parameter has been cleared.
    c->transitions = {
        {"", "Die", {{Mode::If, "Dead", 0}}, -1},
        {"Idle", "Run", {{Mode::Greater, "Speed", 1}}, -1},
        {"Run", "Idle", {{Mode::Less, "Speed", 1}}, -1},
        {"Run", "Attack", {{Mode::If, "Attack", 0}}, -1},
        {"Attack", "Run", {{Mode::IfNot, "Attack", 0}}, 1.0f},
    };
    return c;
}

TEST_F(AnimationTest, AnimatorFollowsParametersAndFiresStateEvents) {
    auto* go = GameObject::Create("Model");
    auto* recv = go->AddComponent<Receiver>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(ZombieController());
    EXPECT_EQ(animator->controllerName(), "zombie_1");
    EXPECT_TRUE(animator->IsInState("Idle"));

    // 6 is above the limit of 1, so one step is enough for Idle to become Run.
    animator->SetFloat("Speed", 6);
    Step();
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetBool("Attack", true);
    Step();
    EXPECT_TRUE(animator->IsInState("Attack"));
    StepSeconds(2.0f, 0.1f);
    // Two seconds in a 1 s loop pass the event at 0.5 and at 1.5.
    EXPECT_EQ(recv->calls.size(), 2u);

    // Frozen: no time, no events, no transitions.
    animator->speed = 0.0f;
    animator->SetBool("Attack", false);
    // The condition for leaving Attack holds during these three seconds. The state must stay all
    // the same, because at speed 0 the lap never gets to its end.
    StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(recv->calls.size(), 2u);
    EXPECT_TRUE(animator->IsInState("Attack"));
    animator->speed = 1.0f;
    StepSeconds(1.0f, 0.1f);  // leaves once the lap is done
    EXPECT_TRUE(animator->IsInState("Run"));

    // A trigger is used up by the transition that takes it.
    animator->SetTrigger("Dead");
    Step();
    EXPECT_TRUE(animator->IsInState("Die"));
    // Had the trigger stayed set, the transition from any state could be taken again.
    EXPECT_FALSE(animator->GetBool("Dead"));
}

}  // namespace
