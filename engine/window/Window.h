#pragma once
#include <memory>
#include <string>

#include "engine/window/GlRenderer.h"
#include "engine/window/InputMapper.h"
#include "engine/window/TextureCache.h"
#include "engine/window/UiFont.h"

struct SDL_Window;

namespace engine {

// The desktop window: an SDL2 window with an OpenGL 3.3 core context, the scene renderer, and the
// interface drawn through Dear ImGui. It feeds the engine's input and screen size; it never
// changes the scene.
class Window {
public:
    static constexpr int kDefaultWidth = 1136;
    static constexpr int kDefaultHeight = 640;

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // False, with the reason in error(), when no window or context can be had.
    bool Open(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight);
    const std::string& error() const { return mError; }
    void Close();

    // Feeds the frame's events to the engine's input; false once the player closed the window.
    bool PumpEvents();
    // Draws the scene and the interface as they stand into the back buffer.
    void Draw(float dt);
    // Writes the drawn back buffer as a PNG; call between Draw and Present.
    bool SaveScreenshot(const std::string& path) const;
    void Present();

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const GlRenderer& renderer() const { return *mRenderer; }
    UiFont& font() { return mFont; }

private:
    void SyncSize();

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::unique_ptr<GlRenderer> mRenderer;
    std::unique_ptr<TextureCache> mTextures;
    InputMapper mInput;
    UiFont mFont;
    bool mImGui = false;
    int mWidth = 0, mHeight = 0;
    std::string mError;
};

}  // namespace engine
