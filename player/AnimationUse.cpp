/*
 * Plays weapon clips by way of ClipPlayer; requests come in through the names bound in the
 * constructor, and the take-in routine holds a flag that makes fire, use and reload return without
 * playing.
 */
#include "player/AnimationUse.h"

#include "engine/animation/Animation.h"
#include "player/ClipPlayer.h"

AnimationUse::AnimationUse() {
    Method("Fire", &AnimationUse::Fire);
    Method("Useing", &AnimationUse::Useing);
    Method("Reloading", &AnimationUse::Reloading);
    Method("takeIn", &AnimationUse::takeIn);
    Method("takeOut", &AnimationUse::takeOut);
}

void AnimationUse::Fire(float fireTime) {
    if (isPlayingTakeInAnimation) return;
    // The last argument is false here and true in Useing: a repeated fire request does not force
    // the clip to start over, a use request does.
    ClipPlayer::PlayStretched(GetComponent<engine::Animation>(), Shoot, fireTime, false);
}

void AnimationUse::Useing(float useTime) {
    if (isPlayingTakeInAnimation) return;
    ClipPlayer::PlayStretched(GetComponent<engine::Animation>(), Use, useTime, true);
}

void AnimationUse::Reloading(float reloadTime) {
    if (isPlayingTakeInAnimation) return;
    ClipPlayer::PlayAgain(GetComponent<engine::Animation>(), Reload, reloadTime);
}

void AnimationUse::takeIn() {
    StartCoroutine(TakeInRoutine());
}

engine::Routine AnimationUse::TakeInRoutine() {
    ClipPlayer::PlayFromStart(GetComponent<engine::Animation>(), TakeIn, TakeInOutSpeed);
    isPlayingTakeInAnimation = true;
    co_await engine::WaitForSeconds{kTakeInLock};
    isPlayingTakeInAnimation = false;
}

// Take-out does not test the flag, so it starts even during a take-in.
void AnimationUse::takeOut() {
    ClipPlayer::PlayFromStart(GetComponent<engine::Animation>(), TakeOut, TakeInOutSpeed);
}
