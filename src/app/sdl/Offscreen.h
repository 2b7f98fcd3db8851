#pragma once
// The real renderer on an off-screen surface with SDL's software renderer: screenshots and the
// render benchmark. Needs no display and no GPU.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/SceneRenderer.h"

namespace hf {
class Engine;
class SdlRenderer;
class TextFonts;
}  // namespace hf

namespace app {

class Offscreen {
public:
    /// `width` x `height` pixels. `ok()` is false (and `error()` says why) when SDL cannot make it.
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    hf::SceneRenderer& scene() { return scene_; }
    /// The font metrics the frame's texts are laid out with; valid while ok().
    hf::TextFonts& fonts();

    /// Renders one frame of the engine's scenes (and the advertisement on screen, if any).
    void Render(hf::Engine& engine);
    /// The last frame, 0xAARRGGBB, rows top to bottom.
    const std::vector<uint32_t>& pixels();
    bool WritePng(const std::filesystem::path& file, std::string& error);

private:
    int width_, height_;
    std::string error_;
    bool ttfInit_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<hf::SdlRenderer> sdl_;
    hf::SceneRenderer scene_;
    std::vector<uint32_t> pixels_;
};


}  // namespace app
