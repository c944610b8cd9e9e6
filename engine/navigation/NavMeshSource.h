#pragma once
#include "engine/Component.h"

namespace engine {

// Marks what the navigation mesh is made of: the solid box, mesh and terrain colliders of this
// object and of everything below it go into the bake. Scene builders put it on terrain, buildings
// and rocks, never on creatures, so their own capsules stay out of the mesh.
class NavMeshSource : public Component {};

}  // namespace engine
