/*
 * Edits a line's point list, tolerating bad counts and indices.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list; shrinking drops points from the end and growing keeps
    // those already there.
    mPositions.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) return;
    mPositions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return mPositions[static_cast<size_t>(index)];
}

}  // namespace engine
