#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the hierarchy. The children
// themselves are owned by the game object; Transform is the view on that hierarchy.
class Transform : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;  // degrees, each in 0..360
    void SetEulerAngles(const Vector3& degrees);

    const Vector3& localPosition() const { return mLocalPosition; }
    void SetLocalPosition(const Vector3& p) {
        mLocalPosition = p;
        Touch();
    }
    const Quaternion& localRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quaternion& q) {
        mLocalRotation = glm::normalize(q);
        Touch();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& localScale() const { return mLocalScale; }
    void SetLocalScale(const Vector3& s) {
        mLocalScale = s;
        Touch();
    }
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& offset, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Math::Up);

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Path of child names below this transform, "a/b"; inactive children are found too.
    Transform* Find(const std::string& path) const;
    void DetachChildren();
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Changes whenever this transform's world placement may have changed (its own or an
    // ancestor's change, or a new parent), so a cache of world values can tell it is stale.
    uint64_t worldStamp() const;

    // While tracked, every transform whose world placement changes is listed once until taken, so
    // a service can follow what moved (with its children) instead of looking at everything.
    static void TrackMoves(bool on);
    static std::vector<Ref<Transform>> TakeMoved();

private:
    void Touch();

    bool mMoveListed = false;
    uint64_t mStamp = 0;
    Vector3 mLocalPosition{0.0f};
    Quaternion mLocalRotation{1, 0, 0, 0};
    Vector3 mLocalScale{1.0f};
};

}  // namespace engine
