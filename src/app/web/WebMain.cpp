// hatchfield in the browser: the same Game as the desktop's, driven by the page (web/shell.js).
// The page owns the canvas, the letterbox, the pointer, keys, the hidden text field for the phone's
// keyboard, sound and the IndexedDB sync; it calls the hf_* functions below and this file calls
// back through the EM_JS functions. The frame: real time since the last frame (at most 0.25 s)
// goes to Engine::Tick, then the frame is drawn on the CPU (the world with WebGL 2 on ?renderer=gpu)
// and put on the canvas.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "app/SafeInsets.h"
#include "app/Script.h"
#include "app/sdl/FrameOverlay.h"
#include "app/web/CpuCanvas.h"
#include "game/framework/SaveData.h"
#include "game/ui/SafeArea.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/gles/GlesWorld.h"
#include "platform/services/AdMediation.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/ui/UIEvents.h"

// clang-format off
EM_JS(void, hf_js_present, (const void* rgba, int width, int height), {
    Module.hfPresent(rgba, width, height);
});
EM_JS(void, hf_js_text_input, (int wanted), {
    Module.hfTextInput(wanted !== 0);
});
// The world's GPU context lives on a canvas of its own: the page's canvas shows the finished frame.
EM_JS(void, hf_js_gl_canvas, (), {
    if (document.getElementById('hf-gl')) return;
    const c = document.createElement('canvas');
    c.id = 'hf-gl';
    c.width = c.height = 1;
    c.style.display = 'none';
    document.body.appendChild(c);
});
EM_JS(int, hf_js_icon, (unsigned codepoint, int side, void* rgba), {
    return Module.hfIcon(codepoint, side, rgba) ? 1 : 0;
});
// env(safe-area-inset-*) resolves only in CSS: a hidden probe padded by the insets tells them
// (non-zero only with viewport-fit=cover). Ten floats: the insets, the canvas's box, the viewport.
EM_JS(int, hf_js_page_geometry, (float* out), {
    let probe = document.getElementById('hf-safe-area');
    if (!probe) {
        probe = document.createElement('div');
        probe.id = 'hf-safe-area';
        probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
            'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) ' +
            'env(safe-area-inset-left,0px)';
        document.body.appendChild(probe);
    }
    const s = getComputedStyle(probe), c = Module.canvas.getBoundingClientRect();
    const px = (v) => parseFloat(v) || 0;
    HEAPF32.set([px(s.paddingLeft), px(s.paddingTop), px(s.paddingRight), px(s.paddingBottom),
                 c.left, c.top, c.width, c.height, window.innerWidth, window.innerHeight], out >> 2);
    return 1;
});
// clang-format on

namespace {

constexpr float kMaxFrameSeconds = 0.25f;

struct WebGame {
    app::Options options;
    std::unique_ptr<app::Game> game;
    hf::SceneRenderer frame;
    hf::GlesWorld gpu;
    std::unique_ptr<app::CpuCanvas> canvas;
    hf::AdOverlayLayout ad;
    int width = 450, height = 975;  // the game's pixels: the canvas's, at the device's density
    double last = 0;
    bool pressed = false, textWanted = false;
    std::vector<float> mix;
    double frameMs = 0;      // work of the last frames, smoothed
    double lastFrameMs = 0;  // work of the last frame
    bool fixedSafeArea = false;  // the address gave --safe-area
};

WebGame* g_web = nullptr;

/// Hands the world to WebGL 2 when the browser has it; the CPU keeps it otherwise, or after a
/// failed frame.
void StartGpu(WebGame& w) {
    hf_js_gl_canvas();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = attributes.depth = attributes.stencil = attributes.antialias = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#hf-gl", &attributes);
    std::string error = "the browser has no WebGL 2";
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS ||
        !w.gpu.Init(error)) {
        hf::Log::Info("Web: " + error + "; drawing the world on the CPU");
        return;
    }
    hf::Log::Info("Web: world drawn with " + w.gpu.Describe());
    w.frame.worldDrawer = [&w](const hf::WorldFrame& f, std::vector<uint32_t>& image) {
        if (w.gpu.Draw(f, image)) return true;
        hf::Log::Info("Web: WebGL failed a frame; drawing the world on the CPU from now on");
        return false;
    };
}
hf::Vec2 g_located;

/// The page's safe area on the canvas, as --safe-area gives it on the desktop.
std::array<int, 4> PageSafeInsets() {
    float v[10] = {};
    if (!hf_js_page_geometry(v)) return {0, 0, 0, 0};
    const app::PageGeometry page{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
    return app::SafeInsetsOnCanvas(page, hf::DesktopDeviceInfo::kPhoneScreen);
}

/// The screens keep clear of what the page reports now (a turned phone, a resized window), those
/// on show as well as those built later; the address's own --safe-area stays as given.
void FollowPageSafeArea(WebGame& w) {
    if (w.fixedSafeArea) return;
    hf::Engine& engine = w.game->engine();
    auto* device = dynamic_cast<hf::DesktopDeviceInfo*>(engine.services().device.get());
    if (!device) return;
    const hf::ScreenRect before = device->safeArea();
    const auto [left, top, right, bottom] = PageSafeInsets();
    device->SetSafeInsets(float(left), float(top), float(right), float(bottom));
    if (device->safeArea() == before) return;
    for (SafeArea* area : engine.FindObjectsOfType<SafeArea>(true)) area->Apply();
}

bool Inside(hf::Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < float(g_web->width) && p.y < float(g_web->height); }
hf::Vec2 Clamped(hf::Vec2 p) {
    return {std::clamp(p.x, 0.0f, float(g_web->width - 1)), std::clamp(p.y, 0.0f, float(g_web->height - 1))};
}

void Frame() {
    WebGame& w = *g_web;
    hf::Engine& engine = w.game->engine();
    const double now = emscripten_get_now();
    const float dt = std::min(float((now - w.last) / 1000.0), kMaxFrameSeconds);
    w.last = now;
    engine.input().SetScreenSize({float(w.width), float(w.height)});
    engine.Tick(dt);
    w.frame.Render(engine, w.width, w.height);
    w.ad = app::AddFrameOverlays(engine, w.frame);
    w.canvas->Draw(w.frame, w.frame.drawList());
    hf_js_present(w.canvas->pixels().data(), w.width, w.height);
    const bool want = engine.ui().focused() != nullptr;
    if (want != w.textWanted) {
        w.textWanted = want;
        hf_js_text_input(want);
    }
    const double spent = emscripten_get_now() - now;
    w.lastFrameMs = spent;
    w.frameMs = w.frameMs == 0 ? spent : w.frameMs * 0.9 + spent * 0.1;
}

}  // namespace

extern "C" {

/// The game's size in canvas pixels (the letterboxed 9 : 19.5 box at the device's density).
EMSCRIPTEN_KEEPALIVE void hf_resize(int width, int height) {
    if (!g_web) return;
    g_web->width = std::max(width, 1);
    g_web->height = std::max(height, 1);
    FollowPageSafeArea(*g_web);
}

/// A pointer event in canvas pixels, origin top-left: 0 down, 1 move, 2 up, 3 cancel.
EMSCRIPTEN_KEEPALIVE void hf_pointer(int kind, float x, float y) {
    if (!g_web) return;
    WebGame& w = *g_web;
    hf::Engine& engine = w.game->engine();
    // The engine's screen points have their origin at the bottom-left.
    const hf::Vec2 p{x, float(w.height) - y};
    switch (kind) {
        case 0:
            if (auto* ads = engine.services().ads.get(); ads && ads->onScreen()) {
                // The cover takes every press; only its button does anything.
                if (w.ad.HitsClose({x, y})) ads->CloseEarly();
                return;
            }
            if (!Inside(p)) return;
            engine.input().PointerDown(p);
            w.pressed = true;
            break;
        case 1:
            if (w.pressed || Inside(p)) engine.input().PointerMove(Clamped(p));
            break;
        default:
            if (!w.pressed) return;
            w.pressed = false;
            engine.input().PointerUp(Clamped(p));
            break;
    }
}

/// The phone's back button (or Escape).
EMSCRIPTEN_KEEPALIVE void hf_back() {
    if (!g_web) return;
    hf::Engine& engine = g_web->game->engine();
    if (auto* ads = engine.services().ads.get(); ads && ads->onScreen()) ads->CloseEarly();
    else if (engine.ui().focused()) engine.ui().Submit();
    else engine.input().Back();
}

/// Text typed into the focused field (UTF-8).
EMSCRIPTEN_KEEPALIVE void hf_type(const char* utf8) {
    if (g_web && g_web->game->engine().ui().focused()) g_web->game->engine().ui().TypeText(utf8);
}

/// 0 backspace, 1 enter.
EMSCRIPTEN_KEEPALIVE void hf_edit_key(int key) {
    if (!g_web || !g_web->game->engine().ui().focused()) return;
    if (key == 0) g_web->game->engine().ui().Backspace();
    else g_web->game->engine().ui().Submit();
}

/// The page was hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void hf_set_paused(int paused) {
    if (g_web) g_web->game->engine().SetApplicationPaused(paused != 0);
}

/// Mixes `frames` stereo frames for the audio worklet; the samples are at the returned pointer,
/// interleaved. Null without sound.
EMSCRIPTEN_KEEPALIVE const float* hf_mix(int frames) {
    if (!g_web) return nullptr;
    auto* mixer = dynamic_cast<hf::Mixer*>(g_web->game->engine().services().audio.get());
    if (!mixer || frames <= 0) return nullptr;
    g_web->mix.resize(size_t(frames) * 2);
    mixer->MixFloat(g_web->mix.data(), frames, 2);
    return g_web->mix.data();
}

/// Where a finger reaches the active object `name`, in canvas pixels (origin top-left), in
/// hf_located_x / _y; false when there is no such object on screen. Tests tap through it.
EMSCRIPTEN_KEEPALIVE int hf_locate(const char* name) {
    if (!g_web) return 0;
    hf::Engine& engine = g_web->game->engine();
    hf::GameObject* object = engine.FindObjectByName(name);
    if (!object) return 0;
    auto p = app::ScreenPointOf(engine, *object);
    if (!p) return 0;
    g_located = {p->x, float(g_web->height) - p->y};
    return 1;
}
EMSCRIPTEN_KEEPALIVE float hf_located_x() { return g_located.x; }
EMSCRIPTEN_KEEPALIVE float hf_located_y() { return g_located.y; }

/// The stored money balance (tests check that it survives a reload).
EMSCRIPTEN_KEEPALIVE float hf_money() { return g_web ? SaveData::Money() : 0; }

EMSCRIPTEN_KEEPALIVE int hf_sample_rate() { return hf::Mixer::sampleRate(); }

/// Milliseconds of work per frame (smoothed): the frame benchmark reads it.
EMSCRIPTEN_KEEPALIVE double hf_frame_ms() { return g_web ? g_web->frameMs : 0; }
/// Whether the world is drawn with WebGL (the benchmark names the path it measured).
EMSCRIPTEN_KEEPALIVE int hf_world_on_gpu() { return g_web && g_web->frame.worldDrawer; }
EMSCRIPTEN_KEEPALIVE double hf_last_frame_ms() { return g_web ? g_web->lastFrameMs : 0; }

}  // extern "C"

int main(int argc, char** argv) {
    // The page passes the address's query as options (?scene=Village&set-pref=money=5000).
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    static WebGame web;
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hatchfield: the page's options: %s; starting without them.\n", parsed.error.c_str());
        parsed = {};
    }
    web.options = parsed.options;
    web.options.headless = false;
    web.options.dataDir = "/data";  // IndexedDB, mounted and loaded by the page before main
    web.fixedSafeArea = web.options.safeArea.has_value();
    if (!web.fixedSafeArea) web.options.safeArea = PageSafeInsets();
    std::string error;
    web.game = std::make_unique<app::Game>(web.options, error);
    if (!error.empty() || !web.game->ApplyPreferences(web.options, error)) {
        std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
        return 1;
    }
    web.canvas = std::make_unique<app::CpuCanvas>("/fonts/DejaVuSans-Bold.ttf", [](uint32_t cp, int side, uint8_t* rgba) {
        return hf_js_icon(cp, side, rgba) != 0;
    });
    g_web = &web;
    // WebGL only when asked (?renderer=gpu): reading its image back each frame measured slower than
    // the CPU drawing the world itself, most of all at full density.
    if (std::find(args.begin(), args.end(), "--renderer") != args.end() && web.options.gpuRenderer) StartGpu(web);
    EM_ASM({ Module.hfStarted(); });
    web.game->engine().input().SetScreenSize({float(web.width), float(web.height)});
    web.game->Boot();
    web.last = emscripten_get_now();
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
