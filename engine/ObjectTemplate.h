#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Transform;

// A stored object template: a builder that fills a fresh root object with its components, fields
// and children. Registered by path in Resources and instantiated from there.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder builder);

    // Registers a template under `path`, named after the path's last part.
    static void Register(const std::string& path, Builder builder);

    const std::string& name() const { return mName; }

    // One inactive built copy kept for reading the template's fields without instantiating it;
    // its components never come alive. Rebuilt if the engine has since destroyed it.
    GameObject* Inspect() const;
    template <typename T>
    T* Get() const;

    // Builds a new object named name + "(Clone)"; the object comes alive once the builder has set
    // every field (at once, or at the end of the scene build in progress).
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const;
    // Under `parent`, keeping the template's own local placement.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    GameObject* Build(const std::string& objectName) const;

    std::string mName;
    Builder mBuilder;
    mutable Ref<GameObject> mInspected;
};

GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);

template <typename T>
T* ObjectTemplate::Get() const {
    GameObject* go = Inspect();
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace engine
