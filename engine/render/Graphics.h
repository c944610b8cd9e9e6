#pragma once
#include <memory>

namespace engine {

class Material;
class RenderTexture;

class Graphics {
public:
    // Copies `source` into `destination`, through `material` when one is given.
    static void Blit(const RenderTexture& source, RenderTexture& destination,
                     const std::shared_ptr<Material>& material = nullptr);
};

}  // namespace engine
