#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/RaycastHit.h"

class AIAnimator;
class CharacterGlobleInfo;

// A creature's sight: a flat wedge ahead, confirmed by a line-of-sight ray. Once seen, a player
// stays seen while he stays inside the wedge, walls or not.
class VisualRange : public engine::Behaviour {
public:
    static constexpr float kRayLength = 20.0f;
    static constexpr float kDrivingSight = 12.0f;

    float distance = 5.0f;
    float realdistance = 5.0f;
    float eyeView = 30.0f;
    bool haveSomething = false;
    engine::Ref<engine::Transform> cube;
    engine::Ref<AIAnimator> aicontrol;
    engine::Ref<CharacterGlobleInfo> characterGlobleInfo;
    engine::RaycastHit hitinfo;
    engine::Ref<engine::NavMeshAgent> agent;

    void Start() override;
    void Update() override;

    static bool isINTriangle(const engine::Vector3& point, const engine::Vector3& a, const engine::Vector3& b,
                             const engine::Vector3& c);
    static float triangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y);
    void SeeFarther();
    void FollowAttack();

private:
    bool Driving() const;
    void Seen();
};
