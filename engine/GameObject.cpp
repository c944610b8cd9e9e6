/*
 * Creates scene objects, keeps their active state consistent down the tree, calls behaviour
 * methods by name and finds objects by name, path or tag. A new object is handed to the engine as
 * a root, and components other than transforms are registered with the engine when attached.
 * Messages travel down an object's own child list, while searches start from the engine's roots
 * and follow the transforms.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Children first, then components in reverse order; the engine already ran OnDestroy.
    mChildren.clear();
    while (!mComponents.empty()) mComponents.pop_back();
}

GameObject* GameObject::Create(const std::string& name) {
    auto& engine = Engine::Instance();
    std::unique_ptr<GameObject> go(new GameObject(name));
    go->mSeq = engine.NextSeq();
    go->mComponents.reserve(4);  // most objects have a few: one list, not one per growth
    // Ownership passes to the engine here and go is left empty, so the rest works through the
    // returned pointer.
    GameObject* raw = engine.AdoptRoot(std::move(go));
    raw->AddComponent<Transform>();
    raw->mTransform = raw->GetComponent<Transform>();
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer and the list entry are set before Register, so the engine receives a
    // component that already belongs to its object.
    raw->mGameObject = this;
    mComponents.push_back(std::move(c));
    if (dynamic_cast<Transform*>(raw)) return;  // transforms take no part in the frame
    Engine::Instance().Register(raw);
}

void GameObject::SetPasses(Component* c, uint8_t passes, uint8_t contacts) {
    c->mPasses = passes;
    c->mContacts = contacts;
}

bool GameObject::IsComponentDestroyed(const Component* c) {
    return c->mDestroyed;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    // The whole subtree gets its new flags before the engine is asked to act on the change.
    UpdateActiveInHierarchy();
    Engine::Instance().RefreshActivation(this);
}

void GameObject::UpdateActiveInHierarchy() {
    // The parent's flag must be current before its children read it, hence the top-down order.
    // Under an inactive parent a child with mActiveSelf set is still inactive; when the parent
    // turns on, that child follows, while one switched off itself stays off with all below it.
    mActiveInHierarchy = mActiveSelf && (!mParent || mParent->mActiveInHierarchy);
    for (auto& child : mChildren) child->UpdateActiveInHierarchy();
}

void GameObject::SendMessageImpl(const std::string& method, const float* value) const {
    // Copy first: a receiver may add or remove components.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : mComponents)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !c->mDestroyed) receivers.emplace_back(b);
    // A receiver destroyed by an earlier call reads as null through its Ref and is skipped. The
    // object's active state is not checked here, only in BroadcastImpl.
    for (auto& r : receivers)
        if (Behaviour* b = r.get())
            b->CallMethod(method, value ? std::optional<float>(*value) : std::nullopt);
}

void GameObject::BroadcastImpl(const std::string& method, const float* value) const {
    if (!mActiveInHierarchy) return;
    SendMessageImpl(method, value);
    std::vector<Ref<GameObject>> children;
    // The children are listed after this object's own receivers have run, so children those calls
    // added are included. An inactive child stops the message for its whole branch.
    for (auto& child : mChildren) children.emplace_back(child.get());
    for (auto& child : children)
        if (GameObject* go = child.get()) go->BroadcastImpl(method, value);
}

void GameObject::SendMessage(const std::string& method) const {
    SendMessageImpl(method, nullptr);
}
void GameObject::SendMessage(const std::string& method, float value) const {
    SendMessageImpl(method, &value);
}
void GameObject::BroadcastMessage(const std::string& method) const {
    BroadcastImpl(method, nullptr);
}
void GameObject::BroadcastMessage(const std::string& method, float value) const {
    BroadcastImpl(method, &value);
}

namespace {

GameObject* FindByName(GameObject* go, const std::string& name) {
    // Nothing below an inactive object can be active, so the whole branch is skipped. The search
    // goes depth first, parent before children; a destroyed object is not returned itself, but its
    // children are still searched.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name == name && !go->IsDestroyed()) return go;
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (auto* found = FindByName(go->transform()->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

void CollectByTag(GameObject* go, const std::string& tag, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    if (go->tag == tag && !go->IsDestroyed()) out.push_back(go);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        CollectByTag(go->transform()->GetChild(i)->gameObject(), tag, out);
}

}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto& roots = Engine::Instance().roots();
    auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        for (auto& root : roots)
            if (auto* found = FindByName(root.get(), nameOrPath)) return found;
        return nullptr;
    }
    // "/Level/Door/Handle" loses its leading slash, then splits into the root name "Level" and the
    // rest, "Door/Handle", which the root's transform looks up. "/Level" has no second slash and
    // so matches a root only.
    std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
    slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    // Several roots may share a name, so a root without the rest of the path, or with an inactive
    // object there, does not end the search.
    for (auto& root : roots) {
        if (root->name != rootName || !root->activeInHierarchy() || root->IsDestroyed()) continue;
        if (slash == std::string::npos) return root.get();
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    // Collects every match and returns the first in tree order, so the cost is a walk of all
    // active objects even when the first root matches.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& root : Engine::Instance().roots()) CollectByTag(root.get(), tag, out);
    return out;
}

}  // namespace engine
