// The real window under a virtual X display: it opens, draws, quits cleanly, and SDL's mouse,
// touch-free clicks and keys reach the game at the right place, bars or not.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <sstream>

#include "Xvfb.h"
#include "app/Recording.h"
#include "app/sdl/Window.h"
#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "content/prefabs/Prefabs.h"
#include "game/board/Placeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotSpawner.h"
#include "platform/core/Json.h"
#include "platform/core/Prefab.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/PngFile.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace hf::test {
namespace {

/// Distinct colours in a PNG: a blank or failed frame has one.
size_t DistinctColours(const std::vector<uint32_t>& pixels) {
    // An empty picture gives 0 and so fails ExpectFrame's limit just as a blank one does.
    std::set<uint32_t> seen(pixels.begin(), pixels.end());
    return seen.size();
}

void ExpectFrame(const std::filesystem::path& png, int width, int height) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    std::string error;
    // A failed ASSERT leaves this helper alone; the calling test goes on with its next step.
    ASSERT_TRUE(ReadPng(png, w, h, pixels, error)) << error;
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_GT(DistinctColours(pixels), 8u) << png;
}

TEST(WindowProgramTest, OpensAndDrawsTheSplashAndABattle) {
    HF_REQUIRE_XVFB();
    TempDir dir;
    auto splash = dir.path() / "splash.png";
    auto r = RunProgram({"--data-dir", dir.str(), "--frames", "5", "--capture", splash.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Loaded scene Splash"), std::string::npos) << r.output;
    ExpectFrame(splash, 450, 975);

    auto battle = dir.path() / "battle.png";
    // Uses the splash run's data folder again, but names the scene and allows 30 frames before the
    // capture instead of 5.
    r = RunProgram({"--data-dir", dir.str(), "--scene", "Level_1", "--frames", "30", "--capture", battle.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Loaded scene Level_1"), std::string::npos) << r.output;
    ExpectFrame(battle, 450, 975);
}

TEST(WindowProgramTest, WatchedScriptPlaysInTheWindowAndItsEndClosesIt) {
    HF_REQUIRE_XVFB();
    TempDir dir;
    auto script = dir.path() / "buy.script";
    WriteFile(script, "wait 2.5\ntap SpawnerSlot0\nwait 0.5\n");
    // No --frames here: the end of the script has to close the window, or the program would not
    // return.
    auto r = RunProgram({"--data-dir", dir.str(), "--set-pref", "Tutorial=1", "--scene", "Level_1", "--script",
                         script.string(), "--watch"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Loaded scene Level_1"), std::string::npos) << r.output;

    // A touch the game cannot take fails the watched run as it fails a headless one.
    WriteFile(script, "tap SpawnerSlot0\n");
    // The same tap without the wait before it comes too early, so the run ends with 1.
    r = RunProgram({"--data-dir", dir.str(), "--scene", "Level_1", "--script", script.string(), "--watch"});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Script stopped"), std::string::npos) << r.output;
}

TEST(WindowProgramTest, WithoutADisplaySaysSoInOneLineAndPointsToHeadless) {
    TempDir dir;
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Both variables are cleared by now, because SDL can open its window through Wayland as well
    // as X.
    auto r = RunProgram({"--data-dir", dir.str(), "--frames", "5"});
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("cannot open a window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    // Counts line breaks, so any extra log line around the message fails the test too.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

// Runs app::RunWindow inside the test process on the fixture's engine. Tests load a scene, then
// push SDL events from beforeFrame; these enter SDL's own queue and so pass through the window's
// event handling like real ones. The run ends after settings.frames or on SDL_QUIT, and the fields
// below show what reached the game.
class WindowTest : public EngineFixture {
protected:
    /// A scene with one button whose screen rectangle is (100, 200) - (220, 280), bottom-left origin.
    void LoadButtonScene() {
        LoadTestScene([&](Scene&) {
            auto* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            auto* go = GameObject::Create("Button", canvas);
            auto* rt = go->AddComponent<RectTransform>();
            // With anchors and pivot at zero, the anchored position is the button's bottom-left
            // corner: 100 + 120 = 220 and 200 + 80 = 280. Its centre is (160, 240), the point the
            // tests click.
            rt->anchorMin = rt->anchorMax = {0, 0};
            rt->pivot = {0, 0};
            rt->anchoredPosition = {100, 200};
            rt->sizeDelta = {120, 80};
            go->AddComponent<Image>()->sprite = "button";
            button = go->AddComponent<Button>();
            // A further call connects a new button but leaves the count as it is, so a test that
            // loads the scene twice resets clicks itself.
            button->onClick.Connect([this] { ++clicks; });
        });
    }
    // Takes window pixels with y counted down from the top, while the scene counts up from the
    // bottom. Callers therefore write 975 - y: the button's centre at 240 is pushed as 735.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // Any id but SDL_TOUCH_MOUSEID, which SDL gives to mouse events it makes from touches.
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // SDL copies the event into its queue, so the local variable may go out of scope.
        SDL_PushEvent(&e);
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    // Null until LoadButtonScene has run, and replaced by each further call.
    Button* button = nullptr;
    int clicks = 0;
    bool quit = false;
};

TEST_F(WindowTest, AClickAtTheButtonsPlaceReachesItWithOrWithoutBars) {
    HF_REQUIRE_XVFB();
    struct Case {
        int width, height;
        int barX;  // the game's left edge in the window
    };
    // 450 x 975 is the game's own shape; 900 wide shows bars of 225 on either side.
    for (Case c : {Case{450, 975, 0}, Case{900, 975, 225}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        LoadButtonScene();
        clicks = 0;
        app::WindowSettings settings;
        settings.width = c.width;
        settings.height = c.height;
        settings.frames = 12;
        settings.beforeFrame = [&](int64_t frame) {
            // A click off the button first, in the bar or beside it: nothing happens.
            if (frame == 3) {
                // 20 pixels right of the game's edge, at x 20 or 245, and 100 above the bottom:
                // left of and below the button, which begins at (100, 200).
                PushMouse(SDL_MOUSEBUTTONDOWN, c.barX + 20, 975 - 100);
                PushMouse(SDL_MOUSEBUTTONUP, c.barX + 20, 975 - 100);
            }
            if (frame == 5) {
                // The button's centre, at x 160 or 385. If the bar's 225 were not subtracted, 385
                // would lie beyond the button's right edge at 220 and the click would miss.
                PushMouse(SDL_MOUSEBUTTONDOWN, c.barX + 160, 975 - 240);
                PushMouse(SDL_MOUSEBUTTONUP, c.barX + 160, 975 - 240);
            }
        };
        int code = app::RunWindow(*engine, settings, [] {}, [&] { quit = true; });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(quit);
        EXPECT_EQ(clicks, 1);
        // The game keeps its own size in the wide window too; the bars are no part of its screen.
        EXPECT_EQ(engine->input().screenSize(), (Vec2{450, 975}));
    }
}

// What the window fed is recorded with its frames and lengths, and fed again the same way headless.
TEST_F(WindowTest, ARecordedClickAndBackReplayOnTheirFrames) {
    HF_REQUIRE_XVFB();
    TempDir dir;
    const auto file = dir.path() / "window.rec";
    LoadButtonScene();
    int backs = 0;
    engine->input().back.Connect([&] { ++backs; });
    int64_t clickedAt = -1;
    button->onClick.Connect([&] { clickedAt = engine->time().frameCount; });
    // The engine's frame count does not start at zero here, so both runs are measured from their
    // own start.
    const int64_t recordStart = engine->time().frameCount;
    {
        // This block ends the recorder's life before the file is loaded below.
        app::RecordingStart start;
        start.clock = clock->UtcNow();
        start.fixedStep = false;
        app::Recorder recorder(file, start);
        ASSERT_TRUE(recorder.ok());
        app::WindowSettings settings;
        settings.frames = 10;
        settings.observer.paused = [&](bool paused) { recorder.Pause(paused); };
        // The length and wall time of a frame are recorded before the engine runs it, and
        // FrameDone closes the frame afterwards. Window frames vary in length, which is why
        // fixedStep is false.
        settings.observer.beforeTick = [&](float dt) { recorder.Tick(dt, clock->UtcNow()); };
        settings.observer.afterTick = [&] { recorder.FrameDone(); };
        settings.beforeFrame = [&](int64_t frame) {
            if (frame == 3) {
                PushMouse(SDL_MOUSEBUTTONDOWN, 160, 975 - 240);
                PushMouse(SDL_MOUSEBUTTONUP, 160, 975 - 240);
            }
            // Three frames after the click, so the replay has to keep the two inputs on separate
            // frames.
            if (frame == 6) PushKey(SDLK_ESCAPE);
        };
        ASSERT_EQ(app::RunWindow(*engine, settings, [&] { recorder.Begin(*engine); }, [&] { recorder.End(); }), 0);
    }
    // The live run must have worked before a replay can be measured against it.
    ASSERT_EQ(clicks, 1);
    ASSERT_EQ(backs, 1);
    std::string error;
    auto recording = app::LoadRecording(file, error);
    ASSERT_TRUE(recording) << error;
    EXPECT_FALSE(recording->fixedStep);
    EXPECT_EQ(recording->screen, (Vec2{450, 975}));
    EXPECT_TRUE(recording->ended());

    // Kept aside because the replay's handler writes to the same clickedAt.
    const int64_t recordedClick = clickedAt;
    clicks = backs = 0;
    // The new scene has a new button, which needs its handler again. The back handler hangs on the
    // engine's input and is still connected, so a second one would count each press twice.
    LoadButtonScene();
    button->onClick.Connect([&] { clickedAt = engine->time().frameCount; });
    // No window runs during the replay to set the size, and the recorded positions refer to this
    // screen.
    engine->input().SetScreenSize(recording->screen);
    const int64_t replayStart = engine->time().frameCount;
    app::Replayer replay(*recording);
    float dt = 0.02f;
    WallTime at = clock->UtcNow();
    int64_t frame = 0;
    // BeforeFrame feeds a frame's input ahead of its Tick. Frames 0 to 9 are ticked and the loop
    // leaves at 10, the number recorded; the limit of 100 ends a replay that does not finish.
    for (; frame < 100; ++frame) {
        replay.BeforeFrame(*engine, frame, dt, at);
        if (replay.finished(frame)) break;
        engine->Tick(dt);
    }
    EXPECT_EQ(frame, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
    // Offsets are compared, not counts: a click 4 frames after recordStart has to come 4 frames
    // after replayStart.
    EXPECT_EQ(clickedAt - replayStart, recordedClick - recordStart) << "the click came on another frame";
}

TEST_F(WindowTest, EscapeIsTheBackSignalAndClosingTheWindowQuits) {
    HF_REQUIRE_XVFB();
    LoadButtonScene();
    int backs = 0;
    engine->input().back.Connect([&] { ++backs; });
    app::WindowSettings settings;
    // No frame limit is set in this test, so the pushed SDL_QUIT is what ends the run. The ASSERT
    // is possible here because the lambda returns nothing.
    settings.beforeFrame = [&](int64_t frame) {
        if (frame == 2) PushKey(SDLK_ESCAPE);
        if (frame == 4) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
        ASSERT_LT(frame, 100) << "the window did not close";
    };
    int frames = 0;
    // Counts completed engine frames: 0, 1, 2 and 3 make 4, as the quit is pushed ahead of frame
    // 4.
    engine->frameEnded.Connect([&] { ++frames; });
    EXPECT_EQ(app::RunWindow(*engine, settings, [] {}, [&] { quit = true; }), 0);
    EXPECT_TRUE(quit);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(frames, 4);  // the quit is seen before the fifth frame runs
}

TEST_F(WindowTest, ARewardedVideoCoversTheGameAndItsCloseButtonFailsIt) {
    HF_REQUIRE_XVFB();
    SimulatedAdSettings ads;
    // Much longer than the 20 frames of this run, so the video cannot play to its end and the
    // close button must be what ends it.
    ads.videoSeconds = 30;
    engine->services().ads = std::make_unique<SimulatedAdMediation>(ads);
    LoadButtonScene();
    // Tells three states apart: empty while the callback has not come, false for a failed video,
    // true for a completed one.
    std::optional<bool> result;
    app::WindowSettings settings;
    settings.frames = 20;
    settings.beforeFrame = [&](int64_t frame) {
        if (frame == 1) engine->services().ads->ShowRewarded("RV_Revive", [&](bool ok) { result = ok; });
        if (frame == 5) {
            // On the button under the cover: the cover takes it.
            PushMouse(SDL_MOUSEBUTTONDOWN, 160, 975 - 240);
            PushMouse(SDL_MOUSEBUTTONUP, 160, 975 - 240);
        }
        // The point is (410, 40), as 450 - 18 - 22 = 410 and 18 + 22 = 40. It is measured from the
        // top edge, so y is not taken from 975 here. Without a closable ad the ASSERTs leave
        // before the click.
        if (frame == 8) {
            auto ad = engine->services().ads->onScreen();
            ASSERT_TRUE(ad.has_value());
            ASSERT_TRUE(ad->canClose);
            // The close button sits in the top-right corner of the cover.
            PushMouse(SDL_MOUSEBUTTONDOWN, 450 - 18 - 22, 18 + 22);
            PushMouse(SDL_MOUSEBUTTONUP, 450 - 18 - 22, 18 + 22);
        }
    };
    EXPECT_EQ(app::RunWindow(*engine, settings, [] {}, [] {}), 0);
    // Zero shows that the cover kept the click on frame 5 from the button beneath it.
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(engine->services().ads->onScreen().has_value());
}

// The window's mouse reaches the world too: a drag from one egg onto an equal egg merges them.
TEST_F(WindowTest, DraggingAnEggOntoAnEqualEggMergesThem) {
    HF_REQUIRE_XVFB();
    content::ConfigureEngine(*engine);
    content::LoadGameData(engine->assets(), AssetsDir() / "data");
    engine->SetBuildList(content::BuildList());
    // The scene is looked up by name in the build list, so the list has to be set first.
    engine->LoadSceneNow(engine->BuildIndexOf("Level_1"));
    GameObject* spawnerSlot = engine->FindObjectByName("SpawnerMergeSlot0");
    GameObject* mergeSlot = engine->FindObjectByName("MergeSlot0_0");
    ASSERT_TRUE(spawnerSlot && mergeSlot);
    // Both eggs are made with 0, which makes them equal; merging them has to give level 1.
    spawnerSlot->GetComponent<SlotSpawner>()->SpawnFree(0);
    mergeSlot->GetComponent<Slot>()->Fill(Instantiate(content::EggPrefab(0)));

    // Window pixels (top-left origin) of a world point, through the game's camera.
    auto windowPoint = [&](Vec3 world) {
        // Flips y for SDL, so a screen y of 240 becomes 735. No bar offset is added, as the window
        // has the game's own shape.
        auto p = engine->input().WorldToScreenPoint(world);
        return std::pair<int, int>{int(p->x), int(975 - p->y)};
    };
    Slot* source = spawnerSlot->GetComponent<Slot>();
    Slot* target = mergeSlot->GetComponent<Slot>();
    // Measured once when the drag begins and kept, so the pointer follows a fixed line even while
    // the egg moves with it.
    std::pair<int, int> from, to;
    int64_t start = -1;  // the loading curtain covers the screen while it opens
    app::WindowSettings settings;
    // An upper bound only; normally the quit 20 frames after the drag begins ends the run.
    settings.frames = 2000;
    settings.beforeFrame = [&](int64_t frame) {
        // Once start is set, the same call goes on with f = 0 and presses the button at once.
        if (start < 0 && engine->time().unscaledTime > 2.5) start = frame;
        if (start < 0) return;
        int64_t f = frame - start;
        if (f == 0) {
            // Half-way up the egg's shell, and onto the other egg's slot.
            from = windowPoint(source->active->transform().position() + Vec3{0, 0.3f, 0});
            to = windowPoint(target->anchor().position());
            PushMouse(SDL_MOUSEBUTTONDOWN, from.first, from.second);
        } else if (f <= 10) {
            // Runs from 0.1 to 1 in ten steps: at f = 5 the pointer is half-way, and at f = 10 it
            // is on the target, where the next frame releases it.
            float t = float(f) / 10.0f;
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = int(float(from.first) + float(to.first - from.first) * t);
            e.motion.y = int(float(from.second) + float(to.second - from.second) * t);
            // Marks the left button as held, which makes the motion a drag.
            e.motion.state = SDL_BUTTON_LMASK;
            SDL_PushEvent(&e);
        } else if (f == 11) {
            // Frames 12 to 19 after this give the merge time to take place before the quit.
            PushMouse(SDL_MOUSEBUTTONUP, to.first, to.second);
        } else if (f == 20) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    };
    EXPECT_EQ(app::RunWindow(*engine, settings, [] {}, [] {}), 0);
    Placeable* merged = target->active.get();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->level, 1);
    // An empty source slot shows that its egg went into the merge.
    EXPECT_EQ(source->active.get(), nullptr);
}

TEST(LetterboxTest, KeepsThePortraitShapeCentred) {
    struct Case {
        int w, h;
        app::Letterbox expected;
    };
    // The shape is 450 : 975, and spare room is split evenly. At 900 x 975 the height sets the
    // size, leaving (900 - 450) / 2 = 225 on each side. At 450 x 1200 the width does, and (1200 -
    // 975) / 2 = 112.5 is cut to 112.
    const Case cases[] = {
        {450, 975, {0, 0, 450, 975}},
        {900, 1950, {0, 0, 900, 1950}},  // a high-density screen: twice the pixels
        {900, 975, {225, 0, 450, 975}},  // too wide: bars left and right
        {450, 1200, {0, 112, 450, 975}}, // too tall: bars above and below
        {0, 0, {0, 0, 1, 1}},            // a minimised window still gives a usable size
    };
    for (const auto& c : cases) {
        app::Letterbox b = app::FitPortrait(c.w, c.h);
        // Adds the window size to any failure below, since the loop runs all cases in one test.
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(b.x, c.expected.x);
        EXPECT_EQ(b.y, c.expected.y);
        EXPECT_EQ(b.width, c.expected.width);
        EXPECT_EQ(b.height, c.expected.height);
    }
}

}  // namespace
}  // namespace hf::test
