#pragma once

namespace engine {

// The screen in pixels; the window reports its size, headless it stays 1136 x 640.
struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
