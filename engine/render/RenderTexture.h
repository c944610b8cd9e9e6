#pragma once
#include <memory>
#include <vector>

namespace engine {

class Material;

// A frame image. Headless it holds no pixels, only the materials the picture passed through, in
// order, so tests can see what an image effect did.
class RenderTexture {
public:
    std::vector<std::shared_ptr<Material>> passes;
};

}  // namespace engine
