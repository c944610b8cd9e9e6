/*
 * Answers for a component through its game object, which holds the name, tag and transform and
 * delivers the messages. The owner pointer starts null, so it must be set before any of these
 * calls.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Transform* Component::transform() const {
    return mGameObject->transform();
}
const std::string& Component::name() const {
    return mGameObject->name;
}
const std::string& Component::tag() const {
    return mGameObject->tag;
}
bool Component::CompareTag(const std::string& t) const {
    return mGameObject->tag == t;
}

bool Component::isActiveAndEnabled() const {
    // Can be true before OnEnable has run; the engine tracks that apart in mEnableCalled and
    // compares the two.
    return mEnabled && mGameObject->activeInHierarchy();
}

void Component::SendMessage(const std::string& method) const {
    mGameObject->SendMessage(method);
}
void Component::SendMessage(const std::string& method, float value) const {
    mGameObject->SendMessage(method, value);
}
void Component::BroadcastMessage(const std::string& method) const {
    mGameObject->BroadcastMessage(method);
}
void Component::BroadcastMessage(const std::string& method, float value) const {
    mGameObject->BroadcastMessage(method, value);
}

}  // namespace engine
