/*
 * Builds the scene tree: each object holds its components and its children through unique_ptr, so
 * destroying one frees everything below it, while the links to the parent and the transform are
 * plain pointers. The template lookups walk that tree with dynamic_cast, down through the children
 * or up through the parents, and pass over components that IsComponentDestroyed reports. Downward
 * searches stop at inactive objects unless asked to include them; the upward search ignores
 * activation.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Component;
class Transform;

// A scene object: name, tag, layer, activation, components in the order added, children in
// sibling order. Objects are owned by the engine's scene (roots) or by their parent.
class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // A new active root object of the current scene.
    static GameObject* Create(const std::string& name = "GameObject");
    // Defined out of line because destroying a unique_ptr<Component> needs the full Component
    // type, which is only forward declared here.
    ~GameObject() override;

    Transform* transform() const { return mTransform; }
    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    bool IsDestroyed() const { return mDestroyed; }

    template <typename T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        // Taken before the move below, which leaves c empty.
        T* raw = c.get();
        // The concrete type T is known only here, since Attach sees a plain Component. The values
        // are set first so that they are already in place when Attach runs.
        SetPasses(raw, T::template PassesOf<T>(), T::template ContactsOf<T>());
        Attach(std::move(c));
        return raw;
    }

    // A linear scan in the order added, so the earliest match wins. T may also be a base class of
    // the stored component, because the match is a dynamic_cast.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first, children in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, so its children are not visited
        // either.
        if (!includeInactive && !mActiveInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : mChildren)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        // The walk starts at this object, so its own component wins over one on a parent.
        for (const GameObject* go = this; go; go = go->mParent)
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    // The live list, unfiltered: unlike GetComponents it does not check for destroyed components.
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    void SendMessage(const std::string& method) const;
    void SendMessage(const std::string& method, float value) const;
    void BroadcastMessage(const std::string& method) const;
    void BroadcastMessage(const std::string& method, float value) const;

    // An active object by name, or by path "a/b" or "/root/child".
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Transform;
    friend class Engine;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    static bool IsComponentDestroyed(const Component* c);
    static void SetPasses(Component* c, uint8_t passes, uint8_t contacts);
    void SendMessageImpl(const std::string& method, const float* value) const;
    void BroadcastImpl(const std::string& method, const float* value) const;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !mActiveInHierarchy) return;
        // Appending to the one shared vector before descending gives parent-first order: a root
        // with children B and C yields the root's matches, then those of B's whole subtree, then
        // C's.
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : mChildren) child->CollectInChildren<T>(out, includeInactive);
    }
    void UpdateActiveInHierarchy();

    Transform* mTransform = nullptr;
    GameObject* mParent = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    // Declared after mComponents and so destroyed before it, unless the destructor has already
    // emptied them.
    std::vector<std::unique_ptr<GameObject>> mChildren;
    bool mActiveSelf = true;
    // Downward searches trust this stored flag without climbing the parents, so it must be current
    // before they run.
    bool mActiveInHierarchy = true;
    bool mDontDestroyOnLoad = false;
    bool mDestroyed = false;
    uint64_t mSeq = 0;
};

}  // namespace engine
