/*
 * Turns requests, bound by name in the constructor, into clips on the object's Animation, and
 * drops fire and reload requests while the take-in lock is set.
 */
#include "player/AnimationTest.h"

#include "engine/animation/Animation.h"
#include "player/ClipPlayer.h"

AnimationTest::AnimationTest() {
    Method("Fire", &AnimationTest::Fire);
    Method("Reloading", &AnimationTest::Reloading);
    Method("takeIn", &AnimationTest::takeIn);
    Method("takeOut", &AnimationTest::takeOut);
}

void AnimationTest::Fire(float fireTime) {
    if (isPlayingTakeInAnimation) return;
    ClipPlayer::PlayStretched(GetComponent<engine::Animation>(), Shoot, fireTime, true);
}

void AnimationTest::Reloading(float reloadTime) {
    if (isPlayingTakeInAnimation) return;
    ClipPlayer::PlayAgain(GetComponent<engine::Animation>(), Reload, reloadTime);
}

void AnimationTest::takeIn() {
    StartCoroutine(TakeInRoutine());
}

engine::Routine AnimationTest::TakeInRoutine() {
    ClipPlayer::PlayFromStart(GetComponent<engine::Animation>(), TakeIn, TakeInOutSpeed);
    // The lock is set before the first suspension and cleared when the 0.29 s wait ends, so a Fire
    // 0.1 s into a take-in is dropped and one at 0.4 s plays.
    isPlayingTakeInAnimation = true;
    co_await engine::WaitForSeconds{kTakeInLock};
    isPlayingTakeInAnimation = false;
}

void AnimationTest::takeOut() {
    ClipPlayer::PlayFromStart(GetComponent<engine::Animation>(), TakeOut, TakeInOutSpeed);
}
