/*
 * Gives each test a reset engine, a fixed random seed and a save folder of its own, cleans up
 * afterwards, and advances frames on request.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <random>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace testsupport {

void EngineTest::SetUp() {
    engine::Engine::Instance().Reset();
    engine::Random::InitState(12345);
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    std::random_device rd;
    mTempDir = std::filesystem::temp_directory_path() / ("survival-test-" + std::to_string(rd()));
    std::filesystem::create_directories(mTempDir);
    engine::Application::SetPersistentDataPath((mTempDir / "persistent").string());
}

void EngineTest::TearDown() {
    engine::Engine::Instance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(mTempDir, ec);
}

void EngineTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(dt);
}

void EngineTest::StepSeconds(float seconds, float dt) {
    // Rounded, since the float quotient can fall just under a whole number: 0.6 s at 1/60 s must
    // give 36 frames, not 35.
    int frames = static_cast<int>(std::lround(seconds / dt));
    Step(frames, dt);
}

}  // namespace testsupport
