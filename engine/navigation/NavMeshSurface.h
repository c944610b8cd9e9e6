#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// The navigation mesh of a scene: the bake tool bakes the scene's sources with these settings
// into `dataPath` under the read-only data folder, and the scene loads it from there when it
// comes alive. Leaving the scene unloads it.
class NavMeshSurface : public Component {
public:
    std::string dataPath;  // e.g. "NavMesh/PlayerInfo.navmesh"
    NavMeshBuildSettings settings;

    // The bake tool builds a scene only to read its sources.
    static void SetLoading(bool on);

    void Awake() override;
    void OnDestroy() override;

private:
    bool mLoaded = false;
};

}  // namespace engine
