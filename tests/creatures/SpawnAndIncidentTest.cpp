/*
 * Tests how spawn boxes fill with zombies and how incidents change the creatures around them.
 * Boxes are built under the fixture's manager, which also carries the refresh component, and they
 * fill while the engine steps; a test then compares the living count with the number the box drew.
 * Incident tests call StartEvent first, then trigger one kind of incident where they need it, and
 * finish with EventBack to check that its effects are undone. Random choices are checked by
 * repeating them and comparing the shares with a tolerance.
 */
#include <gtest/gtest.h>

#include "creatures/EnemySpawner.h"
#include "creatures/ZombieRefresh.h"
#include "data/GameConfigurate.h"
#include "tests/creatures/CreatureFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class SpawnAndIncidentTest : public CreatureTest {
protected:
    // The base SetUp runs first because manager comes from that fixture. OtherZombie is the parent
    // under which event boxes are expected to put their creatures, while ordinary boxes use
    // AllZombie.
    void SetUp() override {
        CreatureTest::SetUp();
        refresh = manager->AddComponent<ZombieRefresh>();
        auto* others = GameObject::Create("OtherZombie");
        others->transform()->SetParent(manager->transform(), false);
    }
    std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Resources::Load<engine::ObjectTemplate>(content::kCreatureFolder + name);
    }
    // The scale sets the area to fill: a scale of 10 spreads creatures up to 5 m either side of
    // the centre. The settings are written after AddComponent and before the next step, so a test
    // may still change them on the returned box.
    EnemySpawner* Box(Vector3 at, Vector3 scale, bool event = false) {
        auto* go = GameObject::Create("SpawnBox");
        go->transform()->SetParent(manager->transform(), false);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        auto* box = go->AddComponent<EnemySpawner>();
        // The space at the end belongs to the template name and must stay.
        box->Objectman = {Template("ZombieMan (JR) ")};  // stands where it is put
        // Without this flag about half the cycles draw zero creatures, and tests that wait for a
        // full box would fail at random.
        box->mustBrush = true;
        box->isEventZombie = event;
        box->TimeSpawn = 0.1f;
        return box;
    }
    // ObjectsNumber is brought up to date by ObjectExistCheck, so the check runs before the count
    // is read; otherwise creatures destroyed since the last check could still be counted.
    static int Alive(EnemySpawner* box) {
        box->ObjectExistCheck();
        return box->ObjectsNumber;
    }
    ZombieRefresh* refresh = nullptr;
};

// The draw lies between 8 and 10 and is made once per cycle. With a draw of 9, killing two leaves
// 7 for good; only the refresh destroys the rest, draws again and fills the box to the new number.
TEST_F(SpawnAndIncidentTest, ABoxFillsToItsDrawKeepsItsNumberAndTheRefreshRedraws) {
    auto* box = Box({0, 0, 60}, {10, 1, 10});
    StepSeconds(2.0f);
    ASSERT_GE(box->randomMaxObject, 8);
    ASSERT_LE(box->randomMaxObject, 10);
    EXPECT_EQ(Alive(box), box->randomMaxObject);
    EXPECT_TRUE(box->stopZombieRefresh);
    for (auto& creature : box->spawnList) {
        EXPECT_EQ(creature->transform()->parent()->gameObject()->name, "AllZombie");
        const Vector3 p = creature->transform()->position();
        // Within the box, give or take the crowd's elbowing.
        EXPECT_LE(std::abs(p.x), 5.5f);
        EXPECT_LE(std::abs(p.z - 60.0f), 5.5f);
    }
    engine::Object::Destroy(box->spawnList[0].get());
    engine::Object::Destroy(box->spawnList[1].get());
    StepSeconds(1.0f);
    EXPECT_EQ(Alive(box), box->randomMaxObject - 2);  // the dead are not replaced

    // The old creatures are remembered apart because the refresh refills spawnList. A Ref turns
    // false once its object is destroyed, which is how the loop below sees that they are gone.
    std::vector<engine::Ref<GameObject>> before(box->spawnList.begin(), box->spawnList.end());
    refresh->ZombieStartRefresh();
    Step();
    for (auto& creature : before) EXPECT_FALSE(creature);
    StepSeconds(2.0f);
    EXPECT_EQ(Alive(box), box->randomMaxObject);
}

TEST_F(SpawnAndIncidentTest, HalfTheCyclesOfAnOrdinaryBoxAreEmpty) {
    auto* box = Box({0, 0, 60}, {1, 1, 1});
    box->mustBrush = false;
    int empty = 0;
    // RefreshObject is called directly, so no creature has to spawn. Of 400 draws, about 176 to
    // 232 may be zero; every other draw must lie in the usual 8 to 10.
    for (int i = 0; i < 400; ++i) {
        box->RefreshObject();
        if (box->randomMaxObject == 0)
            ++empty;
        else
            ASSERT_TRUE(box->randomMaxObject >= 8 && box->randomMaxObject <= 10) << box->randomMaxObject;
    }
    EXPECT_NEAR(empty / 400.0, 0.51, 0.07);
}

// Null entries cost the box nothing: it still reaches its full draw from the one real template. A
// list with only null spawns nobody and does not crash. The boxes stand 6 m apart, so their
// creatures cannot be confused.
TEST_F(SpawnAndIncidentTest, AMissingTemplateIsPassedOverAndAUnitBoxSpawnsUnderItsCentre) {
    auto* box = Box({3, 0, 60}, {1, 1, 1});
    box->Objectman = {nullptr, Template("ZombieMan (JR) "), nullptr};
    auto* bare = Box({-3, 0, 60}, {1, 1, 1});
    bare->Objectman = {nullptr};
    StepSeconds(2.0f);
    EXPECT_EQ(Alive(box), box->randomMaxObject);
    for (auto& creature : box->spawnList) {
        // The tolerance of 0.2 is tighter than the half metre a unit box would allow, so creatures
        // scattered over its area would fail here.
        EXPECT_NEAR(creature->transform()->position().x, 3.0f, 0.2f);
        EXPECT_NEAR(creature->transform()->position().z, 60.0f, 0.2f);
    }
    EXPECT_EQ(Alive(bare), 0);
}

TEST_F(SpawnAndIncidentTest, EventBoxesFillOnlyDuringTheMoreZombiesIncidentAndEmptyAfter) {
    auto* box = Box({0, 0, 60}, {10, 1, 10}, true);
    // The player already counts as inside, so it is the lack of an incident, and not his absence,
    // that keeps the box empty.
    StepSeconds(1.5f);
    EXPECT_TRUE(box->PlayerEnter);
    EXPECT_EQ(Alive(box), 0);

    incident->StartEvent();
    incident->MoreRefresh();
    StepSeconds(2.0f);
    EXPECT_EQ(Alive(box), box->randomMaxObject);
    EXPECT_EQ(box->spawnList[0]->transform()->parent()->gameObject()->name, "OtherZombie");

    incident->EventBack();
    Step(2);
    EXPECT_EQ(Alive(box), 0);
    // The end of the incident removes the creatures but leaves PlayerEnter set, so the box need
    // not be entered again.
    EXPECT_TRUE(box->PlayerEnter);
}

TEST_F(SpawnAndIncidentTest, TheAttackIncidentCallsZombiesWithin150AndTheEndSendsThemHome) {
    PlacePlayer({-90, 0, -90});
    auto* near = Spawn("ZombieMan (PT)", {0, 0, 0})->GetComponent<AIAnimator>();    // 127 m
    auto* far = Spawn("ZombieMan (JC) ", {50, 0, 60})->GetComponent<AIAnimator>();  // 205 m
    StepSeconds(0.5f);
    ASSERT_EQ(near->enemyType, EnemyType1::Enemy0);
    incident->StartEvent();
    incident->AttackMan();
    // Joining takes effect within AttackMan itself, so it is read before any step. The change of
    // state is made by the creature's own update and needs the steps that follow.
    EXPECT_TRUE(near->joinEvent);
    EXPECT_EQ(near->enemyType, EnemyType1::Enemy1);
    EXPECT_FALSE(far->joinEvent);
    Step(2);
    EXPECT_EQ(near->state, AIAnimator::EMEMY_CHASE);  // beyond its escape distance, it still comes
    StepSeconds(1.0f);
    EXPECT_EQ(near->state, AIAnimator::EMEMY_CHASE);
    incident->EventBack();
    Step(2);
    EXPECT_EQ(near->state, AIAnimator::EMEMY_GoBack);
    EXPECT_FALSE(near->joinEvent);
}

TEST_F(SpawnAndIncidentTest, NightfallSetsHalfTheStandingPatrollersWalking) {
    // The flag is static and would leak into later tests, so it is put back before the
    // expectations. Nothing in the loop can leave the test early.
    GameConfigurate::Test = true;
    int stays = 0, shuttles = 0, roams = 0;
    for (int i = 0; i < 400; ++i) {
        auto* patrol = GameObject::Create("Patroller")->AddComponent<WanderAI>();
        // Each patroller starts as Static, so its final type comes from InTheNight alone. Half
        // should stay, and the other half should split evenly: about 200, 100 and 100 of 400, give
        // or take 28.
        patrol->enemyType = PatrolType::Static;
        patrol->InTheNight();
        stays += patrol->enemyType == PatrolType::Static;
        shuttles += patrol->enemyType == PatrolType::TwoPiont;
        roams += patrol->enemyType == PatrolType::RandomPiont;
    }
    GameConfigurate::Test = false;
    EXPECT_NEAR(stays / 400.0, 0.5, 0.07);
    EXPECT_NEAR(shuttles / 400.0, 0.25, 0.07);
    EXPECT_NEAR(roams / 400.0, 0.25, 0.07);
}

TEST_F(SpawnAndIncidentTest, AnInfectedSheepChargesBitesAndHealsWhenTheIncidentEnds) {
    auto* sheep = Spawn("SheepAnimal", {0, 0, 4})->GetComponent<PigAndSheepAI>();
    // From z = 4 the sheep is turned to look back along -Z at the origin.
    sheep->transform()->SetRotation(engine::Math::LookRotation({0, 0, -1}));
    incident->StartEvent();
    sheep->isEventZombie = true;
    Step();
    auto* sight = sheep->GetComponent<VisualRange>();
    ASSERT_NE(sight, nullptr);
    // The loop ends at the first lost health, or after 360 steps at the latest. Stopping there
    // lets the next check read the Attack flag while the bite is still under way.
    for (int i = 0; i < 6 * 60 && Hp() >= 100.0f; ++i) Step();
    EXPECT_LT(Hp(), 100.0f);
    EXPECT_TRUE(sheep->anim->GetBool("Attack"));

    sheep->escape();  // the infected do not flee
    EXPECT_FALSE(sheep->isRun);
    incident->EventBack();
    Step(2);
    EXPECT_FALSE(sheep->isEventZombie);
    // The sense of sight belongs to the infection: it was there one step after the flag was set
    // and is removed with it.
    EXPECT_EQ(sheep->GetComponent<VisualRange>(), nullptr);
}

}  // namespace
