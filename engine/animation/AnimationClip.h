#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/WrapMode.h"

namespace engine {

// Clip data as content authors it: a length, how it wraps, and its events.
class AnimationClip {
public:
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;

    AnimationClip() = default;
    AnimationClip(std::string n, float len, WrapMode wrap = WrapMode::Once,
                  std::vector<AnimationEvent> ev = {})
        : name(std::move(n)), length(len), wrapMode(wrap), events(std::move(ev)) {}

    // The events the play head crosses going forward from `from` to `to` (clip time; `to` may lie
    // past the end, and with `wrap` Loop the clip then crosses its events once per lap), in the order
    // crossed. An event exactly at `from` counts only when `includeFrom` (a clip just started).
    std::vector<const AnimationEvent*> EventsCrossed(float from, float to, bool includeFrom,
                                                     WrapMode wrap) const;
};

}  // namespace engine
