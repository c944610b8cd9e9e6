#pragma once
#include <string>

namespace engine {

// A kind of tree a terrain draws: the template path of its object.
struct TreePrototype {
    std::string prefab;
    float bendFactor = 0.0f;
};

}  // namespace engine
