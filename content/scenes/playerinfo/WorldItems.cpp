/*
 * Sets up the scene's item services on one manager object, then hangs a separate throw point on
 * the player's head.
 */
#include "content/scenes/playerinfo/WorldItems.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/PlayerInfo.h"
#include "world/MySceneManager.h"
#include "world/SceneItemDropOut.h"
#include "world/SceneItemThrowout.h"
#include "world/TimeManager.h"

namespace content::playerinfo {

using engine::GameObject;

void BuildWorldItems() {
    auto* manager = GameObject::Create("MySceneManager");
    manager->AddComponent<MySceneManager>();
    manager->AddComponent<SceneItemDropOut>();
    manager->AddComponent<TimeManager>();

    // Throws start at the head and go the way the player faces.
    auto* throwPoint = GameObject::Create("ItemThrowPoint");
    auto* player = GameObject::FindWithTag("Player");
    auto* info = player ? player->GetComponent<PlayerInfo>() : nullptr;
    // Passing false keeps the point's local pose, so it lands on the head itself. Without a head
    // it stays at the scene root and still gets its throw component below.
    if (info && info->Head)
        throwPoint->transform()->SetParent(info->Head->transform(), false);
    else
        engine::Log::Warning("WorldItems: no player head to throw from");
    throwPoint->AddComponent<SceneItemThrowout>();
}

}  // namespace content::playerinfo
