#pragma once
#include <cstdint>

namespace hf {

/// Game time, advanced by the engine once per frame. Seconds throughout. Scaled values follow
/// `timeScale`; unscaled ones follow the front end's real (or, headless, simulated) time.
struct Time {
    float time = 0;                  ///< scaled seconds since start; during a fixed step, the step's time
    float unscaledTime = 0;
    float deltaTime = 0;             ///< scaled; equals fixedDeltaTime during a fixed step
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;             ///< scaled time of the last fixed step
    float timeScale = 1;             ///< 0 pauses scaled time
    float maximumDeltaTime = 1.0f / 3.0f;  ///< a longer frame is clamped, so a stall cannot spiral
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace hf
