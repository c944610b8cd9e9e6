#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// Draws a primitive mesh with a material. The shared material may serve many renderers;
// `material()` gives this renderer a copy of its own on first use, as editing one object's colour
// must not recolour the others.
class MeshRenderer : public Behaviour {
public:
    PrimitiveType mesh = PrimitiveType::Cube;

    std::shared_ptr<Material> sharedMaterial() const { return mMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);

private:
    std::shared_ptr<Material> mMaterial;
    bool mOwnsMaterial = false;
};

}  // namespace engine
