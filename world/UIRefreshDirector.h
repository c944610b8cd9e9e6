#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// The world refresh: pauses the world's tap icons and creatures behind the hidden loading
// overlay and renews trees, world items and zombies through its refresh event.
class UIRefreshDirector : public engine::Behaviour {
public:
    using refreshDelegate = engine::Event<>;

    static inline UIRefreshDirector* mInstance = nullptr;

    // Holds the terrain, item and zombie steps, in this order; other renewals may join it.
    refreshDelegate refreshEvent;
    engine::Ref<engine::GameObject> refreshPanel;
    bool isRefreshFinish_terrain = false;
    bool isRefreshFinish_item = false;
    bool isRefreshFinish_zombie = false;
    // A refresh runs: no tap icons, no creature moves.
    bool is_refresh = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void Refresh_Terrain();
    // The world-item registry renews the world items; their placement sets isRefreshFinish_item.
    void Refresh_Item();
    void Refresh_Zombie();
    void ClearAllStatus();
    // The panel that covers the world while the 04:00 countdown ends.
    void ShowRefreshPanel();
    // The overlay's execute step of a refresh: raises the refresh event and waits for the
    // renewals to report.
    void WaitForSeconds();

private:
    engine::Routine WaitForSeconds_Appoint();
};
