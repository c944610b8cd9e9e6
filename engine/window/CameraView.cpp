/*
 * Turns a camera, or a fixed viewpoint when there is none, into the matrices, eye and clear
 * settings for one frame. From and Default both build on Looking and then add their own clear
 * settings. ForScene picks between them.
 */
#include "engine/window/CameraView.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

CameraView Looking(const Vector3& eye, const Quaternion& rotation, float fov, float aspect, float nearClip,
                   float farClip) {
    CameraView v;
    v.eye = eye;
    v.view = Math::LookAt(eye, eye + Math::Rotate(rotation, Math::Forward), Math::Rotate(rotation, Math::Up));
    // The limits keep the projection valid: a zero aspect becomes 0.01, and far stays at least 0.1
    // beyond the given near distance.
    v.projection = Math::Perspective(fov, std::max(aspect, 0.01f), std::max(nearClip, 0.01f),
                                     std::max(farClip, nearClip + 0.1f));
    v.farClip = farClip;
    return v;
}

}  // namespace

Color CameraView::SkyColour() const {
    if (!clearSky) return clearColor;
    if (RenderSettings::skybox) return RenderSettings::skybox->color();
    return RenderSettings::fog ? RenderSettings::fogColor : clearColor;
}

CameraView CameraView::From(const Camera& camera, float aspect) {
    const Transform* t = camera.transform();
    CameraView v = Looking(t->position(), t->rotation(), camera.fieldOfView, aspect, camera.nearClipPlane,
                           camera.farClipPlane);
    v.clearColor = camera.backgroundColor;
    v.clearSky = camera.clearFlags == CameraClearFlags::Skybox;
    v.clearColourBuffer =
        camera.clearFlags != CameraClearFlags::Depth && camera.clearFlags != CameraClearFlags::Nothing;
    return v;
}

CameraView CameraView::Default(float aspect) {
    // clearSky keeps its default of true, so the colour set below shows only when there is neither
    // a skybox nor fog.
    CameraView v =
        Looking({0.0f, 20.0f, -30.0f}, Math::Euler(20.0f, 0.0f, 0.0f), 60.0f, aspect, 0.3f, 1000.0f);
    v.clearColor = {0.19f, 0.30f, 0.47f, 1.0f};
    return v;
}

CameraView CameraView::ForScene(float aspect) {
    if (Camera* main = Camera::main()) return From(*main, aspect);
    auto cameras = Camera::allCameras();
    if (!cameras.empty()) return From(*cameras.front(), aspect);
    return Default(aspect);
}

}  // namespace engine
