/*
 * Opens the desktop window and runs the frame loop that ties input, engine and drawing together.
 * Each turn fits a portrait rectangle into the window, turns SDL events into engine input, ticks
 * the engine, renders the scene with its ad overlay and presents it. The event pump shares that
 * rectangle and the last ad layout with the loop, so both must be current before events are
 * polled. The world may be drawn by a separate GPU context, which has to give the thread back to
 * SDL's renderer after each use.
 */
#include "app/sdl/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

#include "app/sdl/AudioDevice.h"
#include "app/sdl/FrameOverlay.h"
#include "platform/core/LeakCheck.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#if defined(HF_HAVE_GLES)
#include "platform/render/gles/EglContext.h"
#include "platform/render/gles/GlesWorld.h"
#endif
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/services/AdMediation.h"
#include "platform/ui/UIEvents.h"

namespace app {
namespace {

constexpr float kAspect = 9.0f / 19.5f;
// Longest step one tick may take: after a two second stall the game advances 0.25 s and the rest
// is dropped, not caught up.
constexpr float kMaxFrameSeconds = 0.25f;
constexpr Uint8 kBars[3] = {0x10, 0x13, 0x1c};

// Owns what SDL hands out during startup. The flags and null pointers record how far startup got,
// so an early return releases just what was made.
class Session {
public:
    ~Session() {
        // Order matters: the sound thread stops first, the drawing helper goes before the renderer
        // it uses, the renderer before its window, and SDL itself last.
        audio.reset();
        sdl.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        if (video) SDL_Quit();
    }
    bool video = false, ttf = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<hf::SdlRenderer> sdl;
    std::unique_ptr<AudioDevice> audio;
};

/// Feeds SDL's events to the engine. Keeps the game rectangle to map window points to game pixels.
class EventPump {
public:
    // The observer is kept by reference, so the settings must outlive the pump.
    EventPump(hf::Engine& engine, SDL_Window* window, const WindowSettings::Observer& observer)
        : engine_(engine), window_(window), observer_(observer) {}

    Letterbox box;
    hf::AdOverlayLayout ad;
    bool quit = false;

    void Poll() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        UpdateTextInput();
    }

private:
    /// Window points (logical, top-left origin) to game pixels (bottom-left origin).
    hf::Vec2 ToGame(float wx, float wy) const {
        // Window points and pixels differ on high-density displays, hence the scale. With a
        // 960x540 point window of 1920x1080 pixels and a 498x1080 box at x 711, the point (480,
        // 270) scales to (960, 540) and gives (249, 540), the middle of the game.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetWindowSizeInPixels(window_, &dw, &dh);
        const float sx = float(dw) / float(std::max(ww, 1)), sy = float(dh) / float(std::max(wh, 1));
        return {wx * sx - float(box.x), float(box.height) - (wy * sy - float(box.y))};
    }
    bool Inside(hf::Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < float(box.width) && p.y < float(box.height); }
    hf::Vec2 Clamped(hf::Vec2 p) const {
        // FitPortrait keeps both sides at least 1, so the upper bound never falls below zero, as
        // std::clamp requires.
        return {std::clamp(p.x, 0.0f, float(box.width - 1)), std::clamp(p.y, 0.0f, float(box.height - 1))};
    }

    // Starts a pointer press unless an ad covers the game or the point lies on the bars. In both
    // cases pressed_ stays as it was, so a press swallowed here sends no release later.
    void Press(hf::Vec2 p) {
        if (auto* ads = engine_.services().ads.get(); ads && ads->onScreen()) {
            // The cover takes every press; only its button does anything.
            if (ad.HitsClose({p.x, float(box.height) - p.y})) ads->CloseEarly();
            return;
        }
        if (!Inside(p)) return;
        engine_.input().PointerDown(p);
        pressed_ = true;
    }
    // A drag that leaves the game rectangle goes on along its edge; without a press, movement over
    // the bars is ignored.
    void Move(hf::Vec2 p) {
        if (pressed_ || Inside(p)) engine_.input().PointerMove(Clamped(p));
    }
    // Clamping instead of testing Inside lets a press that began in the game end even when it is
    // let go over the bars, so the engine is not left with a held pointer.
    void Release(hf::Vec2 p) {
        if (!pressed_) return;
        pressed_ = false;
        engine_.input().PointerUp(Clamped(p));
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                // The paused_ tests pass on changes only, so a repeated focus event does not pause
                // or resume twice.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !paused_) {
                    Pause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && paused_) {
                    Pause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches also arrive as finger events; take them from there only.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Press(ToGame(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Move(ToGame(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Release(ToGame(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
                if (finger_) break;  // one pointer: further fingers are ignored
                // The finger is claimed even if Press ignores it, and keeps the pointer until it
                // lifts. A second finger that stays down afterwards does not take over.
                finger_ = e.tfinger.fingerId + 1;
                Press(FingerToGame(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                if (finger_ == e.tfinger.fingerId + 1) Move(FingerToGame(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (finger_ == e.tfinger.fingerId + 1) {
                    finger_ = 0;
                    Release(FingerToGame(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_KEYDOWN:
                Key(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                // Text that arrives with no focused field is dropped, and the observer does not
                // hear of it either.
                if (engine_.ui().focused()) {
                    if (observer_.typed) observer_.typed(e.text.text);
                    engine_.ui().TypeText(e.text.text);
                }
                break;
            default:
                break;
        }
    }

    // As with typing, backspace and submit, the observer is told before the engine acts, so it
    // sees the input ahead of its effects.
    void Pause(bool paused) {
        paused_ = paused;
        if (observer_.paused) observer_.paused(paused);
        engine_.SetApplicationPaused(paused);
    }
    void Submit() {
        if (observer_.submit) observer_.submit();
        engine_.ui().Submit();
    }

    // SDL gives touches as fractions of the window, so 0.5 across a 960 point window becomes 480
    // points before the usual mapping.
    hf::Vec2 FingerToGame(float nx, float ny) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        return ToGame(nx * float(ww), ny * float(wh));
    }

    // Escape and the back key act on the topmost thing: an ad first, then the field being edited,
    // then the game. Backspace and Enter count only while a field has the focus.
    void Key(SDL_Keycode key) {
        const bool editing = engine_.ui().focused() != nullptr;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            if (auto* ads = engine_.services().ads.get(); ads && ads->onScreen()) {
                ads->CloseEarly();
            } else if (editing) {
                Submit();
            } else {
                engine_.input().Back();
            }
        } else if (editing && key == SDLK_BACKSPACE) {
            if (observer_.backspace) observer_.backspace();
            engine_.ui().Backspace();
        } else if (editing && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
            Submit();
        }
    }

    // Compares the focus with SDL's state after each batch of events, so text input is switched on
    // changes alone. A focus change made during a tick is picked up at the next poll.
    void UpdateTextInput() {
        const bool want = engine_.ui().focused() != nullptr;
        if (want && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    hf::Engine& engine_;
    SDL_Window* window_;
    const WindowSettings::Observer& observer_;
    bool pressed_ = false;
    bool paused_ = false;
    SDL_FingerID finger_ = 0;  // the finger that owns the pointer, plus one; 0 when none
};

#if defined(HF_HAVE_GLES)
/// The GPU's own context beside the window's renderer: a thread has one current context at a time,
/// so each frame borrows the thread from the renderer and hands it back.
class GpuWorld {
public:
    std::string description;

    // The context is released on success, so it is current only inside Draw and the destructor.
    bool Start(std::string& error) {
        Borrow borrow;
        if (!context_.Create(error) || !world_.Init(error)) return false;
        description = world_.Describe();
        context_.Release();
        return true;
    }
    // Releases the GPU context whether or not drawing worked. The borrow is declared first and
    // therefore ends last, after that release, when the thread is free for SDL's context again.
    bool Draw(const hf::WorldFrame& frame, std::vector<uint32_t>& image) {
        Borrow borrow;
        const bool ok = context_.MakeCurrent() && world_.Draw(frame, image);
        context_.Release();
        if (!ok) hf::Log::Info("Window: the GPU failed a frame; drawing the world on the CPU from now on");
        return ok;
    }
    ~GpuWorld() {
        if (!context_.valid()) return;
        Borrow borrow;
        if (context_.MakeCurrent()) world_.Release();  // its GL objects belong to this context
        context_.Release();
    }

private:
    // Remembers SDL's current window and context, detaches them, and puts them back at the end of
    // the scope. A renderer that does not use OpenGL has no context, and then both steps do
    // nothing.
    struct Borrow {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GLContext context = SDL_GL_GetCurrentContext();
        Borrow() {
            if (context) SDL_GL_MakeCurrent(window, nullptr);
        }
        ~Borrow() {
            if (context) SDL_GL_MakeCurrent(window, context);
        }
    };

    hf::EglContext context_;
    hf::GlesWorld world_;
};
#endif

}  // namespace

// Finds the largest centred 9:19.5 rectangle in dw by dh pixels. 1920x1080 is too wide, so height
// stays 1080, width is 498 and x is 711; 400x1000 is too narrow, so width stays 400, height is 867
// and y is 66. Sizes below 1 count as 1, which avoids dividing by zero.
Letterbox FitPortrait(int dw, int dh) {
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
    Letterbox b;
    if (float(dw) / float(dh) > kAspect) {
        b.height = dh;
        b.width = std::max(1, int(std::lround(float(dh) * kAspect)));
    } else {
        b.width = dw;
        b.height = std::max(1, int(std::lround(float(dw) / kAspect)));
    }
    b.x = (dw - b.width) / 2;
    b.y = (dh - b.height) / 2;
    return b;
}

// Returns 1 if startup fails, and then neither onStart nor onQuit has run. After the loop it
// returns 0 unless the player callback or a failed capture set another code.
int RunWindow(hf::Engine& engine, const WindowSettings& settings, const std::function<void()>& onStart,
              const std::function<void()>& onQuit) {
    // The display connection, desktop bus and drivers allocate for themselves all along; the game's
    // own code is leak-checked by the headless runs, which share everything but the window.
    [[maybe_unused]] hf::SystemLibrariesAllocate windowSession;
    // Declared ahead of the GPU world and the pump so that it is destroyed after them, while they
    // may still need the window.
    Session s;
    auto noDisplay = [](const char* why) {
        std::fprintf(stderr, "hatchfield: cannot open a window (%s); run with --headless to play without one.\n", why);
        return 1;
    };
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // SDL falls back to drawing nowhere when there is no display; that is not a window. A driver
    // named in SDL_VIDEODRIVER is the user's explicit choice and is taken as it is.
    const bool chosenDriver = env("SDL_VIDEODRIVER");
    if (!chosenDriver && !env("DISPLAY") && !env("WAYLAND_DISPLAY")) return noDisplay("no display: DISPLAY is not set");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The first finger already moves the pointer; SDL's synthetic mouse would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A busy display server can refuse a connection for a moment (seen under heavy load, right
    // after another client left); a few short retries tell that from no display at all.
    for (int attempt = 0;; ++attempt) {
        // An SDL_Init error ends the attempt at once; the retries are for an SDL that started on a
        // driver without a display. Five tries wait 100, 200, 400 and 800 ms between them, 1.5 s
        // in all.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return noDisplay(SDL_GetError());
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const bool nowhere = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        if (chosenDriver || !nowhere) break;
        // Shuts SDL down here because s.video is not set yet, so the session would not do it; the
        // next try also needs a fresh start.
        SDL_Quit();
        if (attempt == 4) return noDisplay("no display could be reached");
        SDL_Delay(100u << attempt);
    }
    s.video = true;
    s.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) return noDisplay(SDL_GetError());
    // 180x390 has the game's own 9:19.5 shape, so the smallest window has no bars.
    SDL_SetWindowMinimumSize(s.window, 180, 390);
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer || TTF_Init() != 0) {
        std::fprintf(stderr, "hatchfield: cannot draw in the window (%s)\n", SDL_GetError());
        return 1;
    }
    s.ttf = true;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    // Asks the renderer itself, since this flag later decides both smoothing and frame pacing.
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    hf::Log::Info(std::string("Window: drawing with ") + info.name + (software ? " (software)" : ""));
    s.sdl = std::make_unique<hf::SdlRenderer>(s.renderer);
    // An engine whose audio service is missing or is not a Mixer gets no device and plays
    // silently.
    if (auto* mixer = dynamic_cast<hf::Mixer*>(engine.services().audio.get())) s.audio = std::make_unique<AudioDevice>(*mixer);

    hf::SceneRenderer frame;
    // Without a GPU the window draws the world once per pixel; with one there is time to smooth it.
    frame.supersample = software ? 1 : 2;
#if defined(HF_HAVE_GLES)
    // The world on the GPU, offscreen, read back under the same 2D pass: the frame stays the one
    // the screenshot and the tests see.
    GpuWorld gpu;
    if (settings.gpu) {
        std::string error;
        if (gpu.Start(error)) {
            hf::Log::Info("Window: world drawn with " + gpu.description);
            // Raised even when SDL's renderer is software, because the GPU now does the costly
            // world drawing.
            frame.supersample = 2;
            frame.worldDrawer = [&gpu](const hf::WorldFrame& f, std::vector<uint32_t>& image) { return gpu.Draw(f, image); };
        } else {
            hf::Log::Info("Window: no OpenGL ES 3 (" + error + "); drawing the world on the CPU");
        }
    }
#else
    if (settings.gpu) hf::Log::Info("Window: built without OpenGL ES 3; drawing the world on the CPU");
#endif
    EventPump pump(engine, s.window, settings.observer);
    {
        int dw = 1, dh = 1;
        SDL_GetRendererOutputSize(s.renderer, &dw, &dh);
        // The size is set before onStart, so code run there already sees the real screen size.
        pump.box = FitPortrait(dw, dh);
        engine.input().SetScreenSize({float(pump.box.width), float(pump.box.height)});
    }
    onStart();
    int exitCode = 0;
    // Read after onStart, so its loading time does not count towards the first tick.
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    for (int64_t n = 0; !pump.quit; ++n) {
        int dw = 1, dh = 1;
        SDL_GetRendererOutputSize(s.renderer, &dw, &dh);
        // Measured anew each frame and before polling, so after a resize the events are mapped
        // with the new rectangle.
        pump.box = FitPortrait(dw, dh);
        engine.input().SetScreenSize({float(pump.box.width), float(pump.box.height)});
        if (settings.beforeFrame) settings.beforeFrame(n);
        pump.Poll();
        if (pump.quit) break;
        // The player callback runs after the real input and before the tick, so what it does takes
        // effect in this frame. Returning false ends the loop without another tick.
        if (settings.player && !settings.player(exitCode)) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = std::min(float(double(now - last) / ticksPerSecond), kMaxFrameSeconds);
        last = now;
        if (settings.observer.beforeTick) settings.observer.beforeTick(dt);
        engine.Tick(dt);
        if (settings.observer.afterTick) settings.observer.afterTick();

        frame.Render(engine, pump.box.width, pump.box.height);
        // Kept for the next poll: a press is tested against the close button of the frame that was
        // last shown.
        pump.ad = AddFrameOverlays(engine, frame);
        SDL_SetRenderDrawColor(s.renderer, kBars[0], kBars[1], kBars[2], 255);
        // Clears the whole window, so the bars beside the game do not keep old pixels.
        SDL_RenderClear(s.renderer);
        const SDL_Rect viewport{pump.box.x, pump.box.y, pump.box.width, pump.box.height};
        s.sdl->Draw(frame, viewport);

        // n counts from 0, so with frames set to 1 the first frame is the last.
        const bool lastFrame = settings.frames && n + 1 >= *settings.frames;
        if (lastFrame && !settings.captureFile.empty()) {
            std::vector<uint32_t> pixels;
            std::string error;
            // Must read before SDL_RenderPresent, after which the back buffer's contents are
            // undefined.
            if (!hf::ReadPixels(s.renderer, viewport, pixels, error) ||
                !hf::WritePng(settings.captureFile, viewport.w, viewport.h, pixels.data(), error)) {
                std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
                exitCode = 1;
            }
        }
        SDL_RenderPresent(s.renderer);
        if (lastFrame) break;
        if (software) {
            // No vsync to pace us: about 60 frames a second.
            const double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            // The delay is cut to whole milliseconds: a frame that took 6 ms leaves 10.67 and
            // sleeps 10.
            if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
        }
    }
    // Runs while the window, sound and GPU context still exist; they are released on return.
    onQuit();
    return exitCode;
}

}  // namespace app
