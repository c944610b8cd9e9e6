#pragma once
#include "engine/Behaviour.h"

// The play scene's world refresh. While it runs the world's tap icons are not drawn.
// Filled in later: the refresh event with its three renewal steps, the finish flags, the refresh
// panel and Refresh().
class UIRefreshDirector : public engine::Behaviour {
public:
    static inline UIRefreshDirector* mInstance = nullptr;

    bool is_refresh = false;

    void Awake() override;
    void OnDestroy() override;
};
