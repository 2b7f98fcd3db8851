#pragma once
// A running engine with in-memory services and a simulated clock, for tests.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"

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

    // A finger on the screen, through the engine's input, a frame per step.
    /// Where the camera shows a world point, in screen pixels.
    Vec2 ScreenOf(Vec3 world);
    /// Press and release at the same point, a frame apart.
    void Tap(Vec2 at);
    void TapWorld(Vec3 world) { Tap(ScreenOf(world)); }
    /// Presses the centre of a UI element (the first active object of that name).
    void TapButton(const std::string& name);
    /// Press at `from`, move in ten frames to `to`, releasing there with the last move.
    void Drag(Vec3 from, Vec3 to);

    SimulatedClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace hf::test
