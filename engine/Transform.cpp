/*
 * Stores local position, rotation and scale, and works out world values on demand by walking up
 * the parents. World setters convert into the parent's space and store the local result, so a
 * moved parent has nothing to push down to its children. Changes of placement end in Touch, which
 * renews the stamp and, while tracking is on, lists the transform. Reparenting also moves
 * ownership of the game object between parents and the engine's roots.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// One counter serves all transforms. With a parent at 5 and its child at 7, touching the parent
// gives it at least 8, so the child's world stamp rises too.
uint64_t gLastStamp = 0;
bool gTrackMoves = false;
std::vector<Ref<Transform>> gMoved;
}  // namespace

// Stamps only grow, so the largest along the chain changes whenever any link changes.
void Transform::Touch() {
    mStamp = ++gLastStamp;
    if (gTrackMoves && !mMoveListed) {
        mMoveListed = true;
        gMoved.emplace_back(this);
    }
}

void Transform::TrackMoves(bool on) {
    gTrackMoves = on;
    // Emptying the list also clears the flags; a flag left set would keep its transform off the
    // list when tracking resumes.
    if (!on) TakeMoved();
}

std::vector<Ref<Transform>> Transform::TakeMoved() {
    std::vector<Ref<Transform>> moved;
    // The result can hold refs to transforms destroyed since they moved, so the taker must test
    // each one.
    moved.swap(gMoved);
    for (auto& t : moved)
        if (t) t->mMoveListed = false;
    return moved;
}

uint64_t Transform::worldStamp() const {
    uint64_t stamp = mStamp;
    for (Transform* p = parent(); p; p = p->parent()) stamp = std::max(stamp, p->mStamp);
    return stamp;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->mParent;
    return p ? p->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Math::TRS(mLocalPosition, mLocalRotation, mLocalScale);
    Transform* p = parent();
    // The parent's matrix stands on the left, so a point passes through the local matrix first and
    // the root's last.
    return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // Needs a non-zero scale on each axis up the chain, since a singular matrix has no inverse.
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    // The local position is measured in the parent's space, so this transform's own rotation and
    // scale play no part.
    Transform* p = parent();
    return p ? p->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(const Vector3& pos) {
    Transform* p = parent();
    mLocalPosition = p ? p->InverseTransformPoint(pos) : pos;
    Touch();
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    // Normalizing keeps rounding errors from building up along a deep chain.
    return p ? glm::normalize(p->rotation() * mLocalRotation) : mLocalRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* p = parent();
    // Takes the parent's turn out: with the parent at 90 degrees about up, a wanted 120 about up
    // is stored as 30.
    mLocalRotation = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
    Touch();
}

Vector3 Transform::eulerAngles() const {
    return Math::EulerAngles(rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Math::Euler(degrees));
}
Vector3 Transform::localEulerAngles() const {
    return Math::EulerAngles(mLocalRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Math::Euler(degrees));
}

Vector3 Transform::lossyScale() const {
    if (!parent()) return mLocalScale;
    // The world matrix along this transform's own axes: a parent's non-uniform scale acts along the
    // parent's axes, which a rotated child does not share.
    glm::mat3 m = glm::mat3_cast(glm::inverse(rotation())) * glm::mat3(localToWorldMatrix());
    // The diagonal is the size along each own axis; any skew is dropped. A child of scale 1 turned
    // 90 degrees about up, under an unrotated parent scaled (2, 1, 1), gives (1, 1, 2).
    return {m[0][0], m[1][1], m[2][2]};
}

Vector3 Transform::forward() const {
    return rotation() * Math::Forward;
}
Vector3 Transform::right() const {
    return rotation() * Math::Right;
}
Vector3 Transform::up() const {
    return rotation() * Math::Up;
}
void Transform::SetForward(const Vector3& direction) {
    SetRotation(Math::LookRotation(direction));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    // Only rotation applies, so the length of the vector is kept whatever the scale.
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const Vector3& offset, bool worldSpace) {
    SetPosition(position() + (worldSpace ? offset : TransformDirection(offset)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    // Multiplied on the left, the turn is about the world axes; on the right, about the
    // transform's own axes.
    Quaternion r = Math::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(mLocalRotation * r);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Math::AngleAxis(degrees, axis);
    // Turns the arm from the point to the transform: around (1, 0, 0), a position of (3, 0, 0)
    // turned 180 degrees about up lands on (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // A target at our own position gives no direction, so the rotation is left as it is.
    if (glm::length(d) > 1e-6f) SetRotation(Math::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->mParent) return;
    for (GameObject* a = target; a; a = a->mParent)
        if (a == self) return;  // would make a cycle

    // World values are computed through the current parent, so they must be taken before the links
    // change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    glm::mat3 worldRS(localToWorldMatrix());

    auto& engine = Engine::Instance();
    std::unique_ptr<GameObject> owned;
    if (GameObject* old = self->mParent) {
        auto it = std::find_if(old->mChildren.begin(), old->mChildren.end(),
                               [&](auto& c) { return c.get() == self; });
        // The parent's list owns the object; erasing the slot without moving the pointer out would
        // destroy it.
        owned = std::move(*it);
        old->mChildren.erase(it);
    } else {
        owned = engine.ReleaseRoot(self);
    }
    self->mParent = target;
    if (target)
        target->mChildren.push_back(std::move(owned));
    else
        engine.AdoptRoot(std::move(owned));

    if (worldPositionStays) {
        // The setters convert through parent(), so they must run after mParent is changed.
        // Rotation comes before scale because the scale below uses the new local rotation.
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::mat3 parentRS = newParent ? glm::mat3(newParent->localToWorldMatrix()) : glm::mat3(1.0f);
        if (std::fabs(glm::determinant(parentRS)) > 1e-12f) {
            // The scale that, after the new parent and our local rotation, gives back our world size.
            glm::mat3 m = glm::mat3_cast(glm::inverse(mLocalRotation)) * glm::inverse(parentRS) * worldRS;
            // A world size of 6 under an unrotated parent of scale 2 becomes 3.
            mLocalScale = {m[0][0], m[1][1], m[2][2]};
        } else {
            // newParent is not null here: without one the matrix is the identity, whose
            // determinant is 1.
            Vector3 ps = newParent->lossyScale();
            // A flat axis cannot be divided out: a world scale of 6 over 2 gives 3, but over 0 it
            // stays 6.
            auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
            mLocalScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                           safeDiv(worldScale.z, ps.z)};
        }
    }
    // Also needed when the local values are kept, because the new parent alone changes the world
    // placement.
    Touch();
    bool wasActive = self->mActiveInHierarchy;
    self->UpdateActiveInHierarchy();
    if (wasActive != self->mActiveInHierarchy) engine.RefreshActivation(self);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->mChildren.size());
}

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject()->mChildren;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[index]->transform();
}

// Each step looks at direct children only and takes the first live match. For "arm/hand", if the
// first "arm" has no "hand", a second "arm" is not tried.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (auto& child : current->gameObject()->mChildren)
            if (child->name == part && !child->IsDestroyed()) {
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

// Working from the last child leaves the indices of the others unchanged.
void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(childCount() - 1)->SetParent(nullptr, true);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    if (!self->mParent) {
        auto& roots = Engine::Instance().roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == self) return static_cast<int>(i);
        return 0;
    }
    auto& siblings = self->mParent->mChildren;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    if (!self->mParent) return;  // root order is creation order
    auto& siblings = self->mParent->mChildren;
    int from = GetSiblingIndex();
    // The index is the place after removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    // Far beyond a real child count; the clamp brings it down to the last place.
    SetSiblingIndex(1 << 30);
}

}  // namespace engine
