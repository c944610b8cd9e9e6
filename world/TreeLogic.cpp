#include "world/TreeLogic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

void Untag(engine::Transform* t) {
    t->gameObject()->tag = "Untagged";
    for (int i = 0; i < t->childCount(); ++i) Untag(t->GetChild(i));
}

}  // namespace

void TreeLogic::Damaged(float damage) {
    if (blood <= 0.0f) return;
    blood = std::max(0.0f, blood - damage);
    if (blood > 0.0f) return;
    Untag(transform());
    Destroy(gameObject(), 30.0f);
}
