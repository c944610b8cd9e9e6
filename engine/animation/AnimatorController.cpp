/*
 * Looks a state up by exact name, in order, so the first of duplicates wins.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

}  // namespace engine
