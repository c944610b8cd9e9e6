#pragma once
#include "engine/render/ImageEffect.h"

// The night-vision look on the main camera; off until the goggles switch it on.
// Filled in later: the shader, its values and the per-frame pass.
class NightVisionEffect : public engine::ImageEffect {};
