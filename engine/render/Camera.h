#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class ImageEffect;

// A perspective view from its object along +Z onto the whole screen. Screen points are pixels from
// the bottom left; their z is the depth along the camera's forward axis.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;

    Camera();
    ~Camera() override;

    // The first active and enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The enabled image effects on this object, in the order they run.
    std::vector<ImageEffect*> imageEffects() const;
    // The picture of the last rendered frame.
    const RenderTexture& lastFrame() const { return mLastFrame; }

    // Runs this camera's image effects over a fresh frame; the engine does it every frame.
    void Render();

private:
    RenderTexture mLastFrame;
};

}  // namespace engine
