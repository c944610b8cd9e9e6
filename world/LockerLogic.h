#pragma once
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

// A placed locker: while the player is near and faces it, a tap icon over it opens the locker
// screen for this locker. Its content lives in its save record.
class LockerLogic : public engine::Behaviour {
public:
    static constexpr const char* kIconPath = "InfoPicture/openLockerIcon";
    static constexpr float kRadius = 5.0f;
    static constexpr float kIconHeight = 1.0f;

    std::string name = "Locker";
    bool istrigger = false;
    std::shared_ptr<engine::Texture2D> openLockerIcon;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Opens the locker screen for this locker, or closes it when it is open.
    void CallbackForRay();

private:
    engine::Vector3 IconAnchor() const;
};
