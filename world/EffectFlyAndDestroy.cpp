#include "world/EffectFlyAndDestroy.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void EffectFlyAndDestroy::Update() {
    transform()->Translate(engine::Math::Forward * engine::Time::deltaTime);
    // Only the first request counts, so this is 6 s after the first frame.
    Destroy(gameObject(), kLifetime);
}
