/*
 * Attaches the mark to whatever lies under it, or removes it when nothing does, then counts time
 * until it fades and is destroyed.
 */
#include "player/BulletHole.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"

namespace {

engine::MeshRenderer* Mark(const engine::Ref<engine::GameObject>& mesh) {
    return mesh ? mesh->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

void BulletHole::Start() {
    timer = 0.0f;
    if (auto* renderer = Mark(bulletHoleMesh)) {
        targetColor = renderer->material()->color();
        targetColor.a = 0.0f;
    }
    // From the visible mark, which lies just off the surface.
    engine::Transform* from = bulletHoleMesh ? bulletHoleMesh->transform() : transform();
    engine::RaycastHit hit;
    // The ray reaches 0.1 units against the mark's up axis; parenting with true keeps the world
    // pose, so the mark stays put and then moves with the surface.
    if (engine::Physics::Raycast(from->position(), -from->up(), hit, 0.1f))
        transform()->SetParent(hit.transform(), true);
    else
        Destroy(gameObject());
}

void BulletHole::Update() {
    timer += engine::Time::deltaTime;
    if (timer >= startFadeTime)
        if (auto* renderer = Mark(bulletHoleMesh)) {
            auto material = renderer->material();
            // Each frame starts from the current colour, so fadeRate is a share of the remaining
            // difference per second, not of the whole.
            material->SetColor(
                engine::Math::LerpColor(material->color(), targetColor, fadeRate * engine::Time::deltaTime));
        }
    if (timer >= lifetime) Destroy(gameObject());
}
