#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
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

    // The frame passes a component type takes part in: only those whose method it overrides.
    enum PassFlags : uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kOnGUI = 8,
        kAllPasses = 15,
        kStart = 16,  // not a pass: whether Start must wait for the start pass
    };
    template <typename T>
    static constexpr uint8_t PassesOf() {
        // Not overridden, &T::Update still names Component's own.
        using Plain = void (Component::*)();
        uint8_t passes = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) passes |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) passes |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) passes |= kLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), Plain>) passes |= kOnGUI;
        if constexpr (!std::is_same_v<decltype(&T::Start), Plain>) passes |= kStart;
        return passes;
    }

    // The contact calls a component type overrides: physics calls only those, since the others do
    // nothing. A component gone from its object hears none.
    enum ContactFlags : uint8_t {
        kTriggerEnter = 1,
        kTriggerStay = 2,
        kTriggerExit = 4,
        kCollisionEnter = 8,
        kCollisionStay = 16,
        kCollisionExit = 32,
        kControllerColliderHit = 64,
        kAllContacts = 127,
    };
    template <typename T>
    static constexpr uint8_t ContactsOf() {
        using OnTrigger = void (Component::*)(Collider*);
        using OnCollision = void (Component::*)(const Collision&);
        using OnHit = void (Component::*)(const ControllerColliderHit&);
        uint8_t contacts = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>) contacts |= kTriggerEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>) contacts |= kTriggerStay;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>) contacts |= kTriggerExit;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>)
            contacts |= kCollisionEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), OnCollision>) contacts |= kCollisionStay;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>) contacts |= kCollisionExit;
        if constexpr (!std::is_same_v<decltype(&T::OnControllerColliderHit), OnHit>)
            contacts |= kControllerColliderHit;
        return contacts;
    }
    bool Hears(uint8_t contact) const { return (mContacts & contact) != 0 && !mDestroyed; }

protected:
    Component() = default;
    bool mEnabled = true;       // only behaviours can switch it
    bool mIsBehaviour = false;  // saves a dynamic_cast on every teardown

private:
    friend class GameObject;
    friend class Engine;

    GameObject* mGameObject = nullptr;
    uint64_t mSeq = 0;  // creation order
    uint8_t mPasses = kAllPasses | kStart;
    uint8_t mContacts = kAllContacts;
    size_t mPassIndex[4] = {};  // slot in each of the engine's pass lists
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
