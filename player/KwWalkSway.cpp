/*
 * Swings the view around its rest position while the player walks and lets it glide to zero when
 * he stands or crouches. Awake notes that rest position, and each fixed step then chooses between
 * water, rest and walking from the motor's state.
 */
#include "player/KwWalkSway.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/CharacterMotor.h"
#include "player/PlayerInfo.h"

void KwWalkSway::Awake() {
    midpoint = transform()->localPosition();
}

void KwWalkSway::Start() {
    if (auto* player = engine::GameObject::FindWithTag("Player"))
        mCharacterMotor = player->GetComponent<CharacterMotor>();
}

void KwWalkSway::FixedUpdate() {
    if (!mCharacterMotor) return;
    const float step = engine::Time::deltaTime;
    if (mCharacterMotor->inWater) {
        transform()->SetLocalPosition(engine::Math::Zero);
        return;
    }
    const bool crouched = PlayerInfo::mInstance && PlayerInfo::mInstance->useCount % 2 == 1;
    if (crouched || engine::Math::Magnitude(mCharacterMotor->movement.velocity) < 1.0f) {
        transform()->SetLocalPosition(
            engine::Math::Lerp(transform()->localPosition(), engine::Math::Zero, step * 4.0f));
        return;
    }
    float speed = walkBobbingSpeed;
    // At another time scale the phase follows the step length: a step of 0.01 halves 0.075 to
    // 0.0375.
    if (engine::Time::timeScale != 1.0f) speed *= step / 0.02f;
    // The vertical wave runs twice as fast as the sideways one, which draws the eight.
    const float wave = std::sin(2.0f * timer);
    const float side = std::sin(timer);
    timer += bobbingSpeed;
    if (timer > engine::Math::PI * 2.0f) timer -= engine::Math::PI * 2.0f;
    engine::Vector3 target = midpoint;
    if (wave != 0.0f) target = {midpoint.x + side * BobbingAmount, midpoint.y + wave * BobbingAmount, 0.0f};
    // Both are kept for the next step. The first walking step still uses the initial zeros and so
    // aims at the midpoint.
    bobbingSpeed = speed;
    BobbingAmount = bobbingAmount;
    transform()->SetLocalPosition(engine::Math::Lerp(transform()->localPosition(), target, step * smooth));
}
