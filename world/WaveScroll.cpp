/*
 * Moves the texture offset and the local height by sine-shaped speeds, scaled by frame time.
 */
#include "world/WaveScroll.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"

void WaveScroll::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) mat = renderer->material();
}

void WaveScroll::Update() {
    const float t = static_cast<float>(engine::Time::time);
    const float dt = engine::Time::deltaTime;
    const float sway = std::sin(2.0f * t);
    // Without a renderer there is no material, yet the bobbing below still runs.
    if (mat)
        mat->SetMainTextureOffset(mat->mainTextureOffset() +
                                  engine::Vector2{speed_x * sway, speed_y * sway} * dt);
    auto* t_ = transform();
    // The speed integrates to a swing of twice speed_z, 0.2 units by default.
    t_->SetLocalPosition(t_->localPosition() + engine::Vector3{0.0f, speed_z * std::sin(t), 0.0f} * dt);
}
