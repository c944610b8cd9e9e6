/*
 * Keeps a list of the living cameras and runs the enabled ones each frame through an engine render
 * hook, lowest depth first. Each camera passes a picture through its enabled image effects and
 * keeps the result as its last frame. The projection methods convert between world points and
 * pixels using the vertical field of view and the screen's current size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/SystemInfo.h"

namespace engine {

namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void RenderAll() {
    // Works on a copy made of Refs because an effect may create or destroy cameras during the
    // loop; each is tested again before it renders.
    std::vector<Ref<Camera>> cameras(Cameras().begin(), Cameras().end());
    std::stable_sort(cameras.begin(), cameras.end(), [](auto& a, auto& b) { return a->depth < b->depth; });
    for (auto& c : cameras)
        if (c && c->isActiveAndEnabled()) c->Render();
}

void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::Render, RenderAll);
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { SystemInfo::supportsImageEffects = true; });
}

}  // namespace

Camera::Camera() {
    EnsureHooks();
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& cams = Cameras();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// Divides by depth and the tangent of half the field of view. At 60 degrees and depth 10 the top
// edge lies 5.77 above the axis, giving ndcY 1 and y = pixelHeight. Points behind the camera still
// get coordinates, so check that z is positive.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 local = Math::Rotate(Math::Inverse(transform()->rotation()), world - transform()->position());
    float tanHalf = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    float z = local.z;
    float safeZ = std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
    float ndcX = local.x / (safeZ * tanHalf * aspect());
    float ndcY = local.y / (safeZ * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * pixelWidth(), (ndcY + 1.0f) * 0.5f * pixelHeight(), z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    float tanHalf = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    float ndcX = screen.x / pixelWidth() * 2.0f - 1.0f;
    float ndcY = screen.y / pixelHeight() * 2.0f - 1.0f;
    Vector3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
    Vector3 direction = Math::Rotate(transform()->rotation(), local);
    // The local z is 1, so scaling by nearClipPlane puts the origin on the near plane itself, even
    // for pixels away from the centre.
    Vector3 origin = transform()->position() + direction * nearClipPlane;
    return Ray(origin, direction);
}

std::vector<ImageEffect*> Camera::imageEffects() const {
    std::vector<ImageEffect*> out;
    for (auto* e : gameObject()->GetComponents<ImageEffect>())
        if (e->enabled()) out.push_back(e);
    return out;
}

void Camera::Render() {
    RenderTexture frame;
    for (auto* effect : imageEffects()) {
        Ref<ImageEffect> alive(effect);
        RenderTexture next;
        effect->OnRenderImage(frame, next);
        // An effect may destroy itself while running; the picture from before it is then kept and
        // the remaining effects are skipped.
        if (!alive) break;
        frame = std::move(next);
    }
    mLastFrame = std::move(frame);
}

}  // namespace engine
