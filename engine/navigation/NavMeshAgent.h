#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// Walks its object over the navigation mesh as a member of the crowd. The agent moves the
// transform's position along the mesh surface; turning the creature is the game's own business.
// Switching it off takes it out of the crowd; switching it on puts it in where the transform now
// stands, if that is on the mesh.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // kept for the game; the agent never turns its object
    float stoppingDistance = 0.0f;
    // 0 to 99, lower is more important. The crowd has no priorities, so it becomes the separation
    // weight: the higher the number, the harder the agent steps aside for its neighbours.
    int avoidancePriority = 50;

    // Sends the agent off; false when it is not on the mesh or the point is nowhere near it. A
    // destination close to the current one moves the path's end instead of planning anew.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return mDestination; }
    // Along the path; exactly 0 once arrived (within the stopping distance, or a hair's breadth
    // when that is 0). While a path is being planned it is the straight distance.
    float remainingDistance() const;
    // A planned path still to walk: false while planning and once arrived.
    bool hasPath() const;
    bool pathPending() const;
    // Placed on the mesh: the transform stood on it, height included, when the agent came on.
    bool isOnNavMesh() const { return mCrowdIndex >= 0; }
    bool isStopped() const { return mStopped; }
    void SetIsStopped(bool stopped) { mStopped = stopped; }
    void Stop() { mStopped = true; }
    void Resume() { mStopped = false; }
    void ResetPath();
    // Puts the agent at a mesh point at once, dropping its path; false when the point is off the mesh.
    bool Warp(const Vector3& position);
    Vector3 velocity() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- the crowd's side
    // Joins the crowd at the transform when the mesh allows; leaves it.
    void Place();
    void Unplace();
    // Around each crowd step.
    void BeforeStep();
    void AfterStep();

private:
    float PathDistance() const;
    void ApplyParams(bool force);
    bool Arrived() const;

    int mCrowdIndex = -1;
    Vector3 mDestination{0.0f};
    bool mHasTarget = false;
    bool mArrived = false;
    bool mStopped = false;
    Vector3 mWritten{0.0f};  // where the agent last put the transform
    // What the crowd was last told, so it is told only of changes.
    float mAppliedSpeed = -1.0f;
    float mAppliedAcceleration = -1.0f;
    int mAppliedPriority = -1;
};

}  // namespace engine
