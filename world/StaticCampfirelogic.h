#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

// A campfire of the scene: it always burns, has no fuel, warms the player near it and opens the
// cooking screen.
class StaticCampfirelogic : public engine::Behaviour {
public:
    bool canFireFood = false;
    std::shared_ptr<engine::Texture2D> fireFood;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // The world point the cooking icon stands on.
    engine::Vector3 IconAnchor() const;
};
