#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

// What an interface object shows. Only graphics are hit by the pointer (when `raycastTarget`);
// the press then goes to the nearest pointer handler at or above the graphic.
class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

}  // namespace engine
