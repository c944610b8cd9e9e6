/*
 * Opens a window and audio, then ticks the engine and draws once per frame until the window
 * closes, the frame limit is reached or the tables fail to load. A pass pumps events, ticks,
 * updates audio, draws and presents, in that order. After the loop the engine is reset while audio
 * and window are still open, and those two are closed last.
 */
#include "app/WindowFrontEnd.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/BootCheck.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/window/AudioOutput.h"
#include "engine/window/FrameClock.h"
#include "engine/window/Window.h"

int WindowFrontEnd::Run(const WindowOptions& options) {
    engine::Window window;
    if (!window.Open("Survival")) {
        std::fprintf(stderr, "survival: %s (use --headless to run without a window)\n",
                     window.error().c_str());
        return 2;
    }
    engine::AudioOutput audio;
    audio.Open();
    auto& engine = engine::Engine::Instance();
    engine::FrameClock clock;
    // A screenshot is of a fixed-step run, so the same command gives the same picture.
    const bool fixed = !options.screenshot.empty();
    const float step = 1.0f / 60.0f;
    const auto framePeriod = std::chrono::microseconds(16667);
    int code = 0;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        auto started = std::chrono::steady_clock::now();
        if (!window.PumpEvents()) break;
        float dt = fixed ? step : clock.Next();
        // In a normal run the first tick takes the fixed step, whatever the clock has just
        // reported.
        engine.Tick(frame == 0 && !fixed ? step : dt);
        if (BootCheck::TablesFailed()) {
            code = BootCheck::ReportTablesFailed();
            break;
        }
        audio.Update();
        window.Draw(dt);
        // With 3 frames asked, the last pass is frame 2; a negative limit has no last pass.
        bool last = options.frames >= 0 && frame + 1 == options.frames;
        if (last && !options.screenshot.empty()) {
            if (window.SaveScreenshot(options.screenshot)) {
                engine::Log::Info("survival: wrote {}", options.screenshot);
            } else {
                std::fprintf(stderr, "survival: cannot write %s\n", options.screenshot.c_str());
                code = 1;
            }
        }
        window.Present();
        // Waits only for what is left of the 16667 microseconds since the pass began; a pass that
        // overran goes on at once. A screenshot run does not wait, as its step does not depend on
        // real time.
        if (!fixed) std::this_thread::sleep_until(started + framePeriod);
    }
    engine.Reset();  // tears the scene down and writes the key-value store
    audio.Close();
    window.Close();
    return code;
}
