/*
 * Moves a single cloud between its closed and open places and samples its x position frame by
 * frame. The curtain opens by itself once the scene starts, so tests about closing first run past
 * the one-second opening. The easing is checked by the lowest x reached, since both directions
 * swing below zero before they end at 1000 or 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/framework/CanvasLoading.h"
#include "game/framework/Cloud.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class CanvasLoadingTest : public EngineFixture {
protected:
    // One cloud that covers the screen at x = 0 and leaves to x = 1000, in one second.
    void Build() {
        LoadTestScene([this](Scene&) {
            auto* go = GameObject::Create("Loading");
            go->AddComponent<Canvas>();
            auto* curtain = go->AddComponent<CanvasLoading>();
            auto* c = GameObject::Create("Cloud", go);
            rect = c->AddComponent<RectTransform>();
            auto* cloud = c->AddComponent<Cloud>();
            cloud->closePos = {0, 0};
            cloud->openPos = {1000, 0};
            cloud->delay = 1;
            curtain->clouds = {cloud};
        });
    }
    float X() { return rect->anchoredPosition.x; }
    // Kept from the scene builder so that X can read the cloud's position after the load.
    Ref<RectTransform> rect;
};

TEST_F(CanvasLoadingTest, OpensAtStartPullingBackFirst) {
    Build();
    float lowest = 0;
    for (int i = 0; i < 10; ++i) {
        Run(1);
        lowest = std::min(lowest, X());
    }
    EXPECT_LT(lowest, -1.0f);  // back-in: away from the open place before heading to it
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(), 1000);
}

TEST_F(CanvasLoadingTest, CloseOvershootsThenSettlesEvenWhenPaused) {
    Build();
    // 1.2 seconds is longer than the one-second opening, so the cloud rests at 1000 before the
    // close begins.
    RunSeconds(1.2f);
    // With scaled time stopped, the cloud can reach 0 only if closing runs on unscaled time.
    engine->time().timeScale = 0;
    FindObjectOfType<CanvasLoading>()->Close();
    float lowest = X();
    for (int i = 0; i < 60; ++i) {
        Run(1);
        lowest = std::min(lowest, X());
    }
    EXPECT_LT(lowest, -1.0f);  // back-out: past the closed place
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(CanvasLoadingTest, CloseThenRunsTheSwitchAfterTheDelay) {
    Build();
    RunSeconds(1.2f);
    bool switched = false;
    CanvasLoading::CloseThen([&] { switched = true; });
    // Together the two waits put the switch between 0.5 and 0.65 seconds after the call.
    RunSeconds(0.5f);
    EXPECT_FALSE(switched);
    RunSeconds(0.15f);
    EXPECT_TRUE(switched);
}

TEST_F(CanvasLoadingTest, DestroyingTheCurtainStopsTheClouds) {
    Build();
    // Ten frames leave the cloud in mid-flight, so a movement that outlived the curtain would show
    // up as a changed x.
    Run(10);
    engine->Destroy(FindObjectOfType<CanvasLoading>());
    Run(1);  // destroyed at the end of this frame
    float x = X();
    Run(20);
    EXPECT_FLOAT_EQ(X(), x);
}

}  // namespace
}  // namespace hf::test
