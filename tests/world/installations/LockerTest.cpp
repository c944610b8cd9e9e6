// The locker object: its icon while the player is near and faces it, on the main screen only,
// opening the locker screen for this very locker.

#include <gtest/gtest.h>

#include "inventory/UILockerDirector.h"
#include "tests/world/installations/InstallFixture.h"
#include "world/LockerLogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Adds the locker screen to the install fixture, so that a tap on an icon has a screen to open.
class LockerTest : public installtest::InstallTest {
protected:
    void SetUp() override {
        InstallTest::SetUp();
        screen = GameObject::Create("UILockerDirector")->AddComponent<UILockerDirector>();
    }
    // The held view is taken away after building, so that no ghost of another locker is left in
    // front of the player. The frame stepped next lets the locker start. A failed build gives
    // null.
    LockerLogic* Locker(Vector3 at) {
        GameObject* go = Build(installtest::kLocker, at);
        info->AttachFPSItemView(nullptr);
        Step();
        return go ? go->GetComponent<LockerLogic>() : nullptr;
    }
    Vector3 Icon(const LockerLogic* locker) const {
        return locker->transform()->position() + Vector3(0, LockerLogic::kIconHeight, 0);
    }
    UILockerDirector* screen = nullptr;
};

TEST_F(LockerTest, TheIconOpensTheScreenForItsOwnLocker) {
    LockerLogic* left = Locker({-2, 0, 3});
    LockerLogic* right = Locker({2, 0, 3});
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The right locker's data is emptied before its screen is opened.
    right->GetComponent<InstallSaveDataControl>()->m_specialData->set_data("");

    Face(Icon(right));
    Step(3);
    EXPECT_TRUE(right->istrigger);
    EXPECT_GE(Drawn("openLockerIcon"), 1);
    Tap(ScreenOf(Icon(right)));
    EXPECT_TRUE(screen->isOpen);
    ASSERT_TRUE(screen->InstallSaveData);
    // With two lockers standing 4 apart, comparing the record's address shows that the tapped one
    // was opened and not just any locker.
    EXPECT_EQ(screen->InstallSaveData.get(), right->GetComponent<InstallSaveDataControl>());
    EXPECT_EQ(hud->curUIModle, UIModle::locker);
    // Off the main screen the icon goes at the next physics step.
    Step(3);
    EXPECT_FALSE(right->istrigger);
    screen->Exit();
    Step();
    EXPECT_EQ(hud->curUIModle, UIModle::main);

    Face(Icon(left));
    Step(3);
    Tap(ScreenOf(Icon(left)));
    // The screen still held the right locker's record from the first opening, so this second
    // opening must replace it.
    EXPECT_EQ(screen->InstallSaveData.get(), left->GetComponent<InstallSaveDataControl>());
}

TEST_F(LockerTest, TurningAwayOrWalkingOffHidesTheIcon) {
    LockerLogic* locker = Locker({0, 0, 3});
    Face(Icon(locker));
    Step(3);
    ASSERT_TRUE(locker->istrigger);
    Face({0, 1.6f, -10});
    Step(3);
    EXPECT_FALSE(locker->istrigger);
    Face(Icon(locker));
    Step(3);
    ASSERT_TRUE(locker->istrigger);
    // The view was turned back to the icon and is not turned again, so distance alone has to hide
    // it here: the player is now about 23 away instead of 3.
    player->transform()->SetPosition({0, 1.0f, -20});
    Step(3);
    EXPECT_FALSE(locker->istrigger);
    EXPECT_EQ(Drawn("openLockerIcon"), 0);
}

}  // namespace
