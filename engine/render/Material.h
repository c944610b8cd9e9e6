/*
 * Holds a shader and the values set for it, stored by property name and type. The main colour,
 * texture and offset accessors forward to the named ones, so both routes read and write the same
 * entries.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A shader with its named properties. "_Color" is the main colour and "_MainTex" the main texture.
class Material {
public:
    // Taken from the shader at construction; assigning another shader later does not update it.
    std::string name;
    std::shared_ptr<Shader> shader;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> s);
    // A copy gets its own property maps, so setting a colour on it leaves the source alone, but
    // the shader and textures stay shared through their pointers.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

    // Unset colours read as white, unset floats as 0.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& c) { mColors[property] = c; }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { mFloats[property] = v; }
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> t) {
        // Storing null keeps the entry: GetTexture returns null as if unset, yet HasProperty is
        // true.
        mTextures[property] = std::move(t);
    }
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const Vector2& o) { mOffsets[property] = o; }

    bool HasProperty(const std::string& property) const;

private:
    // One map per type, so the same name can hold a colour and a float at once.
    std::map<std::string, Color> mColors;
    std::map<std::string, float> mFloats;
    std::map<std::string, std::shared_ptr<Texture2D>> mTextures;
    std::map<std::string, Vector2> mOffsets;
};

}  // namespace engine
