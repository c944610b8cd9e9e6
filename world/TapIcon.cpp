#include "world/TapIcon.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "ui/UIGameDirector.h"

bool TapIcon::IsFacedOnMainScreen(const engine::Camera* camera, const engine::Vector3& position) {
    if (!camera) return false;
    if (!UIGameDirector::mInstance || UIGameDirector::mInstance->curUIModle != UIModle::main) return false;
    const engine::Vector3 eye = camera->transform()->position();
    const engine::Vector3 offset(position.x - eye.x, 0.0f, position.z - eye.z);
    return engine::Math::Dot(camera->transform()->forward(), offset) > kFacing;
}
