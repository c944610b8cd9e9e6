/*
 * On a press, casts a ray from the main camera through the pointer and hands the point it hits to
 * the agent.
 */
#include "debug/MouseTouchHere.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

void MouseTouchHere::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
}

void MouseTouchHere::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    auto* camera = engine::Camera::main();
    if (!camera || !agent) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    // Hitting another object, or nothing within kRange, leaves the old destination.
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, kRange) && hit.gameObject() &&
        hit.gameObject()->name == "Plane")
        agent->SetDestination(hit.point);
}
