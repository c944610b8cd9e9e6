/*
 * Draws each rendered image through the night-vision shader. Start switches the effect off where
 * image effects or the assigned shader are unsupported. Update keeps the adjustable values in
 * range and draws a new random number each frame, and OnRenderImage hands them to the material.
 */
#include "player/NightVisionEffect.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/SystemInfo.h"

const std::shared_ptr<engine::Material>& NightVisionEffect::material() {
    if (!curMaterial) curMaterial = std::make_shared<engine::Material>(nightVisionShader);
    return curMaterial;
}

void NightVisionEffect::Start() {
    // A missing shader does not disable the effect here; OnRenderImage then copies the image
    // unchanged.
    if (!engine::SystemInfo::supportsImageEffects || (nightVisionShader && !nightVisionShader->isSupported))
        SetEnabled(false);
}

void NightVisionEffect::Update() {
    contrast = std::clamp(contrast, 0.0f, 4.0f);
    brightness = std::clamp(brightness, 0.0f, 2.0f);
    distortion = std::clamp(distortion, -1.0f, 1.0f);
    scale = std::clamp(scale, 0.0f, 3.0f);
    randomValue = engine::Random::Range(-1.0f, 1.0f);
}

void NightVisionEffect::OnDisable() {
    curMaterial.reset();
}

void NightVisionEffect::OnRenderImage(const engine::RenderTexture& source,
                                      engine::RenderTexture& destination) {
    if (!nightVisionShader) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // This call also fills curMaterial, which the final Blit passes on, so it has to come first.
    auto& m = *material();
    m.SetFloat("_Contrast", contrast);
    m.SetFloat("_Brightness", brightness);
    m.SetColor("_NightVisionColor", nightVisionColor);
    m.SetFloat("_RandomValue", randomValue);
    m.SetFloat("_Distortion", distortion);
    m.SetFloat("_Scale", scale);
    // The textures are optional; scan lines and noise set their parameters only together with
    // their texture.
    if (vignetteTexture) m.SetTexture("_VignetteTex", vignetteTexture);
    if (scanLineTexture) {
        m.SetTexture("_ScanLineTex", scanLineTexture);
        m.SetFloat("_ScanLineTileAmount", scanLineTileAmount);
    }
    if (nightVisionNoise) {
        m.SetTexture("_NoiseTex", nightVisionNoise);
        m.SetFloat("_NoiseXSpeed", noiseXSpeed);
        m.SetFloat("_NoiseYSpeed", noiseYSpeed);
    }
    engine::Graphics::Blit(source, destination, curMaterial);
}
