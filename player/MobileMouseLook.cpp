/*
 * Turns finger drags into view rotation. Each frame Update takes up to two touches that moved
 * inside the look area, stores the last two positions of each in its own track and adds up their
 * differences. The sum turns this object around the vertical axis and tilts the camera within the
 * pitch limits.
 */
#include "player/MobileMouseLook.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {

// The look area: right of this share of the width, below this share of the height.
constexpr float kLeftEdge = 0.39f;
constexpr float kTopEdge = 0.73f;

bool Fresh(const std::array<float, 4>& track) {
    return std::all_of(track.begin(), track.end(), [](float v) { return v == 0.0f; });
}

float DeltaX(const std::array<float, 4>& t) {
    return t[1] - t[0];
}

float DeltaY(const std::array<float, 4>& t) {
    return t[3] - t[2];
}

}  // namespace

void MobileMouseLook::Start() {
    controller = GetComponent<engine::CharacterController>();
    if (auto* camera = engine::Camera::main()) cam = camera->transform();
    // The touches alone set the heading, so physics must not turn the body.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void MobileMouseLook::Track(std::array<float, 4>& track, float x, float y) {
    if (Fresh(track)) {
        // The first point fills both previous and current, so its difference is zero and the view
        // does not jump.
        track = {x, x, y, y};
        return;
    }
    // The current values become the previous ones: {100, 104, 50, 50} and a touch at (110, 52)
    // give {104, 110, 50, 52}, a movement of 6 and 2.
    track = {track[1], x, track[3], y};
}

void MobileMouseLook::Update() {
    rotatingMark = {false, false};
    const int count = std::min(engine::Input::touchCount(), 2);
    for (int i = 0; i < count; ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != engine::TouchPhase::Moved) continue;
        if (touch.position.x < kLeftEdge * engine::Screen::width()) continue;
        if (touch.position.y > kTopEdge * engine::Screen::height()) continue;
        Track(i == 0 ? axeList1 : axeList2, touch.position.x, touch.position.y);
        rotatingMark[i] = true;
    }

    if (!rotatingMark[0] && !rotatingMark[1]) {
        // A finger at rest ends its track, so the next movement starts without a jump.
        axeList1 = {0.0f, 0.0f, 0.0f, 0.0f};
        axeList2 = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    float dx = 0.0f, dy = 0.0f;
    if (rotatingMark[0]) {
        dx += DeltaX(axeList1);
        dy += DeltaY(axeList1);
    }
    if (rotatingMark[1]) {
        dx += DeltaX(axeList2);
        dy += DeltaY(axeList2);
    }
    // With sensitivity 3, a drag of 10 pixels turns by 3 degrees.
    rotX = transform()->localEulerAngles().y + dx * 0.1f * sensitivityX;
    transform()->SetLocalEulerAngles({0.0f, rotX, 0.0f});
    // The pitch is summed in its own field, so the clamp sees a signed value: at 48, a further 5
    // stops at 50.
    rotY = std::clamp(rotY + dy * 0.1f * sensitivityY, minimumY, maximumY);
    // Moving the finger up looks up.
    if (cam) cam->SetLocalEulerAngles({-rotY, 0.0f, 0.0f});
}
