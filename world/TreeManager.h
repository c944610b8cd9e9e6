#pragma once

#include "engine/Behaviour.h"

// The tree and rock nodes of the play world.
class TreeManager : public engine::Behaviour {
public:
    static inline TreeManager* mInstance = nullptr;

    // A rebuild runs.
    bool is_refresh = false;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: rebuilds the tree and rock nodes unless a rebuild runs; for now the
    // rebuild is done at once, so it only reports that to the world refresh.
    void Terrain_Refresh();
};
