/*
 * Checks every registered creature template against what the game code expects to find on it. One
 * loop loads each name, tests the parts common to all creatures, then splits by tag: animals need
 * their own brain and clip event, zombies need theirs plus the event set that suits their
 * animation controller. The fixture is the plain engine one, so the test registers the templates
 * itself before loading.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "tests/creatures/CreatureFixture.h"

namespace {

using Templates = testsupport::EngineTest;

// Every clip event of a controller, by name.
std::set<std::string> Events(const engine::AnimatorController& c) {
    // A set merges events that several states share, so only the distinct names count. Each state
    // must have a clip, since it is dereferenced unchecked.
    std::set<std::string> names;
    for (const auto& s : c.states)
        for (const auto& e : s.clip->events) names.insert(e.functionName);
    return names;
}

TEST_F(Templates, EveryCreatureNameHasABodyABrainAndTheClipEventsOfItsKind) {
    content::RegisterCreatureTemplates();
    // These sets are compared for equality, so an extra event fails as surely as a missing one.
    const std::set<std::string> man = {"ZombieMan_Attack", "WaitAttack_ZombieMan"};
    const std::set<std::string> dog = {"Dog_Attack", "WaitAttack_Dog", "WaitForDogDistance"};
    const std::set<std::string> animal = {"Zarvo"};
    for (const auto& name : content::kCreatureNames) {
        SCOPED_TRACE(name);
        auto original = engine::Resources::Load<engine::ObjectTemplate>(content::kCreatureFolder + name);
        ASSERT_NE(original, nullptr);
        // The name must match to the character, including the space at the end that some names
        // carry.
        EXPECT_EQ(original->name(), name);
        auto* go = original->Inspect();
        ASSERT_NE(go->GetComponent<engine::NavMeshAgent>(), nullptr);
        ASSERT_NE(go->GetComponent<engine::AudioSource>(), nullptr);
        ASSERT_NE(go->GetComponent<Health>(), nullptr);
        ASSERT_NE(go->GetComponent<engine::Collider>(), nullptr);
        auto* body = go->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);  // so that trigger volumes see it
        EXPECT_TRUE(body->isKinematic());
        auto* model = go->transform()->Find("Model");
        // ASSERT ends the whole test, not just this name, and guards pointers used further down;
        // EXPECT lets the remaining checks run.
        ASSERT_NE(model, nullptr);
        auto* animator = model->gameObject()->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(model->Find("Eyes"), nullptr);
        EXPECT_NE(model->gameObject()->GetComponentInChildren<engine::Light>(true), nullptr);
        const auto controller = animator->controllerName();
        const auto events = Events(*animator->runtimeAnimatorController());
        // The tag decides, not the controller: a Pig or Sheep controller can also drive a zombie,
        // which then needs the dog events instead of Zarvo.
        if (go->CompareTag("Animal")) {
            EXPECT_NE(go->GetComponent<PigAndSheepAI>(), nullptr);
            EXPECT_TRUE(controller == "Pig" || controller == "Sheep") << controller;
            EXPECT_EQ(events, animal);
            continue;
        }
        ASSERT_TRUE(go->CompareTag("Zombie"));
        EXPECT_NE(go->GetComponent<AIAnimator>(), nullptr);
        EXPECT_NE(go->GetComponent<WanderAI>(), nullptr);
        EXPECT_NE(go->GetComponent<VisualRange>(), nullptr);
        EXPECT_NE(model->gameObject()->GetComponent<AnimationEvents>(), nullptr);
        const bool fourLegs = controller.starts_with("Dog") || controller == "Pig" || controller == "Sheep";
        EXPECT_EQ(events, fourLegs ? dog : man) << controller;
        // With zombie_1 fixed for these names, fourLegs is false and the check above holds them to
        // the man events.
        if (name.starts_with("BigZombie") || name.starts_with("ZombieMan")) {
            EXPECT_EQ(controller, "zombie_1");
        }
    }
}

}  // namespace
