#pragma once
// A running engine with in-memory services and a simulated clock, for tests.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"

namespace hf::test {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    /// Advances `frames` frames of `dt` seconds each.
    void Run(int frames, float dt = 0.02f);
    /// Advances until `seconds` of unscaled time have passed, in 0.02 s frames.
    void RunSeconds(float seconds, float dt = 0.02f);
    /// Loads a scene built by `build` as the active scene, at once.
    Scene& LoadTestScene(std::function<void(Scene&)> build = {}, std::string path = "Scenes/Test.scene");

    SimulatedClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace hf::test
