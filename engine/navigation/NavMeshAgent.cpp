#include "engine/navigation/NavMeshAgent.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

namespace {

// Detour's crowd slows down ever more as it nears a goal and never quite reaches it.
constexpr float kArriveEpsilon = 0.1f;
// A new destination this close to the path's end moves the end instead of planning anew.
constexpr float kAdjustDistance = 1.0f;
// How far a destination may lie from the mesh and still be walked to.
constexpr float kTargetExtents[3] = {2.0f, 4.0f, 2.0f};
// Someone else moved the transform when it stands this far from where the agent put it.
constexpr float kMovedElsewhere = 1e-3f;

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

float Across(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float SeparationFor(int priority) {
    return 0.5f + 2.5f * std::clamp(priority, 0, 99) / 99.0f;
}

// Where an agent may stand: close across, and at the height of the mesh, not above or below it.
bool FindStandingPoint(const Vector3& at, Vector3& out) {
    const auto& s = NavMesh::settings();
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(at, hit, s.agentRadius * 2.0f, s.agentHeight * 0.5f)) return false;
    out = hit.position;
    return true;
}

}  // namespace

void NavMeshAgent::OnEnable() {
    NavMesh::Register(this);
}

void NavMeshAgent::OnDisable() {
    NavMesh::Unregister(this);
}

void NavMeshAgent::Place() {
    if (mCrowdIndex >= 0 || !NavMesh::crowd()) return;
    Vector3 at;
    if (!FindStandingPoint(transform()->position(), at)) return;
    const auto& s = NavMesh::settings();
    dtCrowdAgentParams p{};
    p.radius = s.agentRadius;
    p.height = s.agentHeight;
    p.collisionQueryRange = s.agentRadius * 12.0f;
    p.pathOptimizationRange = s.agentRadius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const int index = NavMesh::crowd()->addAgent(&at.x, &p);
    if (index < 0) {
        Log::Warning("NavMeshAgent: the crowd is full; {} stays off the mesh", name());
        return;
    }
    mCrowdIndex = index;
    mHasTarget = mArrived = false;
    ApplyParams(true);
    transform()->SetPosition(at);
    mWritten = transform()->position();
}

void NavMeshAgent::Unplace() {
    if (mCrowdIndex >= 0 && NavMesh::crowd()) NavMesh::crowd()->removeAgent(mCrowdIndex);
    mCrowdIndex = -1;
    mHasTarget = mArrived = false;
}

void NavMeshAgent::ApplyParams(bool force) {
    if (mCrowdIndex < 0) return;
    const float maxSpeed = mStopped || mArrived ? 0.0f : std::max(speed, 0.0f);
    const float accel = std::max(acceleration, 0.0f);
    if (!force && maxSpeed == mAppliedSpeed && accel == mAppliedAcceleration &&
        avoidancePriority == mAppliedPriority)
        return;
    dtCrowd* crowd = NavMesh::crowd();
    dtCrowdAgentParams p = crowd->getAgent(mCrowdIndex)->params;
    p.maxSpeed = maxSpeed;
    p.maxAcceleration = accel;
    p.separationWeight = SeparationFor(avoidancePriority);
    crowd->updateAgentParameters(mCrowdIndex, &p);
    mAppliedSpeed = maxSpeed;
    mAppliedAcceleration = accel;
    mAppliedPriority = avoidancePriority;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (mCrowdIndex < 0) return false;
    dtPolyRef ref = 0;
    float snapped[3];
    if (dtStatusFailed(
            NavMesh::query()->findNearestPoly(&target.x, kTargetExtents, NavMesh::filter(), &ref, snapped)) ||
        !ref)
        return false;
    mDestination = target;
    dtCrowd* crowd = NavMesh::crowd();
    dtCrowdAgent* ag = crowd->getEditableAgent(mCrowdIndex);
    // A path that cannot reach its target ends as near as it gets; the crowd plans it again by
    // itself from time to time, so a target that moved little is only noted.
    if (mHasTarget && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->partial &&
        Across(V(snapped), V(ag->targetPos)) <= kAdjustDistance) {
        dtVcopy(ag->targetPos, snapped);
        ag->targetRef = ref;
        return true;
    }
    if (mHasTarget && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        Across(V(snapped), V(ag->corridor.getTarget())) <= kAdjustDistance &&
        ag->corridor.moveTargetPosition(snapped, NavMesh::query(), NavMesh::filter()) &&
        Across(V(snapped), V(ag->corridor.getTarget())) < 0.01f) {
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
        mArrived = Arrived();
        return true;
    }
    // A path still being planned to nearly the same place is left to finish; restarting it every
    // frame would never let a long one complete.
    if (mHasTarget && Pending(ag->targetState) && Across(V(snapped), V(ag->targetPos)) <= kAdjustDistance)
        return true;
    // A request not yet taken up is only replaced.
    const bool replacing = mHasTarget && ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING;
    crowd->requestMoveTarget(mCrowdIndex, ref, snapped);
    if (!replacing) NavMesh::CountPlan();
    mHasTarget = true;
    mArrived = false;
    return true;
}

float NavMeshAgent::PathDistance() const {
    const dtCrowdAgent* ag = NavMesh::crowd()->getAgent(mCrowdIndex);
    const Vector3 end = V(ag->corridor.getTarget());
    Vector3 from = V(ag->npos);
    float d = 0.0f;
    for (int i = 0; i < ag->ncorners; ++i) {
        // The end corner stands where the target was when corners were found; the target may
        // have been moved since.
        const bool last = ag->cornerFlags[i] & DT_STRAIGHTPATH_END;
        const Vector3 c = last ? end : V(&ag->cornerVerts[i * 3]);
        d += glm::distance(from, c);
        from = c;
        if (last) return d;
    }
    return d + glm::distance(from, end);
}

bool NavMeshAgent::Arrived() const {
    return PathDistance() <= std::max(stoppingDistance, kArriveEpsilon);
}

float NavMeshAgent::remainingDistance() const {
    if (mCrowdIndex < 0 || !mHasTarget || mArrived) return 0.0f;
    const dtCrowdAgent* ag = NavMesh::crowd()->getAgent(mCrowdIndex);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::distance(V(ag->npos), V(ag->targetPos));
    return PathDistance();
}

bool NavMeshAgent::hasPath() const {
    return mCrowdIndex >= 0 && mHasTarget && !mArrived &&
           NavMesh::crowd()->getAgent(mCrowdIndex)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    return mCrowdIndex >= 0 && mHasTarget && Pending(NavMesh::crowd()->getAgent(mCrowdIndex)->targetState);
}

void NavMeshAgent::ResetPath() {
    if (mCrowdIndex >= 0) NavMesh::crowd()->resetMoveTarget(mCrowdIndex);
    mHasTarget = mArrived = false;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled() || !NavMesh::crowd()) return false;
    Vector3 at;
    if (!FindStandingPoint(position, at)) return false;
    Unplace();
    transform()->SetPosition(at);
    Place();
    return mCrowdIndex >= 0;
}

Vector3 NavMeshAgent::velocity() const {
    if (mCrowdIndex < 0) return Vector3(0.0f);
    return V(NavMesh::crowd()->getAgent(mCrowdIndex)->vel);
}

void NavMeshAgent::BeforeStep() {
    if (mCrowdIndex < 0) return;
    // Moved by someone else: the agent stands again there, keeping its way, or leaves the mesh.
    if (glm::distance(transform()->position(), mWritten) > kMovedElsewhere) {
        const bool going = mHasTarget;
        const Vector3 goal = mDestination;
        if (!Warp(transform()->position())) {
            Unplace();
            return;
        }
        if (going) SetDestination(goal);
    }
    ApplyParams(false);
}

void NavMeshAgent::AfterStep() {
    if (mCrowdIndex < 0) return;
    dtCrowdAgent* ag = NavMesh::crowd()->getEditableAgent(mCrowdIndex);
    const Vector3 p = V(ag->npos);
    if (glm::distance(p, mWritten) > 0.0f) {
        transform()->SetPosition(p);
        mWritten = transform()->position();
    }
    if (!mHasTarget || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const bool was = mArrived;
    mArrived = Arrived();
    if (mArrived && !was) {
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }
    ApplyParams(false);
}

}  // namespace engine
