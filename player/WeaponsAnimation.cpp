/*
 * Plays one of four clips on this object's Animation, each through ClipPlayer::PlayStretched with
 * the duration its caller passed in.
 */
#include "player/WeaponsAnimation.h"

#include "engine/animation/Animation.h"
#include "player/ClipPlayer.h"

WeaponsAnimation::WeaponsAnimation() {
    // The text keys are separate from the C++ method names, so renaming a method leaves its key as
    // it was, and the two must be kept in step by hand.
    Method("Shoot", &WeaponsAnimation::Shoot);
    Method("Combat", &WeaponsAnimation::Combat);
    Method("Fell", &WeaponsAnimation::Fell);
    Method("Reload", &WeaponsAnimation::Reload);
}

void WeaponsAnimation::Shoot(float shootTime) {
    ClipPlayer::PlayStretched(GetComponent<engine::Animation>(), shoot, shootTime, true);
}

void WeaponsAnimation::Combat(float CombatTime) {
    ClipPlayer::PlayStretched(GetComponent<engine::Animation>(), combat, CombatTime, true);
}

void WeaponsAnimation::Fell(float FellTime) {
    ClipPlayer::PlayStretched(GetComponent<engine::Animation>(), fell, FellTime, true);
}

void WeaponsAnimation::Reload(float ReloadTime) {
    ClipPlayer::PlayStretched(GetComponent<engine::Animation>(), reload, ReloadTime, true);
}
