/*
 * Walks the graphics of the root canvases and records a failure for each that has no area or lies
 * wholly off the root rectangle, without stopping at the first.
 */
#include "tests/support/ScreenCheck.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

int ExpectShownGraphicsOnScreen(const std::string& where) {
    int graphics = 0;
    auto screen = engine::Canvas::RootRect();
    for (auto* canvas : engine::Canvas::RootCanvases())
        for (auto* g : canvas->Graphics()) {
            ++graphics;
            auto r = g->rectTransform()->CanvasRect();
            const std::string name = where + ": " + g->gameObject()->name;
            EXPECT_GT(r.width, 0.0f) << name;
            EXPECT_GT(r.height, 0.0f) << name;
            // Strict comparisons let a partly visible graphic pass, while one that merely touches
            // the screen's edge fails.
            EXPECT_TRUE(r.xMax() > screen.x && r.x < screen.xMax() && r.yMax() > screen.y &&
                        r.y < screen.yMax())
                << name;
        }
    return graphics;
}

}  // namespace testsupport
