#pragma once
#include <string>

namespace engine {

// What a collider's surface is made of. Colliders share one instance per kind of surface, and code
// that reacts to a surface (a bullet hole, a footstep) compares the instance, not the name.
class PhysicMaterial {
public:
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;

    explicit PhysicMaterial(std::string n = "") : name(std::move(n)) {}
};

}  // namespace engine
