#pragma once
#include <memory>
#include <string>

#include "engine/ObjectTemplate.h"
#include "engine/render/Material.h"

// One bullet hole and the surface that selects it.
struct SmartBulletHoleGroup {
    std::string tag = "Everything";
    std::shared_ptr<const engine::Material> material;
    // Colliders carry no physics material, so only a group without one matches that rule.
    std::string physicMaterial;
    std::shared_ptr<const engine::ObjectTemplate> bulletHole;
};
