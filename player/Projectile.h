/*
 * Holds the tuning and running state of a launched object. Start fills the target list and gives
 * the push, Update runs the timers and steering, and OnCollisionEnter hands each contact to Hit.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "player/DamageType.h"
#include "player/ProjectileType.h"

// What a thrown item launches. A hit does not end it: thrown stones and shells stay where they land.
class Projectile : public engine::Behaviour {
public:
    ProjectileType projectileType = ProjectileType::Standard;
    DamageType damageType = DamageType::Direct;
    int damage = 100;
    float speed = 10.0f;
    // Zero switches from the single push in Start to a velocity of speed along the forward axis,
    // set again each frame.
    float initialForce = 1000.0f;
    float lifetime = 30.0f;
    float seekRate = 1.0f;
    std::string seekTag = "Enemy";
    std::shared_ptr<const engine::ObjectTemplate> explosion;
    // Seconds between searches for seekTag; a longer gap saves searches but notices new targets
    // later.
    float targetListUpdateRate = 1.0f;
    std::shared_ptr<const engine::ObjectTemplate> clusterBomb;
    int clusterBombNum = 6;
    float lifeTimer = 0.0f;
    float targetListUpdateTimer = 0.0f;
    // Entries can go empty between refreshes, so test each one before use.
    std::vector<engine::Ref<engine::GameObject>> enemyList;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& col) override;

    void Hit(const engine::Collision& col);
    void UpdateEnemyList();

private:
    void Seek();
    bool mEnded = false;
};
