#pragma once
// Text and icons for the SDL front end: the UI font (DejaVu Sans Bold) at any pixel size, the
// colour icon font, textures of rendered strings and icons kept while they are in use, and the
// layout of rich-text runs (word wrap, line breaks, alignment, baselines). Characters the UI font
// lacks (emoji) are drawn from the icon font, inline and at the text's size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"

namespace hf {

class SdlText final : private TextFonts, private TextSink {
public:
    /// Needs TTF_Init to have succeeded. Missing fonts are logged once; what needs them is skipped.
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    /// Draws a Text command (pixels of the current viewport).
    void DrawText(const DrawCommand& command);
    void DrawIcon(uint32_t codepoint, const SDL_FRect& rect, Color tint);
    /// Frees textures unused for a while; call once per frame.
    void EndFrame();

    bool hasTextFont() const { return !textFontPath_.empty(); }
    /// The metrics the layout of every drawn text uses (for checks that a text fits its box).
    TextFonts& fonts() { return *this; }
    bool hasIconFont() const { return !iconFontPath_.empty(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };

    // TextFonts
    bool HasFont(int px) override { return Font(px) != nullptr; }
    float Ascent(int px) override;
    float LineSkip(int px) override;
    float Measure(const std::string& text, int px) override;
    bool HasGlyph(uint32_t codepoint, int px) override;
    bool HasIconFont() override { return iconFont_ != nullptr; }
    // TextSink
    float String(const std::string& text, int px, float x, float top, Color color, bool shadow) override;
    void Icon(uint32_t codepoint, float x, float y, float side, Color tint) override;
    void Caret(float x, float y, float width, float height, Color color) override;

    TTF_Font* Font(int px);
    Texture* TextTexture(const std::string& text, int px);
    Texture* IconTexture(uint32_t codepoint, int px);

    SDL_Renderer* renderer_;
    std::string textFontPath_, iconFontPath_;
    std::map<int, TTF_Font*> fonts_;
    TTF_Font* iconFont_ = nullptr;
    std::unordered_map<std::string, Texture> texts_;
    std::unordered_map<uint64_t, Texture> icons_;
    std::unordered_map<uint32_t, SDL_Surface*> iconGlyphs_;
    std::vector<TextLine> lines_;
    uint64_t frame_ = 0;
};

}  // namespace hf
