/*
 * Limits the fill amount: 1.3 becomes 1, -0.2 becomes 0.
 */
#include "engine/ui/Image.h"

#include "engine/Math.h"

namespace engine {

void Image::SetFillAmount(float v) {
    mFillAmount = Math::Clamp01(v);
}

}  // namespace engine
