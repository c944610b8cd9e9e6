#pragma once
#include "creatures/EnemyType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/animation/Animation.h"

// A self-contained enemy for models animated by named clips: looks at a near player, chases and
// attacks within short range, and otherwise idles, turns and runs at random.
class AI : public engine::Behaviour {
public:
    static constexpr int EMEMY_NORMAL = 0;
    static constexpr int EMEMY_ROTATION = 1;
    static constexpr int EMEMY_RUN = 2;
    static constexpr int EMEMY_CHASE = 3;
    static constexpr int EMEMY_ATTACK = 4;
    static constexpr float kSightDistance = 10.0f;
    static constexpr float kAttackDistance = 3.0f;
    static constexpr float kThinkSeconds = 3.0f;
    static constexpr float kStep = 0.1f;

    EnemyType enemyType = EnemyType::Enemy1;
    engine::Ref<engine::GameObject> player;
    int state = EMEMY_NORMAL;
    int rotation_state = 0;
    float aiThankLastTime = 0.0f;
    bool isis = true;
    engine::Ref<engine::Animation> z;

    void Start() override;
    void Update() override;

    void setEmemyState(int newState);

private:
    void updateEnemyType0();
    void updateEnemyType1();
    void UpdateEmenyState();
    float PlayerDistance() const;
    void LookAtPlayer();
    void Play(const char* clip);
    engine::Ref<engine::Animation> mAnimation;
};
