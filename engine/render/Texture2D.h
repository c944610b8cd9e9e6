#pragma once
#include <string>

namespace engine {

// A picture by name and size; headless it holds no pixels.
class Texture2D {
public:
    std::string name;
    int width = 0;
    int height = 0;

    Texture2D() = default;
    Texture2D(std::string n, int w, int h) : name(std::move(n)), width(w), height(h) {}
};

}  // namespace engine
