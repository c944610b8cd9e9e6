#pragma once
#include <string>

#include "engine/animation/Animation.h"

// How the view's receivers play a named clip: stretched to last `duration` seconds.
namespace ClipPlayer {

// The clip's state on the animation of `owner`'s object, or null.
engine::AnimationState* State(engine::Animation* animation, const std::string& clip);
// Rewinds (when asked), sets the speed to length / duration and plays; false without such a clip.
bool PlayStretched(engine::Animation* animation, const std::string& clip, float duration, bool rewind);
// Rewinds and plays at `speed` from the start.
bool PlayFromStart(engine::Animation* animation, const std::string& clip, float speed);

}  // namespace ClipPlayer
