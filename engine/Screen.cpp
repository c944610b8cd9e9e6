/*
 * Holds the screen size shared by the whole program, starting from the default.
 */
#include "engine/Screen.h"

#include "engine/Engine.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 1136;
constexpr int kDefaultHeight = 640;
int gWidth = kDefaultWidth;
int gHeight = kDefaultHeight;

}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}

void Screen::SetSize(int width, int height) {
    // The first call installs the hook that restores the default at shutdown.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
            gWidth = kDefaultWidth;
            gHeight = kDefaultHeight;
        });
    }
    // One bad side rejects both: 0 x 640 changes nothing.
    if (width <= 0 || height <= 0) return;
    gWidth = width;
    gHeight = height;
}

}  // namespace engine
