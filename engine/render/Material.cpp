/*
 * Looks up material properties by name, giving a neutral default for a name that was never set.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> s) : shader(std::move(s)) {
    // Without a shader the name stays empty.
    if (shader) name = shader->name;
}

Color Material::GetColor(const std::string& property) const {
    // Uses find rather than [], since an inserted default would make HasProperty true for a
    // property merely read.
    auto it = mColors.find(property);
    return it == mColors.end() ? Color(1, 1, 1, 1) : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = mFloats.find(property);
    return it == mFloats.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
    auto it = mTextures.find(property);
    return it == mTextures.end() ? nullptr : it->second;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = mOffsets.find(property);
    return it == mOffsets.end() ? Vector2(0.0f) : it->second;
}

// True once a value of any type was set under the name; the shader is not consulted.
bool Material::HasProperty(const std::string& property) const {
    return mColors.count(property) || mFloats.count(property) || mTextures.count(property) ||
           mOffsets.count(property);
}

}  // namespace engine
