/*
 * Picks one entry of materials for the first mesh renderer found, inactive objects included; an
 * empty list leaves its material alone.
 */
#include "creatures/SkinRandom.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

void SkinRandom::Start() {
    rend = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!rend) return;
    rend->SetEnabled(true);
    if (!materials.empty())
        rend->SetSharedMaterial(materials[engine::Random::Range(0, static_cast<int>(materials.size()))]);
}
