// The weapon's per-frame gate, reloading from the bag, and what a view without a gun never does.

#include <gtest/gtest.h>

#include <algorithm>

#include "creatures/Health.h"
#include "engine/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "player/WeaponSystem.h"
#include "tests/player/held/HeldFixture.h"

namespace heldtest {
namespace {

// Runs weapons through counted frames of input and compares rounds, bag and hand with expected
// numbers. A table of cases feeds one parameterised test, which registers a gun of its own and
// recognises shots by the drop in the item's saved clip. The tests after it hold real items
// through the shared fixture, raise the fire event or set the reload button, step, and then look
// at the bag, the counter and the views. The last two build a beam and a weapon rack by hand,
// without putting them in the player's hand.
struct GateCase {
    const char* name;
    Auto mode;
    // The value 99 is higher than the shots any row can fire, so a burst never ends in the rows
    // that use it.
    int burstRate;
    float burstPause;
    int clip;
    int ammunition;  // units of "500401" in the bag
    // At 8 frames a shot, with the first on frame 7, 64 frames hold shots on 7, 15 and so on up to
    // 63, which makes eight. In the BurstPause row three shots are out by frame 23, and a pause of
    // 32 frames leaves room for two more.
    int frames;      // with the fire button held
    int shots;
    // Whether the tip is showing after the last frame. ReloadLock stops at 60 frames, before the
    // emptied gun tries again, while EmptyWithAmmunition runs on to 90 and gets the tip.
    bool noAmmunitionTip;
};

// Intervals of 1/8 s are 8 frames, counted from the frame the view started in (7 frames to the
// first shot); a reload on that frame puts the first shot 0.5 s later. The semi lock is lifted again in the
// frame of the shot while the button stays down, so a held semi-automatic fires like a full one.
const GateCase kGates[] = {
    {"RateOfFire", Auto::Full, 99, 0.0f, 30, 0, 64, 8, false},
    {"SemiHeld", Auto::Semi, 99, 0.0f, 30, 0, 64, 8, false},
    {"BurstWithoutPause", Auto::Full, 3, 0.0f, 30, 0, 64, 8, false},
    {"BurstPause", Auto::Full, 3, 0.5f, 30, 0, 64, 5, false},
    {"ReloadLock", Auto::Full, 99, 0.0f, 0, 1, 60, 3, false},
    {"EmptyWithAmmunition", Auto::Full, 99, 0.0f, 0, 1, 90, 3, true},
    {"EmptyWithoutAmmunition", Auto::Full, 99, 0.0f, 0, 0, 64, 0, true},
};

class WeaponGateTest : public HeldTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(WeaponGateTest, ShotsOverFrames) {
    const GateCase& c = GetParam();
    // Registered before Hold, which needs a template for the view. The lambda captures a copy of
    // the row, so the template does not depend on the local reference.
    engine::ObjectTemplate::Register("Prefabs/PlayerWeapons/TestGun", [c](engine::GameObject& root) {
        root.AddComponent<WeaponsAnimation>();
        auto* w = root.AddComponent<Weapon>();
        w->type = WeaponType::Raycast;
        w->isgun = true;
        w->isattack = true;
        w->rateOfFire = 8.0f;
        w->ammoCapacity = 3;
        w->reloadTime = 0.5f;
        w->auto_ = c.mode;
        w->burstRate = c.burstRate;
        w->burstPause = c.burstPause;
    });
    if (c.ammunition > 0) PutInBag(Weapon::kAmmunitionId, "Tool", c.ammunition);
    auto gun = Hold("300299", "TestGun", "Weapon", c.clip);
    Weapon* weapon = HeldWeapon();
    ASSERT_NE(weapon, nullptr);

    UIPlayDirector::mInstance->GenFireEvent();
    int shots = 0;
    for (int f = 0; f < c.frames; ++f) {
        const int before = gun->clip();
        Step(1, kFrame);
        // Only a drop of exactly one counts, so a reload, which raises the clip, is not taken for
        // a shot.
        if (gun->clip() == before - 1) ++shots;
    }
    EXPECT_EQ(shots, c.shots);
    EXPECT_EQ(InBag(Weapon::kAmmunitionId), 0);
    // A box fills the clip to its capacity of 3. Adding 3 is right because the rows with
    // ammunition start from an empty clip: 0 + 3 loaded, less 3 shots, leaves 0.
    const int loaded = c.clip + (c.ammunition > 0 ? 3 : 0);
    EXPECT_EQ(gun->clip(), loaded - c.shots);
    EXPECT_EQ(hud->tipInGame->activeInHierarchy(), c.noAmmunitionTip);
}

// The test framework builds test names from this field, so each row needs a unique name of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Gates, WeaponGateTest, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeldTest, GunStartsWithItsSavedRoundsAndShowsThemOnTheClipCounter) {
    auto rifle = Hold("300204", "Hunting Rifle", "Weapon", 4);
    EXPECT_EQ(HeldWeapon()->currentAmmo, 4);
    ASSERT_TRUE(hud->cilp->activeInHierarchy());
    EXPECT_EQ(hud->cilp->GetComponentInChildren<engine::Text>()->text, "4");

    Hold("300105", "Fire Axe", "Weapon");
    EXPECT_FALSE(hud->cilp->activeInHierarchy());
    // The axe is not a gun, so its view starts with one round of its own and the counter stays
    // hidden.
    EXPECT_EQ(HeldWeapon()->currentAmmo, 1);
}

TEST_F(HeldTest, ReloadButtonTakesOneBoxAndFillsTheClip) {
    PutInBag(Weapon::kAmmunitionId, "Tool", 2);
    auto pistol = Hold("300201", "Pistol", "Weapon", 5);
    engine::Input::SetButton("Reload", true);
    Step(1, kFrame);
    // Released after a single frame, so the button cannot ask for another reload.
    engine::Input::SetButton("Reload", false);
    Step(1, kFrame);
    // A reload costs a whole box however many rounds are missing: 5 rounds become 12 and two boxes
    // become one.
    EXPECT_EQ(InBag(Weapon::kAmmunitionId), 1);
    EXPECT_EQ(pistol->clip(), 12);
    EXPECT_EQ(HeldWeapon()->currentAmmo, 12);
    EXPECT_EQ(hud->cilp->GetComponentInChildren<engine::Text>()->text, "12");
}

// Nothing held, or a view that is no gun: the reload button and an empty view spend nothing.
TEST_F(HeldTest, OnlyAGunReloads) {
    PutInBag(Weapon::kAmmunitionId, "Tool", 1);
    for (int i = 0; i < 2; ++i) {
        engine::Input::SetButton("Reload", i == 0);
        Step(1, kFrame);
    }
    EXPECT_EQ(InBag(Weapon::kAmmunitionId), 1);

    auto axe = Hold("300105", "Fire Axe", "Weapon");
    // An empty gun reloads without the button, so zero rounds try that path along with the press.
    HeldWeapon()->currentAmmo = 0;
    engine::Input::SetButton("Reload", true);
    Step(1, kFrame);
    engine::Input::SetButton("Reload", false);
    Step(3, kFrame);
    EXPECT_EQ(InBag(Weapon::kAmmunitionId), 1);
    EXPECT_EQ(axe->clip(), 0);
}

TEST_F(HeldTest, ThrowingKeepsTheStoneWhileTheBagHoldsAnotherAndEmptiesTheHandWithTheLast) {
    PutInBag(Weapon::kSharpStoneId, "Weapon", 1);
    Hold(Weapon::kSharpStoneId, "Sharp Stone", "Weapon");
    UIPlayDirector::mInstance->GenFireEvent();
    Step(70, kFrame);
    EXPECT_EQ(Views(), std::vector<std::string>{"Sharp Stone(Clone)"});
    EXPECT_FALSE(HeldWeapon()->isfire);
    // The leading slash looks for an object at the root, which is the stone in flight. The view in
    // the hand has the same name but sits under the holder.
    EXPECT_NE(engine::GameObject::Find("/Sharp Stone(Clone)"), nullptr);

    // Leaves no spare stone in the bag, so the next throw is the last one.
    UIBagDirector::mInstance->DestroyFormBag(Weapon::kSharpStoneId, 1);
    UIPlayDirector::mInstance->GenFireEvent();
    Step(70, kFrame);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"});
    EXPECT_EQ(info->tmp, nullptr);
}

// The shell in flight takes zombies from the player within 5 m of it, as its lure passes do.
TEST_F(HeldTest, AThrownSignalShellReachesFiveMetresAroundItself) {
    Hold(Weapon::kSignalShellId, "Signal shell", "Tool");
    UIPlayDirector::mInstance->GenFireEvent();
    Step(70, kFrame);
    auto* shell = engine::GameObject::Find("/Signal shell(Clone)");
    ASSERT_NE(shell, nullptr);
    const engine::Vector3 at = shell->transform()->position();
    // The probe has a radius of 0.1, so the near one touches anything reaching beyond 4.4 m and
    // the far one only what reaches 5.4 m. A reach of 5 m lies between them.
    auto near = engine::Physics::OverlapSphere(at + engine::Vector3(4.5f, 0.0f, 0.0f), 0.1f);
    auto far = engine::Physics::OverlapSphere(at + engine::Vector3(5.5f, 0.0f, 0.0f), 0.1f);
    auto isShell = [shell](engine::Collider* c) { return c->gameObject() == shell; };
    EXPECT_TRUE(std::any_of(near.begin(), near.end(), isShell));
    EXPECT_FALSE(std::any_of(far.begin(), far.end(), isShell));
}

TEST_F(HeldTest, WornOutWeaponLeavesTheHand) {
    auto axe = Hold("300105", "Fire Axe", "Weapon", 0, 1);
    // No frame is stepped before the checks, so setting the durability to zero must itself clear
    // the hand and the equipment list.
    axe->set_durable(0);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"});
    EXPECT_EQ(info->tmp, nullptr);
    EXPECT_TRUE(UIBagDirector::curEquipmentItemList.empty());
}

}  // namespace
}  // namespace heldtest

namespace heldtest {
namespace {

// A beam that meets nothing ends its range ahead of where it starts, wherever that is.
TEST_F(HeldTest, BeamEndsAtItsRangeOrAtWhatItHits) {
    auto* go = engine::GameObject::Create("Beamer");
    go->transform()->SetPosition({100.0f, 21.0f, 0.0f});
    auto* beam = go->AddComponent<Weapon>();
    beam->type = WeaponType::Beam;
    beam->range = 50.0f;
    beam->makeMuzzleEffects = false;
    Step(1, kFrame);
    beam->isfire = true;
    Step(1, kFrame);
    EXPECT_FALSE(beam->isfire);
    ASSERT_TRUE(beam->beamGO);
    auto* line = beam->beamGO->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->positionCount(), 2);
    // The end point is in world space: the start at z 0 plus the range of 50, with x and y
    // unchanged.
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(100.0f, 21.0f, 50.0f));

    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({100.0f, 21.0f, 10.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 1.0f});
    auto* health = wall->AddComponent<Health>();
    // Without reflection the beam stops at the wall, which keeps the line at two points.
    beam->reflect = false;
    beam->isfire = true;
    Step(1, kFrame);
    ASSERT_EQ(line->positionCount(), 2);
    // The wall is 1 m deep around z 10, so its near face is at 9.5. The line pointer from the
    // first shot is read again, which relies on the beam keeping the same beamGO.
    EXPECT_NEAR(line->GetPosition(1).z, 9.5f, 1e-4f);
    EXPECT_EQ(health->currentHealth, 99);
}

TEST_F(HeldTest, WeaponSystemCyclesThroughItsEntries) {
    auto* go = engine::GameObject::Create("Rack");
    auto* rack = go->AddComponent<WeaponSystem>();
    for (const char* name : {"A", "B", "C"}) rack->weapons.emplace_back(Child(go, name, {})->gameObject());
    Step(1, kFrame);
    // Joins the names of all active entries, so a result of one letter also proves that the others
    // are off.
    auto active = [&] {
        std::string names;
        for (const auto& w : rack->weapons)
            if (w->activeSelf()) names += w->name;
        return names;
    };
    EXPECT_EQ(active(), "A");
    // Stepping back from the first entry wraps to the last, and the next step forward wraps to the
    // first again.
    rack->PreviousWeapon();
    EXPECT_EQ(active(), "C");
    rack->NextWeapon();
    EXPECT_EQ(active(), "A");
    // The valid indices are 0 to 2, so 3 is out of range and must leave the current choice as it
    // is.
    rack->SetActiveWeapon(3);
    EXPECT_EQ(active(), "A");
}

}  // namespace
}  // namespace heldtest
