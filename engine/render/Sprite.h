#pragma once
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture shown by interface images.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Vector4 rect{0, 0, 0, 0};  // x, y, width, height in texture pixels

    Sprite() = default;
    explicit Sprite(std::string n, std::shared_ptr<Texture2D> tex = nullptr)
        : name(std::move(n)), texture(std::move(tex)) {
        if (texture) rect = {0, 0, texture->width, texture->height};
    }
};

}  // namespace engine
