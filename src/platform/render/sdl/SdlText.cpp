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
constexpr int kMinPx = 4, kMaxPx = 256;

template <size_t N>
std::string FirstExisting(const char* const (&paths)[N]) {
    std::error_code ec;
    for (const char* p : paths)
        if (std::filesystem::exists(p, ec)) return p;
    return {};
}

uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool IsEmojiRange(uint32_t cp) { return cp >= 0x2190 && cp != 0xFFFD; }

/// Area-averaged downscale of an ARGB8888 surface, fitted into size x size and centred.
SDL_Surface* Downscale(SDL_Surface* src, int size) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    SDL_FillRect(dst, nullptr, 0);
    const float scale = float(size) / float(std::max(src->w, src->h));
    const int dw = std::max(1, int(std::lround(float(src->w) * scale)));
    const int dh = std::max(1, int(std::lround(float(src->h) * scale)));
    const int ox = (size - dw) / 2, oy = (size - dh) / 2;
    SDL_LockSurface(src);
    const auto* sp = static_cast<const uint8_t*>(src->pixels);
    auto* dp = static_cast<uint8_t*>(dst->pixels);
    for (int y = 0; y < dh; ++y) {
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
    if (!iconFont_) {
        iconFontPath_.clear();
        Log::Info("Renderer: no icon font found (install fonts-noto-color-emoji); icons are not drawn.");
    }
}

SdlText::~SdlText() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : icons_) SDL_DestroyTexture(t.texture);
    for (auto& [cp, s] : iconGlyphs_) SDL_FreeSurface(s);
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (iconFont_) TTF_CloseFont(iconFont_);
}

TTF_Font* SdlText::Font(int px) {
    if (textFontPath_.empty()) return nullptr;
    px = std::clamp(px, kMinPx, kMaxPx);
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(textFontPath_.c_str(), px);
    if (!f) {
        Log::Info("Renderer: cannot open " + textFontPath_ + ": " + TTF_GetError() + "; texts are not drawn.");
        textFontPath_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[px] = f;
    return f;
}

SdlText::Texture* SdlText::TextTexture(const std::string& text, int px) {
    std::string key = std::to_string(px);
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
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

SdlText::Texture* SdlText::IconTexture(uint32_t codepoint, int px) {
    if (!iconFont_) return nullptr;
    // Sizes in steps, so an icon that grows in a tween reuses a few textures.
    px = std::clamp(px < 32 ? (px + 1) / 2 * 2 : (px + 3) / 4 * 4, 2, kMaxPx);
    const uint64_t key = uint64_t(codepoint) << 16 | uint64_t(px);
    auto it = icons_.find(key);
    if (it == icons_.end()) {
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
    const float side = std::min(rect.w, rect.h);
    SDL_FRect dst{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

void SdlText::Layout(const DrawCommand& c, std::vector<Line>& lines) {
    lines.clear();
    lines.emplace_back();
    const float maxWidth = c.wrap && c.rect.width > 0 ? c.rect.width + 0.5f : 1e9f;
    float trailing = 0;  // width of spaces at the end of the current line
    std::string word;

    auto lineMetrics = [](Line& line, float ascent, float height) {
        line.ascent = std::max(line.ascent, ascent);
        line.height = std::max(line.height, height);
    };
    for (const TextRun& run : *c.runs) {
        const int px = std::clamp(int(std::lround(run.size * c.pixelsPerPoint)), kMinPx, kMaxPx);
        TTF_Font* font = Font(px);
        if (!font) return;
        const Color color{run.color.r * c.tint.r, run.color.g * c.tint.g, run.color.b * c.tint.b, run.color.a * c.tint.a};
        const float ascent = float(TTF_FontAscent(font)), height = float(TTF_FontLineSkip(font));
        lineMetrics(lines.back(), ascent, height);
        auto measure = [&](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, s.c_str(), &w, &h);
            return float(w);
        };
        auto append = [&](Line& line, Piece piece) {
            line.width += piece.width;
            if (!piece.icon && !line.pieces.empty()) {
                Piece& last = line.pieces.back();
                if (!last.icon && last.px == piece.px && last.color == piece.color) {
                    last.text += piece.text;
                    last.width += piece.width;
                    return;
                }
            }
            line.pieces.push_back(std::move(piece));
        };

        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                lines.emplace_back();
                lineMetrics(lines.back(), ascent, height);
                trailing = 0;
                ++i;
                continue;
            }
            // One word and the spaces after it.
            size_t end = i;
            while (end < s.size() && s[end] != ' ' && s[end] != '\n') ++end;
            size_t gapEnd = end;
            while (gapEnd < s.size() && s[gapEnd] == ' ') ++gapEnd;
            // Split the word where the UI font lacks a character: those come from the icon font.
            std::vector<Piece> pieces;
            size_t p = i;
            word.clear();
            while (p < end) {
                size_t at = p;
                uint32_t cp = DecodeUtf8(s, p);
                const bool icon = iconFont_ && IsEmojiRange(cp) && !TTF_GlyphIsProvided32(font, cp);
                if (icon) {
                    if (!word.empty()) pieces.push_back({word, 0, px, color, measure(word)});
                    word.clear();
                    pieces.push_back({{}, cp, px, color, float(px) * 1.15f});
                    // Swallow the emoji presentation selector.
                    if (s.compare(p, 3, "\xEF\xB8\x8F") == 0) p += 3;
                } else {
                    word.append(s, at, p - at);
                }
            }
            if (!word.empty()) pieces.push_back({word, 0, px, color, measure(word)});
            float wordWidth = 0;
            for (auto& piece : pieces) wordWidth += piece.width;
            Line* line = &lines.back();
            if (!line->pieces.empty() && line->width - trailing + wordWidth > maxWidth) {
                line->width -= trailing;
                lines.emplace_back();
                line = &lines.back();
                lineMetrics(*line, ascent, height);
                trailing = 0;
            }
            for (auto& piece : pieces) {
                if (piece.icon) lineMetrics(*line, float(px) * 0.95f, float(px) * 1.2f);
                append(*line, std::move(piece));
            }
            trailing = 0;
            if (gapEnd > end) {
                std::string gap(gapEnd - end, ' ');
                float w = measure(gap);
                append(*line, {gap, 0, px, color, w});
                trailing = w;
            }
            i = gapEnd;
        }
    }
    lines.back().width -= trailing;
}

void SdlText::DrawText(const DrawCommand& c) {
    if (!c.runs || textFontPath_.empty()) return;
    Layout(c, lines_);
    float total = 0;
    for (auto& l : lines_) total += l.height;
    const int a = int(c.alignment);
    const int column = a % 3, row = a / 3;
    float y = c.rect.y + (row == 0 ? 0 : row == 1 ? (c.rect.height - total) * 0.5f : c.rect.height - total);
    float caretX = c.rect.x, caretY = y, caretH = 0;
    Color caretColor = c.runs->empty() ? c.tint : c.runs->back().color;
    if (c.caret && c.runs->empty()) {
        // An empty field: the cursor at the line's start, as tall as its base size.
        caretH = 14 * c.pixelsPerPoint * 1.2f;
        caretX = c.rect.x + (column == 0 ? 0 : column == 1 ? c.rect.width * 0.5f : c.rect.width);
        caretY = c.rect.y + (row == 0 ? 0 : row == 1 ? (c.rect.height - caretH) * 0.5f : c.rect.height - caretH);
    }
    for (const Line& line : lines_) {
        float x = c.rect.x + (column == 0 ? 0 : column == 1 ? (c.rect.width - line.width) * 0.5f : c.rect.width - line.width);
        for (const Piece& piece : line.pieces) {
            if (piece.icon) {
                const float side = float(piece.px) * 1.1f;
                DrawIcon(piece.icon, {x + (piece.width - side) / 2, y + line.ascent - side * 0.86f, side, side},
                         {1, 1, 1, piece.color.a});
                x += piece.width;
                continue;
            }
            Texture* t = TextTexture(piece.text, piece.px);
            TTF_Font* font = Font(piece.px);
            if (!t || !font) continue;
            const float top = y + line.ascent - float(TTF_FontAscent(font));
            const Color& col = piece.color;
            const float luminance = 0.3f * col.r + 0.59f * col.g + 0.11f * col.b;
            if (luminance > 0.6f && piece.px >= 10) {
                // Light text gets a soft drop shadow so it reads on any background.
                const float off = std::max(1.0f, float(piece.px) / 14.0f);
                SDL_SetTextureColorMod(t->texture, 20, 24, 40);
                SDL_SetTextureAlphaMod(t->texture, Byte(col.a * 0.35f));
                SDL_FRect shadow{x, top + off, float(t->w), float(t->h)};
                SDL_RenderCopyF(renderer_, t->texture, nullptr, &shadow);
            }
            SDL_SetTextureColorMod(t->texture, Byte(col.r), Byte(col.g), Byte(col.b));
            SDL_SetTextureAlphaMod(t->texture, Byte(col.a));
            SDL_FRect dst{x, top, float(t->w), float(t->h)};
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
            x += float(t->w);
        }
        if (c.caret && !c.runs->empty()) {
            caretX = x;
            caretY = y;
            caretH = line.height;
        }
        y += line.height;
    }
    if (c.caret && caretH > 0) {
        SDL_SetRenderDrawColor(renderer_, Byte(caretColor.r), Byte(caretColor.g), Byte(caretColor.b), Byte(caretColor.a * c.tint.a));
        SDL_FRect bar{caretX + 1, caretY + caretH * 0.12f, std::max(1.5f, caretH / 14), caretH * 0.76f};
        SDL_RenderFillRectF(renderer_, &bar);
    }
}

void SdlText::EndFrame() {
    ++frame_;
    if (frame_ % 60) return;
    constexpr uint64_t kKeepFrames = 300;
    std::erase_if(texts_, [&](auto& kv) {
        if (kv.second.lastUsed + kKeepFrames >= frame_) return false;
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
