/*
 * Creates the object whose surface component carries the path of the baked navigation mesh; no
 * baking happens here.
 */
#include "content/scenes/playerinfo/Navigation.h"

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"

namespace content::playerinfo {

void BuildNavigation() {
    auto* go = engine::GameObject::Create("NavMesh");
    go->AddComponent<engine::NavMeshSurface>()->dataPath = kNavMeshPath;
}

}  // namespace content::playerinfo
