#pragma once
// Shows a SceneRenderer's frame on an SDL_Renderer: the world image as a streaming texture, then
// the draw list (triangles through SDL_RenderGeometry, texts and icons through SdlText), inside a
// viewport of the render target. Works on any SDL_Renderer, including the software one on an
// off-screen surface (screenshots, the benchmark).
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/SceneRenderer.h"
#include "platform/render/sdl/SdlText.h"

namespace hf {

class SdlRenderer {
public:
    /// The renderer must outlive this object. TTF_Init must have succeeded.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Draws `frame` (its world image and draw list) at `viewport`, whose size should be the
    /// frame's. Does not clear outside the viewport or present.
    void Draw(SceneRenderer& frame, const SDL_Rect& viewport);
    /// Draws `frame` on a software renderer's own surface, copying the world image straight into
    /// its pixels (no texture upload and blit). The surface must be ARGB8888 of the frame's size.
    void DrawOnSurface(SceneRenderer& frame, SDL_Surface* surface);
    SDL_Renderer* renderer() const { return renderer_; }
    SdlText& text() { return text_; }

private:
    void PlayBack(const DrawList& list);

    SDL_Renderer* renderer_;
    SdlText text_;
    SDL_Texture* world_ = nullptr;
    int worldW_ = 0, worldH_ = 0;
};

/// Reads `rect` of the renderer's target as 0xAARRGGBB rows (false with `error` when it cannot).
bool ReadPixels(SDL_Renderer* renderer, const SDL_Rect& rect, std::vector<uint32_t>& out, std::string& error);

}  // namespace hf
