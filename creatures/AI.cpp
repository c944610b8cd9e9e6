/*
 * Runs one of two behaviours for a clip-animated enemy. Enemy1 draws a new random state once
 * kThinkSeconds have passed, and on the frames between lets the player's distance override it with
 * chase or attack; the other type just turns towards a near player. State changes go through
 * setEmemyState, which also starts the matching clip on the Animation found in Start.
 */
#include "creatures/AI.h"

#include <limits>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
const char* const kClips[] = {"start_fixed_a", "run", "attack"};
}

void AI::Start() {
    state = EMEMY_NORMAL;
    mAnimation = isis ? engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>()) : z;
    if (!mAnimation) return;
    for (const char* clip : kClips)
        if (auto* s = mAnimation->GetState(clip)) s->wrapMode = engine::WrapMode::Loop;
}

float AI::PlayerDistance() const {
    // With no player the distance is infinite, so the range tests fail and a chase or attack falls
    // back to normal.
    if (!player) return std::numeric_limits<float>::infinity();
    return engine::Math::Distance(player->transform()->position(), transform()->position());
}

void AI::LookAtPlayer() {
    if (player) transform()->LookAt(player->transform()->position());
}

void AI::Play(const char* clip) {
    if (mAnimation) mAnimation->Play(clip);
}

void AI::Update() {
    if (enemyType == EnemyType::Enemy1)
        updateEnemyType1();
    else
        updateEnemyType0();
}

void AI::updateEnemyType0() {
    if (PlayerDistance() <= kSightDistance) LookAtPlayer();
}

void AI::updateEnemyType1() {
    const float now = static_cast<float>(engine::Time::time);
    // The thinking frame returns before the distance check, so a random state can interrupt a
    // chase until the next Update.
    if (now - aiThankLastTime >= kThinkSeconds) {
        aiThankLastTime = now;
        setEmemyState(engine::Random::Range(0, 3));
        return;
    }
    UpdateEmenyState();
}

void AI::UpdateEmenyState() {
    const float distance = PlayerDistance();
    if (distance <= kSightDistance)
        setEmemyState(distance <= kAttackDistance ? EMEMY_ATTACK : EMEMY_CHASE);
    else if (state == EMEMY_CHASE || state == EMEMY_ATTACK)
        setEmemyState(EMEMY_NORMAL);

    if (state == EMEMY_ROTATION) {
        // A rotation_state of 3 aims at 3 * 90 = 270 degrees; Lerp by deltaTime covers a part of
        // the remaining turn per frame.
        const auto heading = engine::Math::Euler(0.0f, rotation_state * 90.0f, 0.0f);
        transform()->SetRotation(
            engine::Math::Lerp(transform()->rotation(), heading, engine::Time::deltaTime));
    } else if (state == EMEMY_RUN || state == EMEMY_CHASE) {
        transform()->Translate(engine::Math::Forward * kStep);
    }
}

void AI::setEmemyState(int newState) {
    // Asking again for the current state does nothing, so the clip is not restarted and the
    // heading not redrawn each frame.
    if (newState == state) return;
    state = newState;
    switch (state) {
        case EMEMY_ROTATION:
            Play("run");
            rotation_state = engine::Random::Range(0, 4);
            break;
        case EMEMY_RUN:
            Play("run");
            break;
        case EMEMY_CHASE:
            Play("run");
            LookAtPlayer();
            break;
        case EMEMY_ATTACK:
            Play("attack");
            LookAtPlayer();
            break;
        default:
            Play("start_fixed_a");
            break;
    }
}
