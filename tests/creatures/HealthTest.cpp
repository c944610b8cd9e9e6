/*
 * Checks how creatures lose health, die, drop items and are switched off when the player is far
 * away. Most tests call ChangeHealth directly with an amount and a flag that is true for the
 * player's own hits, then read the components beside Health. Removal and drops come about a second
 * after death, so the tests look once inside that second and once after it. Kills are compared
 * with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/templates/WorldItemTemplates.h"
#include "data/GameDataKit.h"
#include "data/UserDataControl.h"
#include "engine/Random.h"
#include "tests/creatures/CreatureFixture.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemDropOut.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class HealthTest : public CreatureTest {
protected:
    // The world items lying about, by id.
    static std::multiset<int> ItemsInWorld() {
        // A multiset, because several items with the same id can lie about at once. Objects
        // already destroyed but still among the roots are left out.
        std::multiset<int> ids;
        for (const auto& root : engine::Engine::Instance().roots())
            for (auto* item : root->GetComponentsInChildren<SceneItemControl>())
                if (!root->IsDestroyed()) ids.insert(item->sceneItem->Id);
        return ids;
    }
};

TEST_F(HealthTest, DamageClampsAndDeathComesOnceWithOneKill) {
    auto* go = Spawn("ZombieMan (JC) ", {0, 0, 40});
    ASSERT_NE(go, nullptr);
    auto* health = go->GetComponent<Health>();
    EXPECT_EQ(health->currentHealth, 50);  // 100 by the factor 0.5
    health->ChangeHealth(-49, true);
    EXPECT_EQ(health->currentHealth, 1);
    EXPECT_FALSE(health->dead);
    health->ChangeHealth(500, false);
    EXPECT_EQ(health->currentHealth, health->maxHealth);

    const int kills = GameDataKit::GetZombieKill_Number();
    // Health stops at the maximum of 50 going up but has no floor: 50 - 100 leaves -50. The second
    // blow below must change neither that value nor the kill count, where a repeated death would
    // give -100 and two kills.
    health->ChangeHealth(-100, true);
    EXPECT_TRUE(health->dead);
    EXPECT_FALSE(go->GetComponent<AIAnimator>()->enabled());
    health->ChangeHealth(-50, true);  // within the second before removal
    EXPECT_EQ(GameDataKit::GetZombieKill_Number(), kills + 1);
    EXPECT_EQ(health->currentHealth, -50);

    // The reference turns false once the object is gone, so it can be asked after the removal,
    // when the plain pointer must not be used.
    engine::Ref<GameObject> body(go);
    StepSeconds(1.2f);
    EXPECT_FALSE(body);
}

// Both stand about 60 m from the player, so beAttack reflects the kind of damage and not his
// nearness. A death by barbed wire still counts as a kill, although it does not provoke.
TEST_F(HealthTest, ThePlayersHitsProvokeTheBarbedWireAndTheCarDoNot) {
    auto* hit = Spawn("ZombieMan (QT) ", {0, 0, 60})->GetComponent<Health>();
    auto* wired = Spawn("ZombieMan (PT)", {5, 0, 60})->GetComponent<Health>();
    hit->ChangeHealth(-10, true);
    wired->ChangeHealth(-20, false);  // the car
    EXPECT_TRUE(hit->GetComponent<AIAnimator>()->beAttack);
    EXPECT_FALSE(wired->GetComponent<AIAnimator>()->beAttack);

    const int kills = GameDataKit::GetZombieKill_Number();
    wired->ForBarbedWireDamege();  // 30 left, 30 taken
    EXPECT_TRUE(wired->dead);
    EXPECT_FALSE(wired->GetComponent<AIAnimator>()->beAttack);
    EXPECT_EQ(GameDataKit::GetZombieKill_Number(), kills + 1);
}

TEST_F(HealthTest, TheDropTableIsChosenByName) {
    // Holds the expected sizes of the two drop lists and the least and most items dropped. The
    // names carry the suffix of a spawned copy, and some a number, so the choice must work in
    // spite of both.
    struct Case {
        const char* name;
        size_t food, other;
        int least, most;
    } cases[] = {
        {"BigZombie (2)(Clone)", 34, 78, 1, 5},    {"DogOne(Clone)", 35, 2, 0, 2},
        {"DogTwo (1)(Clone)", 35, 2, 0, 2},        {"DogZombie (1)(Clone)", 34, 73, 1, 4},
        {"NoHandZombie (1)(Clone)", 34, 73, 1, 4}, {"ZombieMan (JC) (Clone)", 34, 58, 0, 2},
        {"ZombieMan (JR) (Clone)", 34, 57, 0, 2},  {"ZombieMan (PT)(Clone)", 34, 48, 0, 2},
        {"ZombieMan (QT) (Clone)", 34, 55, 0, 2},  {"PigAnimal(Clone)", 1, 2, 1, 3},
        {"SheepAnimalZombie(Clone)", 1, 2, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare object with nothing but Health is enough, which shows that the name alone picks
        // the table. The lists are filled by the step that follows.
        auto* go = GameObject::Create(c.name);
        go->tag = "Zombie";
        auto* health = go->AddComponent<Health>();
        Step();
        ASSERT_TRUE(health->dropNum);
        EXPECT_EQ(health->FoodDropList.size(), c.food);
        EXPECT_EQ(health->OtherDropList.size(), c.other);
        EXPECT_EQ((*health->dropNum)[0], c.least);
        EXPECT_EQ((*health->dropNum)[1], c.most);
    }
    // A name that fits no table leaves dropNum unset and the list empty, so dropNum has to be
    // checked before it is read.
    auto* nameless = GameObject::Create("Walker(Clone)")->AddComponent<Health>();
    Step();
    EXPECT_FALSE(nameless->dropNum);
    EXPECT_TRUE(nameless->FoodDropList.empty());
    const auto& big = GameObject::Find("BigZombie (2)(Clone)")->GetComponent<Health>()->OtherDropList;
    EXPECT_EQ(big.front(), 300101);
    EXPECT_EQ(big.back(), 900206);
}

// The two distances, 161 m and 159 m, lie on either side of the limit at which a creature is
// switched off. Coming back into range must wake the living one but not the dead one, whose parts
// would otherwise run again before its removal.
TEST_F(HealthTest, AFarCreatureStopsAndADeadOneStaysStoppedWhenThePlayerComesBack) {
    auto* alive = Spawn("ZombieMan (PT)", {0, 0, 60});
    auto* fallen = Spawn("ZombieMan (JR) ", {4, 0, 60});
    PlacePlayer({0, 0, -101});  // 161 m off
    StepSeconds(1.2f);
    for (auto* go : {alive, fallen}) {
        EXPECT_FALSE(go->GetComponent<AIAnimator>()->enabled());
        EXPECT_FALSE(go->GetComponent<VisualRange>()->enabled());
        EXPECT_FALSE(go->GetComponent<engine::NavMeshAgent>()->enabled());
        EXPECT_FALSE(go->GetComponentInChildren<engine::Animator>()->enabled());
    }
    fallen->GetComponent<Health>()->ChangeHealth(-1000, false);
    PlacePlayer({0, 0, -99});  // 159 m
    Step();
    // The switch's next turn, within the second the dead one lies there before its drop.
    for (auto* go : {alive, fallen}) go->GetComponent<Health>()->StopNavMeshAgent();
    EXPECT_TRUE(alive->GetComponent<AIAnimator>()->enabled());
    EXPECT_TRUE(alive->GetComponent<engine::NavMeshAgent>()->enabled());
    EXPECT_FALSE(fallen->GetComponent<AIAnimator>()->enabled());
    EXPECT_FALSE(fallen->GetComponent<VisualRange>()->enabled());
    EXPECT_FALSE(fallen->GetComponent<engine::NavMeshAgent>()->enabled());
}

TEST_F(HealthTest, ADeadPigDropsOneToThreeOfItsItemsWhereItFell) {
    content::RegisterWorldItemTemplates();
    GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) Step();
    ASSERT_TRUE(UserDataControl::isExcelLoad);
    GameObject::Create("Drops")->AddComponent<SceneItemDropOut>();
    std::multiset<int> all;
    for (int i = 0; i < 6; ++i) {
        auto* pig = Spawn("PigAnimal", {static_cast<float>(i * 3), 0, 20});
        ASSERT_NE(pig, nullptr);
        // Taken just before the kill, so that the difference afterwards is this pig's drop and not
        // that of the pigs before it.
        const auto before = ItemsInWorld();
        pig->GetComponent<Health>()->ChangeHealth(-1000, true);
        EXPECT_TRUE(pig->GetComponent<PigAndSheepAI>() && !pig->GetComponent<PigAndSheepAI>()->enabled());
        StepSeconds(1.1f);
        auto after = ItemsInWorld();
        // Erasing by iterator takes out one copy, while erasing by id would take out all equal
        // ones. With 200401 before and 200401, 200401, 900401 after, two items remain as the new
        // drop.
        for (int id : before) after.erase(after.find(id));
        EXPECT_GE(after.size(), 1u);
        EXPECT_LE(after.size(), 3u);
        all.insert(after.begin(), after.end());
    }
    // Three ids in all, in line with the one food and two other entries that the table test
    // expects for a pig.
    for (int id : all) EXPECT_TRUE(id == 200401 || id == 900401 || id == 900402) << id;
}

}  // namespace
