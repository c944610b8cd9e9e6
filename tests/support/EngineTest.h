#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"

namespace testsupport {

// Boots the engine headless for one test: fresh objects and time, a seeded random source, an empty
// log sink and a temporary folder of its own.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of `dt` seconds each.
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    // Frames of `dt` until `seconds` have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

    engine::Engine& engine() { return engine::Engine::Instance(); }
    const std::filesystem::path& tempDir() const { return mTempDir; }

private:
    std::filesystem::path mTempDir;
};

}  // namespace testsupport
