// Barbed wire, sandbag and signal shell on stand-in zombies and on the player.

#include <gtest/gtest.h>

#include "creatures/AIAnimator.h"
#include "creatures/Health.h"
#include "data/GameConfigurate.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"
#include "tests/world/installations/InstallFixture.h"
#include "world/BarbedWireLogic.h"
#include "world/SandboxLogic.h"
#include "world/SignalshellLogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class DefencesTest : public installtest::InstallTest {
protected:
    // A zombie reduced to what the defences touch: its tag, a body, its brain held still, its health.
    struct Zombie {
        GameObject* go;
        AIAnimator* brain;
        Health* health;
    };
    Zombie MakeZombie(Vector3 at) {
        GameConfigurate::zombieHealthPer = 1.0f;
        auto* go = GameObject::Create("Zombie");
        go->tag = "Zombie";
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* brain = go->AddComponent<AIAnimator>();
        brain->SetEnabled(false);
        brain->enemyType = EnemyType1::Enemy0;
        brain->player = player;
        auto* health = go->AddComponent<Health>();
        Step();
        return {go, brain, health};
    }
    int Durability(GameObject* go) {
        return go->GetComponent<SceneItemControl>()->sceneItem->GetProperty()->durability;
    }
    void SetDurability(GameObject* go, int d) {
        go->GetComponent<SceneItemControl>()->sceneItem->GetProperty()->durability = d;
    }
};

TEST_F(DefencesTest, ASandbagLuresZombiesNearItUntilItBreaks) {
    Zombie near = MakeZombie({2, 1, 10});
    Zombie far = MakeZombie({0, 1, 18});
    GameObject* bag = Build(installtest::kSandbag, {0, 0, 10});
    ASSERT_NE(bag, nullptr);
    Step(2);
    EXPECT_EQ(near.brain->player.get(), bag);
    EXPECT_EQ(near.brain->enemyType, EnemyType1::Enemy1);
    EXPECT_TRUE(near.brain->isAttackSandbox);
    EXPECT_EQ(far.brain->player.get(), player);

    // A zombie bound to one sandbag is not taken by another.
    GameObject* other = Build(installtest::kSandbag, {4, 0, 10});
    Step(2);
    EXPECT_EQ(near.brain->player.get(), bag);

    // Walking up to it binds at once, without waiting for the 100th frame.
    far.go->transform()->SetPosition({-0.5f, 1, 10.5f});
    Step(3);
    EXPECT_TRUE(far.brain->isAttackSandbox);

    auto* logic = bag->GetComponent<SandboxLogic>();
    SetDurability(bag, 10);
    logic->BeAttack(25);
    EXPECT_EQ(logic->Durability(), 0);
    Step();
    ASSERT_NE(bag, nullptr);
    engine::Ref<GameObject> alive = bag;
    logic->BeAttack(1);  // the blow that finds it worn breaks it
    Step();
    EXPECT_FALSE(alive);
    EXPECT_EQ(near.brain->player.get(), player);
    EXPECT_EQ(near.brain->enemyType, EnemyType1::Enemy0);
    EXPECT_FALSE(near.brain->isAttackSandbox);
    (void)other;
}

TEST_F(DefencesTest, ASignalShellLuresUntilItsFlightEnds) {
    Zombie zombie = MakeZombie({2, 1, 10});
    auto* shell = GameObject::Create("Signal shell(Clone)");
    shell->transform()->SetPosition({0, 1, 10});
    auto* logic = shell->AddComponent<SignalshellLogic>();
    Step();
    EXPECT_EQ(zombie.brain->player.get(), shell);
    EXPECT_TRUE(zombie.brain->isFollowSignal);
    logic->BeAttack();
    logic->BeAttack();  // every frame after the flight: only the first acts
    Step();
    EXPECT_EQ(zombie.brain->player.get(), player);
    EXPECT_FALSE(zombie.brain->isFollowSignal);
    EXPECT_EQ(zombie.brain->enemyType, EnemyType1::Enemy0);
}

TEST_F(DefencesTest, BarbedWireHurtsZombiesAroundItAndWhoeverWalksIn) {
    Zombie inRange = MakeZombie({10, 1, 25});
    Zombie outOfRange = MakeZombie({10, 1, 50});
    const int full = inRange.health->currentHealth;
    GameObject* wire = Build(installtest::kBarbedWire, {10, 0, 0});
    ASSERT_NE(wire, nullptr);
    Step(2);
    EXPECT_EQ(inRange.health->currentHealth, full + Health::kBarbedWireDamage);
    EXPECT_EQ(outOfRange.health->currentHealth, full);
    EXPECT_EQ(Durability(wire), 60);  // 90 less one hit

    // A zombie that walks in.
    inRange.go->transform()->SetPosition({10, 0.5f, 0});
    Step(3);
    EXPECT_EQ(inRange.health->currentHealth, full + 2 * Health::kBarbedWireDamage);
    EXPECT_EQ(Durability(wire), 30);
    inRange.go->transform()->SetPosition({10, 1, 25});
    Step(3);

    // The player: 30 through his defence, every time he walks in again; worn out, it still hurts.
    std::vector<float> hp{info->hp};
    for (int i = 0; i < 2; ++i) {
        player->transform()->SetPosition({10, 1.0f, 0});
        Step(3);
        player->transform()->SetPosition({0, 1.0f, 0});
        Step(3);
        hp.push_back(info->hp);
    }
    EXPECT_GT(hp[0] - hp[1], 20.0f);
    EXPECT_LE(hp[0] - hp[1], 30.0f);
    EXPECT_FLOAT_EQ(hp[1] - hp[2], hp[0] - hp[1]);
    EXPECT_EQ(Durability(wire), 0);
}

}  // namespace
