#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// The play scene's spawner of world items. So far only what the scene sets: the spawn-point
// groups per kind (every child of a group carries a SceneItemSpawnerEditor) and the parents of
// new and restored items and cars.
class SceneItemInit : public engine::Behaviour {
public:
    static inline SceneItemInit* mInstance = nullptr;

    std::vector<engine::Ref<engine::Transform>> drugItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> foodItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> weaponItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> armorItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> toolItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> carItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> staffItemPosition_Parent;

    engine::Ref<engine::Transform> SavedItemParent_other;
    engine::Ref<engine::Transform> SavedItemParent_car;
    engine::Ref<engine::Transform> newItemParent_other;
    engine::Ref<engine::Transform> newItemParent_car;

    // Filled in later: the point lists, the table and prefix dictionaries, AllCount_Car, and the
    // new-game, restore and refresh passes.

    void Awake() override;
    void OnDestroy() override;
};
