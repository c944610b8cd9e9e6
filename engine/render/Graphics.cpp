#include "engine/render/Graphics.h"

#include "engine/render/RenderTexture.h"

namespace engine {

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination,
                    const std::shared_ptr<Material>& material) {
    auto passes = source.passes;  // source and destination may be the same image
    if (material) passes.push_back(material);
    destination.passes = std::move(passes);
}

}  // namespace engine
