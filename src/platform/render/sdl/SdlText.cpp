/*
 * Draws strings and icons with SDL_ttf and caches what that costs: fonts by pixel size, string
 * textures by size and text, icon textures by codepoint and size, and full-size icon glyphs by
 * codepoint. DrawText passes the command to DrawTextCommand with this object as both the source of
 * font metrics and the sink for the output. Textures are rendered in white and tinted when drawn,
 * so a new colour needs no new texture. EndFrame moves the frame counter that ages the textures,
 * while fonts and glyphs stay until destruction.
 */
#include "platform/render/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/IconSet.h"

namespace hf {
namespace {

const char* const kTextFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
const char* const kIconFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
};
// The colour icon font is a bitmap font with one size; scalable fallbacks are opened at it too.
constexpr int kIconFontSize = 109;
constexpr int kMinPx = kTextMinPx, kMaxPx = kTextMaxPx;

// Array order is the order of preference. The error_code overload makes a failed check count as
// not found instead of throwing, and an empty string means none exists.
template <size_t N>
std::string FirstExisting(const char* const (&paths)[N]) {
    std::error_code ec;
    for (const char* p : paths)
        if (std::filesystem::exists(p, ec)) return p;
    return {};
}

// Clamps to 0..1 and rounds to nearest, so 0.5 becomes 128 and values above 1 become 255.
uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Area-averaged downscale of an ARGB8888 surface, fitted into size x size and centred.
SDL_Surface* Downscale(SDL_Surface* src, int size) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    SDL_FillRect(dst, nullptr, 0);
    // Scaling by the longer side keeps the proportions: a 136 x 128 glyph at size 32 becomes 32 x
    // 30, one row down from the top. The minimum of 1 keeps a very thin glyph visible and the
    // divisions below valid.
    const float scale = float(size) / float(std::max(src->w, src->h));
    const int dw = std::max(1, int(std::lround(float(src->w) * scale)));
    const int dh = std::max(1, int(std::lround(float(src->h) * scale)));
    const int ox = (size - dw) / 2, oy = (size - dh) / 2;
    SDL_LockSurface(src);
    const auto* sp = static_cast<const uint8_t*>(src->pixels);
    auto* dp = static_cast<uint8_t*>(dst->pixels);
    for (int y = 0; y < dh; ++y) {
        // Neighbouring ranges meet without gaps: with 128 rows going into 30, row 0 averages
        // source rows 0 to 3 and row 1 rows 4 to 7. When enlarging, a range could be empty, so it
        // is widened to one row.
        const int sy0 = y * src->h / dh, sy1 = std::max(sy0 + 1, (y + 1) * src->h / dh);
        for (int x = 0; x < dw; ++x) {
            const int sx0 = x * src->w / dw, sx1 = std::max(sx0 + 1, (x + 1) * src->w / dw);
            // Premultiplied sums, so transparent pixels do not darken the edges.
            uint64_t a = 0, r = 0, g = 0, b = 0;
            for (int yy = sy0; yy < sy1; ++yy) {
                const auto* row = reinterpret_cast<const uint32_t*>(sp + size_t(yy) * size_t(src->pitch));
                for (int xx = sx0; xx < sx1; ++xx) {
                    uint32_t p = row[xx], pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xff) * pa;
                    g += ((p >> 8) & 0xff) * pa;
                    b += (p & 0xff) * pa;
                }
            }
            // Alpha is averaged over all n pixels, colour only by alpha weight. One opaque red
            // pixel among three clear ones gives alpha 63 and still full red. Dividing by a also
            // undoes the premultiplication, so the result has straight alpha.
            const uint64_t n = uint64_t(sx1 - sx0) * uint64_t(sy1 - sy0);
            uint32_t out = 0;
            if (a > 0)
                out = uint32_t(a / n) << 24 | uint32_t(r / a) << 16 | uint32_t(g / a) << 8 | uint32_t(b / a);
            reinterpret_cast<uint32_t*>(dp + size_t(y + oy) * size_t(dst->pitch))[x + ox] = out;
        }
    }
    SDL_UnlockSurface(src);
    return dst;
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
    textFontPath_ = FirstExisting(kTextFonts);
    iconFontPath_ = FirstExisting(kIconFonts);
    if (textFontPath_.empty()) Log::Info("Renderer: no UI font found (install fonts-dejavu-core); texts are not drawn.");
    if (!iconFontPath_.empty()) {
        iconFont_ = TTF_OpenFont(iconFontPath_.c_str(), kIconFontSize);
        if (!iconFont_) Log::Info("Renderer: cannot open the icon font " + iconFontPath_ + ": " + TTF_GetError());
    }
    // Reached both when no file exists and when opening failed; clearing the path keeps
    // hasIconFont in step with iconFont_.
    if (!iconFont_) {
        iconFontPath_.clear();
        Log::Info("Renderer: no icon font found (install fonts-noto-color-emoji); icons are not drawn.");
    }
}

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it.
SdlText::~SdlText() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : icons_) SDL_DestroyTexture(t.texture);
    for (auto& [cp, s] : iconGlyphs_) SDL_FreeSurface(s);
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (iconFont_) TTF_CloseFont(iconFont_);
}

TTF_Font* SdlText::Font(int px) {
    if (textFontPath_.empty()) return nullptr;
    // The clamped size is the key, so requests beyond a limit share that limit's font.
    px = std::clamp(px, kMinPx, kMaxPx);
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(textFontPath_.c_str(), px);
    if (!f) {
        Log::Info("Renderer: cannot open " + textFontPath_ + ": " + TTF_GetError() + "; texts are not drawn.");
        // Turns text off at every size, so the failed open is neither retried nor logged again for
        // each string.
        textFontPath_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[px] = f;
    return f;
}

SdlText::Texture* SdlText::TextTexture(const std::string& text, int px) {
    std::string key = std::to_string(px);
    // The separator keeps size and text apart: without it, size 12 with "34" and size 123 with "4"
    // would share the key "1234".
    key += '\x1f';
    key += text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font(px);
        if (!font) return nullptr;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        Texture t;
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
        // A failed render is stored too, with a null texture, so it is not repeated each frame.
        // The returned pointer stays valid until EndFrame drops the entry.
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

SdlText::Texture* SdlText::IconTexture(uint32_t codepoint, int px) {
    if (!iconFont_) return nullptr;
    // Sizes in steps, so an icon that grows in a tween reuses a few textures.
    px = std::clamp(px < 32 ? (px + 1) / 2 * 2 : (px + 3) / 4 * 4, 2, kMaxPx);
    // The size fills the low 16 bits, the codepoint those above. Sizes were rounded up first: 17
    // to 18, 33 to 36.
    const uint64_t key = uint64_t(codepoint) << 16 | uint64_t(px);
    auto it = icons_.find(key);
    if (it == icons_.end()) {
        // The glyph is rendered once at the icon font's own size and scaled down for each size
        // asked for. A null entry records a codepoint the font lacks, so it is not looked up
        // again.
        auto g = iconGlyphs_.find(codepoint);
        if (g == iconGlyphs_.end()) {
            SDL_Surface* glyph = nullptr;
            if (TTF_GlyphIsProvided32(iconFont_, codepoint)) {
                SDL_Surface* raw = TTF_RenderGlyph32_Blended(iconFont_, codepoint, SDL_Color{255, 255, 255, 255});
                if (raw) {
                    glyph = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                    SDL_FreeSurface(raw);
                }
            }
            g = iconGlyphs_.emplace(codepoint, glyph).first;
        }
        Texture t;
        if (g->second) {
            if (SDL_Surface* small = Downscale(g->second, px)) {
                t.texture = SDL_CreateTextureFromSurface(renderer_, small);
                t.w = small->w;
                t.h = small->h;
                SDL_FreeSurface(small);
                if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = icons_.emplace(key, t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void SdlText::DrawIcon(uint32_t codepoint, const SDL_FRect& rect, Color tint) {
    const int px = int(std::lround(std::min(rect.w, rect.h)));
    if (px < 2) return;
    Texture* t = IconTexture(codepoint, px);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(t->texture, Byte(tint.a));
    // Drawn at the exact side asked for, not the texture's stepped size, and centred: a 40 x 30
    // rect gets a 30 pixel square moved 5 to the right.
    const float side = std::min(rect.w, rect.h);
    SDL_FRect dst{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

float SdlText::Ascent(int px) { return float(TTF_FontAscent(Font(px))); }
float SdlText::LineSkip(int px) { return float(TTF_FontLineSkip(Font(px))); }

float SdlText::Measure(const std::string& text, int px) {
    int w = 0, h = 0;
    TTF_SizeUTF8(Font(px), text.c_str(), &w, &h);
    return float(w);
}

bool SdlText::HasGlyph(uint32_t codepoint, int px) { return TTF_GlyphIsProvided32(Font(px), codepoint) != 0; }

float SdlText::String(const std::string& text, int px, float x, float top, Color col, bool shadow) {
    Texture* t = TextTexture(text, px);
    if (!t) return 0;
    // The shadow is the same texture, tinted dark at 35% of the text's alpha and drawn first so
    // the text covers it. It sits at least one pixel lower, two at size 28. The tint stays on the
    // cached texture, so it is set again before each copy.
    if (shadow) {
        const float off = std::max(1.0f, float(px) / 14.0f);
        SDL_SetTextureColorMod(t->texture, 20, 24, 40);
        SDL_SetTextureAlphaMod(t->texture, Byte(col.a * 0.35f));
        SDL_FRect under{x, top + off, float(t->w), float(t->h)};
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &under);
    }
    SDL_SetTextureColorMod(t->texture, Byte(col.r), Byte(col.g), Byte(col.b));
    SDL_SetTextureAlphaMod(t->texture, Byte(col.a));
    SDL_FRect dst{x, top, float(t->w), float(t->h)};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    return float(t->w);
}

void SdlText::Icon(uint32_t codepoint, float x, float y, float side, Color tint) {
    DrawIcon(codepoint, {x, y, side, side}, tint);
}

void SdlText::Caret(float x, float y, float width, float height, Color color) {
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_FRect bar{x, y, width, height};
    SDL_RenderFillRectF(renderer_, &bar);
}

void SdlText::DrawText(const DrawCommand& c) {
    if (!c.runs || textFontPath_.empty()) return;
    DrawTextCommand(c, *this, *this, lines_);
}

void SdlText::EndFrame() {
    ++frame_;
    // Sweeps only every 60th frame, so an entry can outlive the limit a little: one last used in
    // frame 10 survives the sweep at 300 and goes at 360.
    if (frame_ % 60) return;
    constexpr uint64_t kKeepFrames = 300;
    std::erase_if(texts_, [&](auto& kv) {
        if (kv.second.lastUsed + kKeepFrames >= frame_) return false;
        // Erasing the entry does not release the SDL texture, so it is destroyed here first.
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    std::erase_if(icons_, [&](auto& kv) {
        if (kv.second.lastUsed + kKeepFrames >= frame_) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace hf
