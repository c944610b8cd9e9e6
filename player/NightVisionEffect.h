#pragma once
#include <memory>

#include "engine/Math.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

// The night-vision look on the main camera; off until the goggles switch it on. While on, every
// frame passes through its shader with the values below (the scene may set any of them).
class NightVisionEffect : public engine::ImageEffect {
public:
    std::shared_ptr<engine::Shader> nightVisionShader;
    float contrast = 2.0f;
    float brightness = 1.0f;
    engine::Color nightVisionColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<engine::Texture2D> vignetteTexture;
    std::shared_ptr<engine::Texture2D> scanLineTexture;
    float scanLineTileAmount = 4.0f;
    std::shared_ptr<engine::Texture2D> nightVisionNoise;
    float noiseXSpeed = 100.0f;
    float noiseYSpeed = 100.0f;
    float distortion = 0.2f;
    float scale = 0.8f;
    float randomValue = 0.0f;
    std::shared_ptr<engine::Material> curMaterial;

    // Made on first use from the shader; dropped whenever the effect is switched off.
    const std::shared_ptr<engine::Material>& material();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) override;
};
