/*
 * Tests what a zombie sees and hears, in small scenes built on the creature fixture. The sight
 * tests make one watcher, place the player at a distance and angle from it, step the engine and
 * read haveSomething; that flag outlives a step, so it is cleared where a case must start unseen.
 * The incident test follows the reach as it is drawn longer and then restored. The hearing test
 * plays sources in the player's hierarchy and calls the static range check directly, with no
 * stepping between cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/HearingTest.h"
#include "engine/audio/AudioSource.h"
#include "tests/creatures/CreatureFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class SensesTest : public CreatureTest {
protected:
    // A zombie at the origin looking along +Z with sight alone.
    VisualRange* Eyes() {
        auto* go = GameObject::Create("Watcher");
        go->tag = "Zombie";
        auto* sight = go->AddComponent<VisualRange>();
        Step();
        return sight;
    }
    // Zero degrees is +Z and the angle turns towards +X: Ahead(4, 29) is about (1.94, 0, 3.50),
    // and Ahead(3, 180) lies 3 m behind the watcher.
    static Vector3 Ahead(float metres, float degrees) {
        const float r = degrees * engine::Math::Deg2Rad;
        return {metres * std::sin(r), 0.0f, metres * std::cos(r)};
    }
};

// The cases sit in pairs around each limit: 4 m and 6 m around the reach of 5, 29 and 31 degrees
// around the wedge's edge, 10 m and 13 m around the range at which a driving player is noticed
// even from behind.
TEST_F(SensesTest, SightIsAWedgeAheadOrACarCloseBy) {
    auto* sight = Eyes();
    struct Case {
        const char* what;
        Vector3 at;
        bool driving;
        bool seen;
    } cases[] = {
        {"4 m straight ahead", Ahead(4, 0), false, true},
        {"6 m ahead, beyond the sight of 5", Ahead(6, 0), false, false},
        {"29 degrees aside", Ahead(4, 29), false, true},
        {"31 degrees aside, out of the wedge", Ahead(4, 31), false, false},
        {"behind on foot", Ahead(3, 180), false, false},
        {"driving 10 m behind", Ahead(10, 180), true, true},
        {"driving 13 m behind", Ahead(13, 180), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A player once seen is kept under looser rules, as the wall test shows, so a true left by
        // the case before could pass for a new sighting.
        sight->haveSomething = false;
        globle->isDrive = c.driving;
        PlacePlayer(c.at);
        Step(2);
        EXPECT_EQ(sight->haveSomething, c.seen);
    }
}

TEST_F(SensesTest, APlayerSeenStaysSeenBehindAWallUntilHeLeavesTheWedge) {
    auto* sight = Eyes();
    PlacePlayer(Ahead(4, 0));
    Step(2);
    ASSERT_TRUE(sight->haveSomething);
    auto* wall = GameObject::Create("Wall");
    // The wall stands halfway between the watcher at the origin and the player at z = 4, across
    // the line of sight.
    wall->transform()->SetPosition({0, 1, 2});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 3, 0.3f});
    Step(2);
    EXPECT_TRUE(sight->haveSomething);
    // The distance stays 4 m and only the angle changes, so it is leaving the wedge that ends the
    // sighting.
    PlacePlayer(Ahead(4, 60));
    Step(2);
    EXPECT_FALSE(sight->haveSomething);
}

TEST_F(SensesTest, SeeFartherDuringAnIncidentAndBackToNormalAfterIt) {
    auto* sight = Eyes();
    incident->StartEvent();
    int longer = 0;
    // Each call draws the reach anew, either 5 or 7.5. Over 200 draws the tolerance of 0.1 accepts
    // roughly 62 to 102 long ones around the expected 82.
    for (int i = 0; i < 200; ++i) {
        sight->SeeFarther();
        ASSERT_TRUE(sight->realdistance == 5.0f || sight->realdistance == 7.5f);
        longer += sight->realdistance == 7.5f;
    }
    EXPECT_NEAR(longer / 200.0, 0.41, 0.1);
    // The last draw may have left either value, so the longer reach is forced; 6 m would be out of
    // sight at 5.
    sight->realdistance = 7.5f;
    PlacePlayer(Ahead(6, 0));  // the far edge of the longer wedge lies 6.5 m ahead
    Step(2);
    EXPECT_TRUE(sight->haveSomething);
    incident->EventBack();
    // The player still stands 6 m ahead and must be seen afresh, which the restored reach of 5 no
    // longer allows.
    sight->haveSomething = false;
    Step(2);
    EXPECT_EQ(sight->realdistance, 5.0f);
    EXPECT_FALSE(sight->haveSomething);
}

TEST_F(SensesTest, HeardWhenOwnOrWeaponSoundIsLoudEnoughForTheGroundDistance) {
    auto* own = player->AddComponent<engine::AudioSource>();
    own->playOnAwake = false;
    own->clip = std::make_shared<engine::AudioClip>("step", 100.0f);
    auto* weaponsObj = GameObject::Create("Weapons");
    // link moves down one level per turn, which builds player, Head, Pivot, WeaponsCamera, with
    // the weapon objects below. The check receives the player's transform and not the sources, so
    // it has to reach them through this hierarchy.
    GameObject* link = player;
    for (const char* name : {"Head", "Pivot", "WeaponsCamera"}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(link->transform(), false);
        link = go;
    }
    weaponsObj->transform()->SetParent(link->transform(), false);
    auto* weapon = weaponsObj->AddComponent<engine::AudioSource>();
    weapon->playOnAwake = false;
    weapon->clip = std::make_shared<engine::AudioClip>("shot", 100.0f);
    // The held pistol plays its shots on its own view below the holder.
    auto* pistolObj = GameObject::Create("Pistol(Clone)");
    pistolObj->transform()->SetParent(weaponsObj->transform(), false);
    auto* pistol = pistolObj->AddComponent<engine::AudioSource>();
    pistol->playOnAwake = false;
    pistol->clip = std::make_shared<engine::AudioClip>("shot", 100.0f);
    auto* listener = GameObject::Create("Listener")->transform();

    struct Case {
        const char* what;
        bool ownPlays, weaponPlays, viewPlays;
        float volume;
        float distance;
        bool heard;
    } cases[] = {
        {"silent", false, false, false, 1.0f, 2.0f, false},
        {"a shot from 19 m", false, true, false, 1.0f, 19.0f, true},
        {"a shot from 21 m", false, true, false, 1.0f, 21.0f, false},
        {"a shot of the held view from 19 m", false, false, true, 1.0f, 19.0f, true},
        {"a shot of the held view from 21 m", false, false, true, 1.0f, 21.0f, false},
        {"own sound at half volume from 9 m", true, false, false, 0.5f, 9.0f, true},
        {"own sound at half volume from 11 m", true, false, false, 0.5f, 11.0f, false},
    };
    // The expected results fit volume divided by ground distance, held against the 0.05 passed in:
    // 1/19 = 0.053 is heard and 1/21 = 0.048 is not; at half volume 0.5/9 = 0.056 is heard and
    // 0.5/11 = 0.045 is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three sources are shared by the cases, so a sound started by the previous one must
        // end first.
        own->Stop();
        weapon->Stop();
        pistol->Stop();
        own->volume = weapon->volume = pistol->volume = c.volume;
        if (c.ownPlays) own->Play();
        if (c.weaponPlays) weapon->Play();
        if (c.viewPlays) pistol->Play();
        // Height does not count: the listener stands 30 m up.
        listener->SetPosition(player->transform()->position() + Vector3(c.distance, 30.0f, 0.0f));
        float audibility = 0.0f;
        auto* heard = HearingTest::WithinHearingRange(listener, {}, 0.05f, player->transform(), audibility);
        EXPECT_EQ(heard != nullptr, c.heard);
    }
    float audibility = 0.0f;
    // Without a player there is nothing to hear, and the result is null even though the last case
    // left a sound playing.
    EXPECT_EQ(HearingTest::WithinHearingRange(listener, {}, 0.05f, nullptr, audibility), nullptr);
}

}  // namespace
