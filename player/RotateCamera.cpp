/*
 * Chooses what to turn at start: the main camera for MouseY, the tagged player for MouseX,
 * otherwise target stays untouched.
 */
#include "player/RotateCamera.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

void RotateCamera::Start() {
    if (axes == RotationAxes::MouseY) {
        if (auto* camera = engine::Camera::main()) target = camera->transform();
    } else if (axes == RotationAxes::MouseX) {
        if (auto* player = engine::GameObject::FindWithTag("Player")) target = player->transform();
    }
}
