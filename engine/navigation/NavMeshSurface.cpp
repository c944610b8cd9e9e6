/*
 * Loads the baked mesh on Awake, unless the shared switch is off or the path is empty, and clears
 * it on destruction only if that load succeeded.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/Application.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

namespace {

bool& Loading() {
    static bool on = true;
    return on;
}

}  // namespace

void NavMeshSurface::SetLoading(bool on) {
    Loading() = on;
}

void NavMeshSurface::Awake() {
    if (!Loading() || dataPath.empty()) return;
    mLoaded = NavMesh::LoadFile(Application::streamingAssetsPath() + "/" + dataPath);
}

void NavMeshSurface::OnDestroy() {
    if (mLoaded) NavMesh::Clear();
}

}  // namespace engine
