#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

// A part of a game object. Lifecycle calls are virtual and empty by default; the engine makes them
// in creation order within each phase.
class Component : public Object {
public:
    GameObject* gameObject() const { return mGameObject; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Calls a registered method by name on every behaviour of this object.
    void SendMessage(const std::string& method) const;
    void SendMessage(const std::string& method, float value) const;
    void BroadcastMessage(const std::string& method) const;
    void BroadcastMessage(const std::string& method, float value) const;

    // Enabled itself and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

protected:
    Component() = default;
    bool mEnabled = true;  // only behaviours can switch it

private:
    friend class GameObject;
    friend class Engine;

    GameObject* mGameObject = nullptr;
    uint64_t mSeq = 0;          // creation order
    size_t mRegistryIndex = 0;  // slot in the engine's update list
    bool mRegistered = false;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool mDestroyed = false;
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return mGameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return mGameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return mGameObject->GetComponentInParent<T>();
}

}  // namespace engine
