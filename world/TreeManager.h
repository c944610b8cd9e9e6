#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The trees of the play scene.
class TreeManager : public engine::Behaviour {
public:
    static inline TreeManager* mInstance = nullptr;

    // The main camera's object, the origin of the player's attack rays.
    engine::Ref<engine::GameObject> m_camera;

    void Awake() override;
    void OnDestroy() override;
    // Filled in later: the terrain's trees.
};
