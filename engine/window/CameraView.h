#pragma once
#include "engine/Math.h"

namespace engine {

class Camera;

// What one frame is seen from: the matrices, the eye and how the picture is cleared.
struct CameraView {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Vector3 eye{0.0f};
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool clearSky = true;  // a sky gradient rather than the flat colour
    bool clearColourBuffer = true;
    float farClip = 1000.0f;

    // The colour the picture starts from. Clearing to the sky shows the sky material's colour (no
    // sky art is drawn), or the fog colour when there is no sky material and fog is on.
    Color SkyColour() const;

    // From the camera's object, looking along its +Z.
    static CameraView From(const Camera& camera, float aspect);
    // Without a camera: above the origin, looking north and a little down.
    static CameraView Default(float aspect);
    // The main camera, else the first enabled one, else the default.
    static CameraView ForScene(float aspect);
};

}  // namespace engine
