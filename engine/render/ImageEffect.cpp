/*
 * The base effect passes the picture on unchanged: without a material, Blit adds no pass.
 */
#include "engine/render/ImageEffect.h"

#include "engine/render/Graphics.h"

namespace engine {

void ImageEffect::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    Graphics::Blit(source, destination);
}

}  // namespace engine
