#pragma once
#include "engine/render/MeshRenderer.h"

namespace engine {

// A mesh that bends with a skeleton; drawn as its primitive like any other mesh renderer.
class SkinnedMeshRenderer : public MeshRenderer {};

}  // namespace engine
