/*
 * Draws zombies after the flying shell through ZombieLure, with a pass at the start, another every
 * kPassFrames frames, and the trigger for those that come near in between. BeAttack shuts all of
 * these off through mEnded.
 */
#include "world/SignalshellLogic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "world/SceneItemControl.h"
#include "world/ZombieLure.h"

void SignalshellLogic::Start() {
    sceneItemControl = GetComponent<SceneItemControl>();
    CommunicateWithPlayer();
}

void SignalshellLogic::Update() {
    if (engine::Time::frameCount % ZombieLure::kPassFrames == 0) CommunicateWithPlayer();
}

void SignalshellLogic::OnTriggerEnter(engine::Collider* other) {
    if (!mEnded) ZombieLure::Lure(other, gameObject(), &AIAnimator::isFollowSignal);
}

void SignalshellLogic::CommunicateWithPlayer() {
    if (!mEnded) ZombieLure::LurePass(transform()->position(), gameObject(), &AIAnimator::isFollowSignal);
}

// The projectile calls this every frame once its flight is over; only the first call acts.
void SignalshellLogic::BeAttack() {
    if (mEnded) return;
    // Set ahead of the release, so that no later trigger or pass can lure the freed zombies again.
    mEnded = true;
    ZombieLure::Release(transform()->position(), &AIAnimator::isFollowSignal);
    Destroy(gameObject());
}
