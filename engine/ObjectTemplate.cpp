/*
 * Turns a stored builder into objects: Build creates a root and runs the builder on it, and
 * Inspect and Instantiate put that call between BeginBuild and EndBuild, which must stay paired.
 * Inspect remembers its copy in a Ref and hands it out again, while Instantiate makes a new root
 * on each call.
 */
#include "engine/ObjectTemplate.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, Builder builder)
    : mName(std::move(name)), mBuilder(std::move(builder)) {}

void ObjectTemplate::Register(const std::string& path, Builder builder) {
    auto slash = path.find_last_of('/');
    // "Prefabs/Food/Apple" gives "Apple"; a path without a slash is its own name.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Resources::Register(path, std::make_shared<ObjectTemplate>(name, std::move(builder)));
}

GameObject* ObjectTemplate::Build(const std::string& objectName) const {
    GameObject* root = GameObject::Create(mName);
    if (mBuilder) mBuilder(*root);
    // Set after the builder has run, so a name the builder gave the root does not last.
    root->name = objectName;
    return root;
}

GameObject* ObjectTemplate::Inspect() const {
    // The Ref can still reach a copy already marked as destroyed, hence the second test.
    if (GameObject* kept = mInspected.get(); kept && !kept->IsDestroyed()) return kept;
    auto& engine = Engine::Instance();
    engine.BeginBuild();
    GameObject* root = Build(mName);
    // Inactive before the build ends, so nothing in it ever comes alive.
    root->SetActive(false);
    Object::DontDestroyOnLoad(root);
    engine.EndBuild();
    mInspected = Ref<GameObject>(root);
    return root;
}

GameObject* ObjectTemplate::Instantiate(const Vector3& position, const Quaternion& rotation,
                                        Transform* parent) const {
    auto& engine = Engine::Instance();
    engine.BeginBuild();
    GameObject* root = Build(mName + "(Clone)");
    // The parent comes first, so that the position and rotation set below have the last word.
    if (parent) root->transform()->SetParent(parent, false);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    engine.EndBuild();
    return root;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    auto& engine = Engine::Instance();
    engine.BeginBuild();
    GameObject* root = Build(mName + "(Clone)");
    // With false, the local placement set by the builder stays and now counts from the parent.
    if (parent) root->transform()->SetParent(parent, false);
    engine.EndBuild();
    return root;
}

GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return original.Instantiate(position, rotation, parent);
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    return original.Instantiate(parent);
}

}  // namespace engine
