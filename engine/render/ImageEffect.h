#pragma once
#include "engine/Behaviour.h"

namespace engine {

class RenderTexture;

// A full-screen pass of the camera on the same object: each enabled effect, in component order,
// receives the picture so far and writes the next one.
class ImageEffect : public Behaviour {
public:
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination);
};

}  // namespace engine
