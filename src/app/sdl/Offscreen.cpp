/*
 * Renders engine frames into a memory surface and hands them out as pixels or a PNG. Construction
 * either completes or leaves a message in error_, which the other steps test through ok(). Render
 * must come before pixels or WritePng, since both read back whatever was drawn last.
 */
#include "app/sdl/Offscreen.h"

#include <SDL_ttf.h>

#include "app/sdl/FrameOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/PngFile.h"
#include "platform/render/sdl/SdlRenderer.h"

namespace app {

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start the font renderer: ") + TTF_GetError();
        return;
    }
    ttfInit_ = true;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves renderer_ null too, so one test covers both failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot create an off-screen renderer: ") + SDL_GetError();
        return;
    }
    sdl_ = std::make_unique<hf::SdlRenderer>(renderer_);
}

Offscreen::~Offscreen() {
    // Goes first because it draws through renderer_; as a member it would otherwise outlive it.
    sdl_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttfInit_) TTF_Quit();
}

void Offscreen::Render(hf::Engine& engine) {
    if (!ok()) return;
    engine.input().SetScreenSize({float(width_), float(height_)});
    scene_.Render(engine, width_, height_);
    AddFrameOverlays(engine, scene_);
    sdl_->DrawOnSurface(scene_, surface_);
    // SDL batches draw commands; flushing makes them reach the surface.
    SDL_RenderFlush(renderer_);
}

hf::TextFonts& Offscreen::fonts() { return sdl_->text().fonts(); }

// The returned reference is to a buffer that the next call refills.
const std::vector<uint32_t>& Offscreen::pixels() {
    pixels_.clear();
    if (!ok()) return pixels_;
    std::string error;
    hf::ReadPixels(renderer_, SDL_Rect{0, 0, width_, height_}, pixels_, error);
    return pixels_;
}

bool Offscreen::WritePng(const std::filesystem::path& file, std::string& error) {
    if (!ok()) {
        error = error_;
        return false;
    }
    const auto& p = pixels();
    return hf::WritePng(file, width_, height_, p.data(), error);
}

}  // namespace app
