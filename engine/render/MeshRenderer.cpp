/*
 * Holds one material plus a flag telling whether it is this renderer's own, so repeated
 * `material()` calls return the same copy until another shared material is set.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    mMaterial = std::move(m);
    mOwnsMaterial = false;
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (!mOwnsMaterial) {
        mMaterial = mMaterial ? std::make_shared<Material>(*mMaterial) : std::make_shared<Material>();
        mOwnsMaterial = true;
    }
    return mMaterial;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    mMaterial = std::move(m);
    mOwnsMaterial = true;
}

}  // namespace engine
