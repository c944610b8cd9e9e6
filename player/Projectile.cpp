/*
 * Flies a launched object: one push at the start, or a velocity set each frame when initialForce
 * is zero. A seeker also turns toward the tagged object nearest its heading, picked from a list
 * refreshed on a timer. A collision passes direct damage to the Health of what was hit, and
 * reaching the lifetime sets off a shell once.
 */
#include "player/Projectile.h"

#include "creatures/Health.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "world/SignalshellLogic.h"

void Projectile::Start() {
    UpdateEnemyList();
    // The force is local +z turned into world space, so the rotation at launch sets the direction.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(transform()->TransformDirection({0.0f, 0.0f, initialForce}));
}

void Projectile::UpdateEnemyList() {
    enemyList.clear();
    for (auto* go : engine::GameObject::FindGameObjectsWithTag(seekTag)) enemyList.emplace_back(go);
    targetListUpdateTimer = 0.0f;
}

void Projectile::Update() {
    lifeTimer += engine::Time::deltaTime;
    if (lifeTimer >= lifetime && !mEnded) {
        if (auto* shell = GetComponent<SignalshellLogic>()) {
            // lifeTimer stays past the limit, so without this flag BeAttack would run again each
            // frame.
            mEnded = true;
            shell->BeAttack();
        }
    }
    if (initialForce == 0.0f)
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(transform()->forward() * speed);
    if (projectileType == ProjectileType::Seeker) Seek();
}

void Projectile::Seek() {
    targetListUpdateTimer += engine::Time::deltaTime;
    // The refresh also zeroes the timer; objects that appear between two refreshes are not sought
    // until the next one.
    if (targetListUpdateTimer >= targetListUpdateRate) UpdateEnemyList();
    if (enemyList.empty()) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 forward = transform()->forward();
    // With no live target it keeps flying at a point far ahead of itself.
    engine::Vector3 target = own + forward * 1000.0f;
    float best = -1.0f;
    for (const auto& entry : enemyList) {
        if (!entry) continue;
        const engine::Vector3 at = entry->transform()->position();
        // Cosine of the angle off the heading, so distance plays no part: a far target at 0.9
        // beats a near one at 0.5.
        const float d = engine::Math::Dot(engine::Math::Normalize(at - own), forward);
        if (d > best) {
            target = at;
            best = d;
        }
    }
    const auto look = engine::Math::LookRotation(target - own);
    // Turns by a share of the remaining angle: a 0.02 s frame at seekRate 1 covers 2 percent of
    // it.
    transform()->SetRotation(
        engine::Math::Slerp(transform()->rotation(), look, engine::Time::deltaTime * seekRate));
}

void Projectile::OnCollisionEnter(const engine::Collision& col) {
    Hit(col);
}

void Projectile::Hit(const engine::Collision& col) {
    if (damageType != DamageType::Direct || !col.gameObject) return;
    // The sign makes damage a loss: 100 goes in as -100. Objects without Health are left alone.
    if (auto* health = col.gameObject->GetComponent<Health>()) health->ChangeHealth(-damage, 1);
}
