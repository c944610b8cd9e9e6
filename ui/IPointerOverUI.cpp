/*
 * Passes pointer questions on to the engine's event system; the shared object holds no state of
 * its own.
 */
#include "ui/IPointerOverUI.h"

#include "engine/ui/EventSystem.h"

IPointerOverUI& IPointerOverUI::Instance() {
    // Built on the first call; C++ guarantees a single initialisation.
    static IPointerOverUI instance;
    return instance;
}

bool IPointerOverUI::IsPointerOverUIObject(const engine::Canvas& canvas,
                                           engine::Vector2 screenPosition) const {
    return engine::EventSystem::IsPointerOverUI(canvas, screenPosition);
}

bool IPointerOverUI::IsPointerOverUIObject() const {
    return engine::EventSystem::IsPointerOverGameObject();
}
