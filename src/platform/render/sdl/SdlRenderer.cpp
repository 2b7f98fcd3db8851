/*
 * Puts a finished frame on an SDL renderer in two layers: the world image first, then the draw
 * list played back in order on top of it. The image travels either through a streaming texture
 * kept between frames or, when a matching surface is given, by a direct copy into its pixels. Both
 * paths end by advancing the text cache by one frame, so a frame should be drawn once. ReadPixels
 * fetches the result from the render target.
 */
#include "platform/render/sdl/SdlRenderer.h"

#include <cstddef>
#include <cstring>

#include "platform/core/Log.h"

namespace hf {

// PlayBack casts the vertex array to SDL_Vertex without converting it, so size and member offsets
// must agree.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must have SDL_Vertex's layout");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex must have SDL_Vertex's layout");
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord), "DrawVertex must have SDL_Vertex's layout");

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

SdlRenderer::~SdlRenderer() {
    if (world_) SDL_DestroyTexture(world_);
}

void SdlRenderer::Draw(SceneRenderer& frame, const SDL_Rect& viewport) {
    SDL_RenderSetViewport(renderer_, &viewport);
    const int w = frame.width(), h = frame.height();
    // Remade only when the frame size changes or the last creation failed.
    if (!world_ || worldW_ != w || worldH_ != h) {
        if (world_) SDL_DestroyTexture(world_);
        world_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        worldW_ = w;
        worldH_ = h;
        if (!world_) Log::Info(std::string("Renderer: cannot create the world texture: ") + SDL_GetError());
    }
    // The upload reads w * h pixels, so a shorter image is skipped; the draw list is still played.
    if (world_ && frame.worldImage().size() >= size_t(w) * size_t(h)) {
        SDL_UpdateTexture(world_, nullptr, frame.worldImage().data(), w * 4);
        SDL_Rect dst{0, 0, viewport.w, viewport.h};
        SDL_RenderCopy(renderer_, world_, nullptr, &dst);
    }
    PlayBack(frame.drawList());
    text_.EndFrame();
    SDL_RenderSetViewport(renderer_, nullptr);
}

void SdlRenderer::DrawOnSurface(SceneRenderer& frame, SDL_Surface* surface) {
    const int w = frame.width(), h = frame.height();
    // The row copy needs equal sizes and the same four-byte pixels; anything else takes the
    // texture path.
    if (!surface || surface->w != w || surface->h != h || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        frame.worldImage().size() < size_t(w) * size_t(h))
        return Draw(frame, SDL_Rect{0, 0, w, h});
    SDL_RenderFlush(renderer_);  // what is queued must not land on top of the new image later
    SDL_LockSurface(surface);
    const uint32_t* src = frame.worldImage().data();
    // Goes row by row because the surface's pitch may be larger than w * 4 bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch), src + size_t(y) * size_t(w),
                    size_t(w) * 4);
    SDL_UnlockSurface(surface);
    PlayBack(frame.drawList());
    text_.EndFrame();
}

void SdlRenderer::PlayBack(const DrawList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawKind::Triangles:
                // With no index list, each three vertices in turn form a triangle; first and count
                // are in vertices.
                if (c.count) SDL_RenderGeometry(renderer_, nullptr, vertices + c.first, int(c.count), nullptr, 0);
                break;
            case DrawKind::Text:
                text_.DrawText(c);
                break;
            case DrawKind::Icon:
                text_.DrawIcon(c.codepoint, {c.rect.x, c.rect.y, c.rect.width, c.rect.height}, c.tint);
                break;
        }
    }
}

bool ReadPixels(SDL_Renderer* renderer, const SDL_Rect& rect, std::vector<uint32_t>& out, std::string& error) {
    out.resize(size_t(rect.w) * size_t(rect.h));
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, out.data(), rect.w * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    for (uint32_t& p : out) p |= 0xff000000u;  // the frame is opaque; targets without alpha read 0
    return true;
}

}  // namespace hf
