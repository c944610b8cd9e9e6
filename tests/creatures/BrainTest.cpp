/*
 * Sets one or two creatures against a player who is moved by hand, and checks their state, their
 * hostility and the harm their blows do. A test spawns the creature through the fixture, gives it
 * a stimulus such as a voice, a hit, water or a car, then steps the engine and reads the brain's
 * fields. States that take time are awaited under a step limit, while some blows are made by
 * calling the attack directly.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "player/CarBaseLogic.h"
#include "player/CharacterMotor.h"
#include "tests/creatures/CreatureFixture.h"
#include "world/SandboxLogic.h"
#include "world/UIRefreshDirector.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class BrainTest : public CreatureTest {
protected:
    AIAnimator* Zombie(const std::string& name, Vector3 at) {
        auto* go = Spawn(name, at);
        return go ? go->GetComponent<AIAnimator>() : nullptr;
    }
    // Steps until the creature is in `state`, for at most `seconds`.
    bool Until(AIAnimator* ai, int state, float seconds) {
        // Counts sixty steps to the second, so 0.5 seconds allows 30 steps. The step comes before
        // the check, so a creature already in the state still moves on by one frame.
        for (int i = 0; i < seconds * 60; ++i) {
            Step();
            if (ai->state == state) return true;
        }
        return false;
    }
    engine::AudioSource* Voice() {
        auto* voice = player->AddComponent<engine::AudioSource>();
        voice->playOnAwake = false;
        voice->clip = std::make_shared<engine::AudioClip>("shout", 100.0f);
        return voice;
    }
};

TEST_F(BrainTest, HeardThenChasedAttackedAndLeftForHome) {
    // Placed hostile beyond its escape distance, it senses nothing and calms down at home.
    auto* ai = Zombie("ZombieMan (PT)", {0, 0, 30});
    ASSERT_NE(ai, nullptr);
    for (int i = 0; i < 30 && ai->enemyType != EnemyType1::Enemy0; ++i) Step();
    EXPECT_EQ(ai->enemyType, EnemyType1::Enemy0);
    EXPECT_EQ(ai->state, AIAnimator::EMEMY_NORMAL);
    Step();
    EXPECT_TRUE(ai->wanderAI->enabled());

    PlacePlayer({0, 0, 20});
    auto* voice = Voice();
    voice->Play();  // volume 1 from 10 m: heard
    ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_CHASE, 1.0f));
    EXPECT_EQ(ai->enemyType, EnemyType1::Enemy1);
    EXPECT_FALSE(ai->wanderAI->enabled());
    voice->Stop();

    ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_ATTACK, 5.0f));
    for (int i = 0; i < 3 * 60 && Hp() >= 100.0f; ++i) Step();
    EXPECT_LT(Hp(), 100.0f);  // the attack clip's event landed a blow

    // The chase has moved the creature, so the 30 m are measured from where it stands now, not
    // from its spawn point.
    const Vector3 at = ai->transform()->position();
    PlacePlayer(at + Vector3(0, 0, -30));  // 30 m off, never hit: it gives up
    ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_GoBack, 1.0f));
    PlacePlayer(ai->transform()->position() + Vector3(1, 0, 0));  // in reach: going home it does not turn
    Step(30);
    EXPECT_EQ(ai->state, AIAnimator::EMEMY_GoBack);
    // This is about 90 m from the home at z 30, so the player is not near enough to rouse it again
    // on arrival.
    PlacePlayer({0, 0, -60});
    ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_NORMAL, 10.0f));
    EXPECT_LT(glm::distance(ai->transform()->position(), ai->myway), 0.5f);
    Step(2);
    EXPECT_EQ(ai->enemyType, EnemyType1::Enemy0);
}

// An unhit creature gives up at 30 m, as the test before shows. A hit one must keep chasing at
// such distances, and its state must hold while is_refresh is set, even when the player jumps 80 m
// away.
TEST_F(BrainTest, AHitCreatureChasesBeyondItsEscapeDistanceAndTheRefreshFreezesIt) {
    auto* ai = Zombie("ZombieMan (PT)", {0, 0, 25});
    ASSERT_NE(ai, nullptr);
    ai->gameObject()->SendMessage("AttackSoon");
    ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_CHASE, 0.5f));
    Step(60);
    EXPECT_EQ(ai->state, AIAnimator::EMEMY_CHASE);

    auto* refresh = GameObject::Create("Refresh")->AddComponent<UIRefreshDirector>();
    refresh->is_refresh = true;
    PlacePlayer({0, 0, -80});
    Step(60);
    EXPECT_EQ(ai->state, AIAnimator::EMEMY_CHASE);
    refresh->is_refresh = false;
    Step();
    EXPECT_EQ(ai->state, AIAnimator::EMEMY_CHASE);  // still hit: still after the player
}

TEST_F(BrainTest, WaterUnderfootSendsAHuntingCreatureHome) {
    auto* ai = Zombie("ZombieMan (PT)", {0, 0, 12});
    ASSERT_NE(ai, nullptr);
    ai->AttackSoon();
    ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_CHASE, 0.5f));
    auto* water = GameObject::Create("Water");
    water->tag = "Inwater";
    // Centred on the creature, the volume reaches 30 m each way, so a chase from z 12 to the
    // player at the origin cannot run out of it.
    water->transform()->SetPosition(ai->transform()->position());
    auto* volume = water->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize({60, 2, 60});
    ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_GoBack, 1.5f));
    EXPECT_TRUE(ai->InWater);
    EXPECT_FALSE(ai->beAttack);
}

// The big zombie's blow uses the first draw for the fracture and the second for the bleeding. The
// dog's bite has no fracture, so its first draw decides the bleeding, with a lower limit. With
// draws of 25 and 30 the big one fractures (25 <= 39) without bleeding (30 > 29), and the dog
// leaves no mark (25 > 9).
TEST_F(BrainTest, AZombie1BlowFracturesOnADrawOf39AndBleedsOnASecondOf29) {
    auto* big = Zombie("BigZombie", {0, 0, 2});
    auto* dog = Zombie("DogOne", {2, 0, 0});
    ASSERT_TRUE(big && dog);
    ASSERT_EQ(big->anim->controllerName(), "zombie_1");
    int fractures = 0, spared = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Reads ahead the two numbers this seed yields; seeding again before each blow makes
        // ZombieAttack draw the same ones.
        const int first = engine::Random::Range(0, 100), second = engine::Random::Range(0, 100);
        for (auto* ai : {big, dog}) {
            // Clears what the previous blow left, so the flags read below come from this blow
            // alone.
            debuff->AllRemoveDebuff();
            engine::Random::InitState(seed);
            ai->ZombieAttack();
            if (ai == big) {
                EXPECT_EQ(debuff->fractureHurt, first <= 39);
                EXPECT_EQ(debuff->bleedHurt, second <= 29);
                (first <= 39 ? fractures : spared)++;
            } else {
                EXPECT_FALSE(debuff->fractureHurt);
                EXPECT_EQ(debuff->bleedHurt, first <= 9);
            }
        }
    }
    // Both outcomes must have come up within the forty seeds, otherwise the comparison above would
    // have tried one side only.
    EXPECT_GT(fractures, 0);
    EXPECT_GT(spared, 0);
}

TEST_F(BrainTest, DrivingTheBlowLandsOnTheDrivenCarAndASandbagTargetIsStruckNotTheCar) {
    auto* ai = Zombie("ZombieMan (PT)", {0, 0, 2});
    ASSERT_NE(ai, nullptr);
    auto* car = GameObject::Create("Pickup(Clone)")->AddComponent<CarBaseLogic>();
    car->m_carData->set_durable(100);
    globle->isDrive = true;
    globle->cur_carBase = car;
    Step();
    const float before = Hp();
    ai->ZombieAttack();
    EXPECT_EQ(car->m_carData->durable(), 96);  // a fifth of 20
    Step();
    EXPECT_EQ(Hp(), before);

    auto* sandbag = GameObject::Create("Sandbag(Clone)");
    sandbag->AddComponent<SandboxLogic>();
    // Target and flag are set together by hand. The player still counts as driving, so the
    // unchanged 96 below shows that the sandbag takes precedence over the car.
    ai->player = sandbag;
    ai->isAttackSandbox = true;
    ai->ZombieAttack();
    EXPECT_EQ(car->m_carData->durable(), 96);
    EXPECT_FALSE(ai->isAttackSandbox);  // nothing left of it

    // The sandbag goes while the creature is too far for its release: it turns back to the player.
    ai->enemyType = EnemyType1::Enemy1;
    ai->isAttackSandbox = true;
    engine::Object::Destroy(sandbag);
    Step(2);
    EXPECT_EQ(ai->player.get(), player);
    EXPECT_FALSE(ai->isAttackSandbox);
}

// The dog stands 3.5 m off, between its reach on foot of 2.0 and its reach against a car of 3.8.
// The reach follows isDrive at the next step, in both directions.
TEST_F(BrainTest, ADogReachesTheCarFromFurtherAndIsLockedOutBetweenBites) {
    auto* dog = Zombie("DogOne", {0, 0, 3.5f});
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->zombieAttackDistance, 2.0f);
    globle->isDrive = true;
    Step();
    EXPECT_EQ(dog->zombieAttackDistance, 3.8f);
    globle->isDrive = false;
    Step();
    EXPECT_EQ(dog->zombieAttackDistance, 2.0f);

    auto* events = dog->animationEvents.get();
    ASSERT_NE(events, nullptr);
    events->Dog_Attack();
    Step();
    const float after = Hp();
    EXPECT_LT(after, 100.0f);
    EXPECT_TRUE(events->waitAttack);
    // Holds the animator at speed 0 while waitAttack is up. Within 1.7 seconds both must be
    // released, or the dog would stay frozen and unable to bite.
    events->WaitAttack_Dog();
    EXPECT_EQ(dog->anim->speed, 0.0f);
    events->Dog_Attack();  // locked out
    Step();
    EXPECT_EQ(Hp(), after);
    StepSeconds(1.7f);
    EXPECT_FALSE(events->waitAttack);
    EXPECT_EQ(dog->anim->speed, 1.0f);
}

// A biter runs at a player who stands still, then the player walks at it: it stops where the two
// bodies meet, in front of him, both stay on the ground, and the bites land.
TEST_F(BrainTest, ABiterRunningAtAStandingPlayerStopsInFrontOfHimBothOnTheGround) {
    auto* motor = player->AddComponent<CharacterMotor>();
    const float playerRadius = player->GetComponent<engine::CharacterController>()->radius();
    for (const char* name : {"DogOne", "DogZombie (1)", "PigAnimalZombie", "ZombieMan (PT)"}) {
        SCOPED_TRACE(name);
        AttributesManager::mInstance->GetBasicRoleAttributes().hp = 100.0f;
        PlacePlayer({0, 0, 0});
        Step(10);
        const float standing = player->transform()->position().y;
        auto* ai = Zombie(name, {0, 0, 12});
        ASSERT_NE(ai, nullptr);
        ai->gameObject()->SendMessage("AttackSoon");
        ASSERT_TRUE(Until(ai, AIAnimator::EMEMY_ATTACK, 5.0f));
        auto* box = ai->GetComponent<engine::BoxCollider>();
        auto* capsule = ai->GetComponent<engine::CapsuleCollider>();
        // Distance between centres at which the two bodies touch: the player's radius of 0.4 plus
        // half the creature's depth. A box 1.2 deep would give 1.0.
        const float reach = playerRadius + (box ? box->size().z * 0.5f : capsule->radius());
        const float hpBefore = Hp();
        float nearest = 100.0f;
        for (int i = 0; i < 4 * 60; ++i) {
            Step();
            // Height is left out of the distance, because the player's position is his middle
            // while the creature's lies at ground level.
            const Vector3 d = ai->transform()->position() - player->transform()->position();
            nearest = std::min(nearest, glm::length(engine::Vector2(d.x, d.z)));
        }
        EXPECT_EQ(ai->state, AIAnimator::EMEMY_ATTACK);
        EXPECT_LT(Hp(), hpBefore);
        EXPECT_GE(nearest, reach);
        EXPECT_NEAR(ai->transform()->position().y, 0.0f, 0.2f);
        EXPECT_NEAR(player->transform()->position().y, standing, 0.05f);

        // Walking into it, the player is held back and never climbs onto it.
        const Vector3 toward = ai->transform()->position() - player->transform()->position();
        motor->inputMoveDirection = engine::Math::Normalize(Vector3(toward.x, 0, toward.z));
        float highest = standing;
        for (int i = 0; i < 2 * 60; ++i) {
            Step();
            // Keeps the peak and not the last height, so a short climb that is over before the two
            // seconds end still fails the test.
            highest = std::max(highest, player->transform()->position().y);
        }
        motor->inputMoveDirection = Vector3(0.0f);
        EXPECT_NEAR(highest, standing, 0.05f);
        EXPECT_NEAR(ai->transform()->position().y, 0.0f, 0.2f);
        engine::Object::DestroyImmediate(ai->gameObject());
    }
}

}  // namespace
