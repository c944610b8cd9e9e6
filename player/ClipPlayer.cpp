/*
 * Looks up a clip's state by name, sets its speed and starts it, with PlayAgain building on
 * PlayStretched; the play calls return false on a null animation or unknown clip.
 */
#include "player/ClipPlayer.h"

namespace ClipPlayer {

engine::AnimationState* State(engine::Animation* animation, const std::string& clip) {
    return animation ? animation->GetState(clip) : nullptr;
}

bool PlayStretched(engine::Animation* animation, const std::string& clip, float duration, bool rewind) {
    auto* state = State(animation, clip);
    if (!state || duration <= 0.0f) return false;
    if (rewind) animation->Rewind(clip);
    // A 2 second clip given 0.5 seconds runs at speed 4; the check above keeps the divisor
    // positive.
    state->speed = state->length() / duration;
    return animation->Play(clip);
}

bool PlayAgain(engine::Animation* animation, const std::string& clip, float duration) {
    if (!State(animation, clip)) return false;
    // Happens even for a duration of zero or less, where PlayStretched then returns false.
    animation->Stop(clip);
    return PlayStretched(animation, clip, duration, true);
}

bool PlayFromStart(engine::Animation* animation, const std::string& clip, float speed) {
    auto* state = State(animation, clip);
    if (!state) return false;
    animation->Rewind(clip);
    state->speed = speed;
    state->time = 0.0f;
    return animation->Play(clip);
}

}  // namespace ClipPlayer
