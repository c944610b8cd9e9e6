/*
 * Holds the sprite and the way it should be shown as plain data on a Graphic.
 */
#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return mFillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float v);

private:
    // Private so that outside writes pass through the clamp.
    float mFillAmount = 1.0f;
};

}  // namespace engine
