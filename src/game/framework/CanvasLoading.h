#pragma once
// The cloud curtain. It opens when it starts (the new scene appears from behind the clouds); a
// scene switch closes it and asks LevelManager for the next scene 0.6 s later.
#include <functional>
#include <vector>

#include "game/framework/Cloud.h"
#include "platform/core/Component.h"

class CanvasLoading : public hf::Component {
public:
    /// Seconds between closing the curtain and asking for the next scene.
    static constexpr float kSceneSwitchDelay = 0.6f;

    std::vector<hf::Ref<Cloud>> clouds;

    /// Every cloud to its openPos over its own delay, pulling back first (back-in easing).
    void Open();
    /// Every cloud to its closePos, overshooting and settling (back-out easing).
    void Close();

    /// The scene switch: closes the scene's curtain (when it has one) and runs `next` (typically a
    /// LevelManager call) kSceneSwitchDelay seconds later, unscaled.
    static void CloseThen(std::function<void()> next);

    void Start() override;
    void OnDestroy() override;
};
