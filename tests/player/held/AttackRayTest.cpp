// The hit frame of a swing: rays from the camera against creatures, trees and stones, with their
// wear and sounds; bullet holes.

#include <gtest/gtest.h>

#include "creatures/Health.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "player/BulletHole.h"
#include "tests/player/held/HeldFixture.h"
#include "world/RockLogic.h"
#include "world/TreeLogic.h"

namespace heldtest {
namespace {

using engine::GameObject;

// A target 1.5 m in front of the camera.
GameObject* Target(const char* name, const std::string& tag) {
    // The height 21.7 is the player's 21.1 plus the head's 0.6, which puts the box in the middle
    // of the view. With a depth of 0.5 its near face is at z = 1.25.
    auto* go = GameObject::Create(name);
    go->tag = tag;
    go->transform()->SetPosition({0.0f, 21.7f, 1.5f});
    go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 0.5f});
    return go;
}

// One swing with the fire button after the weapon has rested, played out to the end of its clip.
void Swing(HeldTest& t, Weapon* w) {
    // A timer far above any firing interval used here lets the next press fire without a wait.
    w->fireTimer = 100.0f;
    UIPlayDirector::mInstance->GenFireEvent();
    // The button stays down for two frames so that the weapon sees the press in its own update
    // before the release comes.
    t.Step(2, kFrame);
    UIPlayDirector::mInstance->OffFireEvent();
    // The cast drops a partial frame and the four extra frames make up for it. An interval of 1/8
    // s gives 8 + 4 = 12 frames.
    t.Step(static_cast<int>(w->actualROF / kFrame) + 4, kFrame);
}

// One row of the blow table. An empty tag means that no target is built, so a row with creature
// set must also have a tag. The sound is the last one played during the swing, and wear is the
// durability taken from the axe's 50.
struct BlowCase {
    const char* name;
    const char* tag;
    bool creature;
    float woodGather;
    float stoneGather;
    const char* sound;
    float volume;
    int wear;
};

const BlowCase kBlows[] = {
    {"Creature", "Zombie", true, 34.0f, 0.0f, "hit_flesh", 1.0f, 1},
    {"Tree", "Tree", false, 34.0f, 0.0f, "cut_tree", 1.0f, 1},
    {"Stone", "Stone", false, 0.0f, 25.0f, "cut_stone", 1.0f, 1},
    // While the tool chops wood it never mines.
    {"StoneWithWoodGather", "Stone", false, 5.0f, 5.0f, "swing", 0.5f, 0},
    {"TreeWithoutWoodGather", "Tree", false, 0.0f, 25.0f, "swing", 0.5f, 0},
    {"Nothing", "", false, 34.0f, 0.0f, "swing", 0.5f, 0},
};

class BlowTest : public HeldTest, public ::testing::WithParamInterface<BlowCase> {};

// Each row runs the same swing and then compares the last sound, the axe's wear and what became of
// the target. Only the target differs in how it is checked: creatures lose health, trees are
// replaced and stones gain their logic.
TEST_P(BlowTest, ReachesWhatItStrikes) {
    const BlowCase& c = GetParam();
    GameObject* target = *c.tag ? Target("Target", c.tag) : nullptr;
    Health* health = c.creature ? target->AddComponent<Health>() : nullptr;
    auto axe = Hold("300105", "Fire Axe", "Weapon", 0, 50);
    // The gather values are written after the axe is in the hand and directly into the live
    // attributes, so the swing works with the row's numbers.
    special().woodGather = c.woodGather;
    special().stoneGather = c.stoneGather;
    // Clearing after the axe is equipped leaves only the sounds of the swing in the log.
    engine::AudioPlayLog::Clear();

    Swing(*this, HeldWeapon());

    // The log must hold an entry before back() is called, since back() on an empty list is
    // undefined.
    ASSERT_FALSE(engine::AudioPlayLog::Plays().empty());
    const auto& sound = engine::AudioPlayLog::Plays().back();
    EXPECT_EQ(sound.clipName, c.sound);
    EXPECT_FLOAT_EQ(sound.volume, c.volume);
    EXPECT_EQ(axe->durable(), 50 - c.wear);
    if (health) {
        // One axe blow takes 45, so a creature that starts with 100 is left with 55.
        EXPECT_EQ(health->currentHealth, 100 - 45);
    }
    if (std::string(c.name) == "Tree") {
        // A world tree without its logic gives way to a choppable one in its place.
        auto* cut = GameObject::Find("Tree_Cut(Clone)");
        // The original target is destroyed by the blow, so its pointer must not be used here and
        // the new tree is looked up by name. Its blood shows that the same blow already counted:
        // 100 - 34 = 66.
        ASSERT_NE(cut, nullptr);
        EXPECT_FLOAT_EQ(cut->GetComponent<TreeLogic>()->blood, 100.0f - 34.0f);
        EXPECT_EQ(GameObject::Find("Target"), nullptr);
    }
    // The test never adds RockLogic, so finding it shows that the blow put it on the stone and
    // then took 25 from 100.
    if (std::string(c.name) == "Stone") {
        EXPECT_FLOAT_EQ(target->GetComponent<RockLogic>()->blood, 75.0f);
    }
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Blows, BlowTest, ::testing::ValuesIn(kBlows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeldTest, ThreeChopsFellATreeAndAFelledTreeOnlySwishes) {
    GameObject* tree = Target("Tree", "Tree");
    // With its logic already in place the tree is not swapped for another one, and the same object
    // can be followed through every chop.
    tree->AddComponent<TreeLogic>()->collider_01 = tree;
    auto axe = Hold("300105", "Fire Axe", "Weapon", 0, 50);
    special().woodGather = 34.0f;
    // The blood goes 100, 66, 32 and then 0, because the last chop stops at zero instead of
    // reaching -2.
    for (int i = 0; i < 3; ++i) Swing(*this, HeldWeapon());
    EXPECT_FLOAT_EQ(tree->GetComponent<TreeLogic>()->blood, 0.0f);
    EXPECT_EQ(tree->tag, "Untagged");
    engine::AudioPlayLog::Clear();
    Swing(*this, HeldWeapon());
    EXPECT_EQ(engine::AudioPlayLog::Plays().back().clipName, "swing");
    // Three chops wore the axe from 50 to 47. The fourth swing met an untagged trunk and cost
    // nothing.
    EXPECT_EQ(axe->durable(), 47);
}

TEST_F(HeldTest, BlowsNeverStrikeThePlayerHimself) {
    // A head collider around the camera: the ray starts inside it and must pass on to the zombie.
    auto* head = player->transform()->Find("Head")->gameObject();
    head->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    auto* zombie = Target("Zombie", "Zombie")->AddComponent<Health>();
    Hold("300105", "Fire Axe", "Weapon");
    Swing(*this, HeldWeapon());
    EXPECT_EQ(zombie->currentHealth, 55);
}

// Differs from the row named Nothing, where a ray that misses still plays the swing sound. With no
// rays at all there is neither a hit nor a swish, and no wear.
TEST_F(HeldTest, NoRaysWithoutShotsPerRound) {
    auto* zombie = Target("Zombie", "Zombie")->AddComponent<Health>();
    auto axe = Hold("300105", "Fire Axe", "Weapon", 0, 50);
    HeldWeapon()->shotPerRound = 0;
    engine::AudioPlayLog::Clear();
    Swing(*this, HeldWeapon());
    EXPECT_EQ(zombie->currentHealth, 100);
    EXPECT_EQ(axe->durable(), 50);
    EXPECT_EQ(engine::AudioPlayLog::Count("swing") + engine::AudioPlayLog::Count("hit_flesh"), 0);
}

TEST_F(HeldTest, EveryRayOfAShotgunChargeHitsAndWears) {
    auto* zombie = Target("Zombie", "Zombie")->AddComponent<Health>();
    auto* body = zombie->gameObject()->AddComponent<engine::Rigidbody>();
    // Without gravity the body stays at the height of the rays instead of falling during the
    // frames of the swing.
    body->SetUseGravity(false);
    auto shotgun = Hold("300203", "Shotgun", "Weapon", 6, 100);
    Swing(*this, HeldWeapon());
    const Weapon* w = HeldWeapon();
    EXPECT_EQ(w->shotPerRound, 3);
    EXPECT_EQ(zombie->currentHealth, 100 - 3 * w->power);
    // Wear and damage count per ray but ammunition per shot: three rays take the durability from
    // 100 to 97, while the clip goes from 6 to 5.
    EXPECT_EQ(shotgun->durable(), 97);
    EXPECT_EQ(shotgun->clip(), 5);
    // The rays run along +z, so a positive z speed shows that the hits push the body away from the
    // shooter.
    EXPECT_GT(body->velocity().z, 0.0f);
}

// A hole on the wall stays with it, fades a little after 10 s and goes at 28 s.
TEST_F(HeldTest, BulletHoleSticksFadesAndExpires) {
    GameObject* wall = Target("Wall", "Untagged");
    Hold("300201", "Pistol", "Weapon", 12);
    Swing(*this, HeldWeapon());
    BulletHole* hole = wall->GetComponentInChildren<BulletHole>();
    ASSERT_NE(hole, nullptr);
    auto* mark = hole->bulletHoleMesh->GetComponent<engine::MeshRenderer>();
    const float alpha = mark->material()->color().a;

    // The wall is moved after the hit to show that the hole travels with it. Its near face is then
    // at 3.0 - 0.25 = 2.75.
    wall->transform()->SetPosition({0.0f, 21.7f, 3.0f});
    StepSeconds(9.0f, 0.02f);
    EXPECT_NEAR(hole->transform()->position().z, 3.0f - 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(mark->material()->color().a, alpha);
    // This brings the hole to about 27 s, inside the fade but before its end. By then it has lost
    // some alpha, yet less than 3 percent.
    StepSeconds(18.0f, 0.02f);
    EXPECT_LT(mark->material()->color().a, alpha);
    EXPECT_GT(mark->material()->color().a, alpha * 0.97f);
    // The total is now over 28.5 s, just past the hole's lifetime.
    StepSeconds(1.5f, 0.02f);
    EXPECT_EQ(wall->GetComponentInChildren<BulletHole>(), nullptr);
}

TEST_F(HeldTest, BulletHoleAwayFromAnySurfaceGoesAtOnce) {
    auto hole = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Particle/BulletHoles/Default");
    ASSERT_NE(hole, nullptr);
    auto* go = engine::Instantiate(*hole, {0.0f, 25.0f, 5.0f}, engine::Math::Identity);
    // The reference turns false once the object is destroyed, whereas the raw pointer could not be
    // tested any more.
    engine::Ref<GameObject> alive(go);
    Step(2, kFrame);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace heldtest
