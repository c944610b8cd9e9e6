/*
 * Sets up an SDL window, its GL context, ImGui and the scene renderer, then serves each frame as
 * PumpEvents, Draw and Present. Open builds these in order of dependence, and its failures after
 * SDL has started go through Close, which copes with a half-opened window. SyncSize keeps the
 * drawable size in mWidth and mHeight, which drawing and screenshots both use, and passes changes
 * on to Screen.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/window/UiPainter.h"

namespace engine {

Window::~Window() {
    Close();
}

bool Window::Open(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        mError = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // SDL falls back to drivers that show nothing; a player without a display must hear of it.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A driver that shows nothing is accepted only if the environment variable names that same
    // driver.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        mError = "cannot open a window: no display (set SDL_VIDEODRIVER=offscreen for an unseen one)";
        Close();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!mWindow) {
        mError = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) {
        mError = std::string("cannot get an OpenGL 3.3 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(mWindow, mContext);
    SDL_GL_SetSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name, ImGui neither reads nor writes its settings file.
    ImGui::GetIO().IniFilename = nullptr;
    mImGui = true;
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        mError = "cannot set up the interface renderer";
        Close();
        return false;
    }
    // The shipped tables hold every text the game shows.
    std::error_code ec;
    // If the folder cannot be opened, the error code form gives an empty range instead of
    // throwing, and the font starts without those characters.
    for (const auto& entry :
         std::filesystem::directory_iterator(Application::streamingAssetsPath() + "/ExcelData", ec))
        mFont.glyphs().AddFile(entry.path().string());
    mFont.Build();

    mRenderer = std::make_unique<GlRenderer>();
    if (!mRenderer->Init()) {
        mError = "the OpenGL shaders do not build";
        Close();
        return false;
    }
    mTextures = std::make_unique<TextureCache>();
    SyncSize();
    Application::SetWindowed(true);
    SDL_StartTextInput();
    return true;
}

void Window::Close() {
    if (mWindow) Application::SetWindowed(false);
    // The renderer and the texture cache go first, because deleting GL textures needs the context
    // that is destroyed further down.
    mRenderer.reset();
    mTextures.reset();
    if (mImGui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
        mImGui = false;
    }
    if (mContext) SDL_GL_DeleteContext(mContext);
    // Handles are cleared as they go, so the destructor can call Close again after an explicit
    // one.
    mContext = nullptr;
    if (mWindow) SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    SDL_Quit();
}

void Window::SyncSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    // A size of zero is ignored and the last good one kept, so later drawing does not work with an
    // empty viewport.
    if (w > 0 && h > 0 && (w != mWidth || h != mHeight)) {
        mWidth = w;
        mHeight = h;
        Screen::SetSize(w, h);
    }
}

bool Window::PumpEvents() {
    bool open = true;
    mInput.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quitting does not end the loop; the remaining events still reach the input.
        if (e.type == SDL_QUIT) open = false;
        mInput.Handle(e);
    }
    mInput.EndFrame();
    SyncSize();
    return open;
}

void Window::Draw(float dt) {
    SyncSize();
    // The atlas has to change before NewFrame, since ImGui locks it during a frame. The old GL
    // texture is replaced along with it.
    if (mFont.NeedsRebuild()) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        mFont.Build();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    mRenderer->Render(mWidth, mHeight);

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(mWidth), static_cast<float>(mHeight));
    // ImGui needs a positive time step, so a paused frame with dt = 0 counts as a sixtieth of a
    // second.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    UiPainter painter(*ImGui::GetBackgroundDrawList(), *mFont.font(), &mFont.glyphs(),
                      static_cast<float>(mHeight), mTextures.get());
    // Sweeping comes before painting because the draw list refers to texture ids until
    // RenderDrawData has used them.
    mTextures->Sweep();
    painter.PaintCanvases();
    painter.PaintGui();
    ImGui::Render();
    glViewport(0, 0, mWidth, mHeight);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool Window::SaveScreenshot(const std::string& path) const {
    if (mWidth <= 0 || mHeight <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(mWidth) * mHeight * 3);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding to match the buffer. At width 1135 a row is 3405 bytes,
    // which the default alignment of 4 would stretch to 3408, past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run bottom up, a PNG's top down.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), mWidth, mHeight, 3, pixels.data(), mWidth * 3) != 0;
}

void Window::Present() {
    // With the swap interval of 1 set in Open, this may wait for the display's next refresh.
    SDL_GL_SwapWindow(mWindow);
}

}  // namespace engine
