#include "ui/UIFXLoadingImg.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void UIFXLoadingImg::Update() {
    auto* t = transform();
    engine::Vector3 now = t->localEulerAngles();
    // Both ends lie on the z axis, where a spherical step is a straight one.
    engine::Vector3 next = engine::Math::Lerp(now, {0.0f, 0.0f, 359.0f}, engine::Time::deltaTime);
    t->SetLocalEulerAngles(next);
    if (t->localEulerAngles().z > 358.0f) t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}
