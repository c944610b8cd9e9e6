#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture by name and size. Most hold no pixels (the window shows their name); a picture made
// by code holds RGBA bytes, rows from the top, and the window draws them.
class Texture2D {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4, or empty

    Texture2D() = default;
    Texture2D(std::string n, int w, int h) : name(std::move(n)), width(w), height(h) {}

    bool HasPixels() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4;
    }
};

}  // namespace engine
