#pragma once
#include <string>

#include "engine/animation/Animation.h"

// How the view's receivers play a named clip: stretched to last `duration` seconds.
namespace ClipPlayer {

// The clip's state, or null.
engine::AnimationState* State(engine::Animation* animation, const std::string& clip);
// Rewinds (when asked), sets the speed to length / duration and plays; false without such a clip.
bool PlayStretched(engine::Animation* animation, const std::string& clip, float duration, bool rewind);
// Stops the clip and plays it again from the start, stretched to `duration`.
bool PlayAgain(engine::Animation* animation, const std::string& clip, float duration);
// Rewinds and plays at `speed` from the start.
bool PlayFromStart(engine::Animation* animation, const std::string& clip, float speed);

}  // namespace ClipPlayer
