/*
 * Fills triangles into small frame buffers and checks the colour and depth of the pixels, then
 * checks block averaging and PNG files. Coordinates are in pixels with centres at half values, and
 * a larger depth is nearer. The tests share no state: they size and clear a buffer before filling
 * it, since the expected values are counted against that background.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/render/FrameBuffer.h"
#include "platform/render/PngFile.h"
#include "platform/render/Rasterizer.h"
#include "support/Program.h"

namespace hf::test {
namespace {

constexpr uint32_t kWhite = 0xffffffffu;

// Compares the whole packed value, alpha included, so a pixel that was blended even slightly no
// longer counts.
int CountColor(const FrameBuffer& fb, uint32_t color) {
    int n = 0;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) n += fb.At(x, y) == color;
    return n;
}

TEST(RasterizerTest, TwoTrianglesOfASquareCoverEachPixelOnceAndNothingElse) {
    FrameBuffer fb;
    fb.Resize(16, 16);
    fb.Clear(Color::White());
    // Half-transparent black: a pixel covered twice would come out darker than one covered once.
    const uint32_t half = PackColor({0, 0, 0, 0.5f});
    // The right edge runs exactly through the pixel centres at 12.5, and the test wants column 12
    // left out. Columns 2 to 11 and rows 3 to 10 remain, 80 pixels.
    RasterVertex a{2, 3, 1}, b{12.5f, 3, 1}, c{12.5f, 11, 1}, d{2, 11, 1};
    FillTriangle(fb, a, b, c, half, RasterBlend::Alpha);
    FillTriangle(fb, a, c, d, half, RasterBlend::Alpha);
    // One pixel well inside gives the reference shade. Pixels along the shared diagonal a to c
    // must match it: darker would mean both triangles drew them, white that neither did.
    const uint32_t once = fb.At(5, 5);
    EXPECT_NE(once, kWhite);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 2 && x < 12 && y >= 3 && y < 11;  // pixel centres inside the square
            EXPECT_EQ(fb.At(x, y), inside ? once : kWhite) << x << "," << y;
        }
}

TEST(RasterizerTest, NearerSurfaceWinsWhateverTheDrawingOrder) {
    for (bool nearFirst : {true, false}) {
        FrameBuffer fb;
        fb.Resize(8, 8);
        fb.Clear(Color::White());
        const uint32_t nearColor = PackColor(Color::Red()), farColor = PackColor(Color::Green());
        auto draw = [&](float depth, uint32_t color) {
            // The long side runs along x + y = 16, and the farthest pixel centre of the 8 by 8
            // buffer sums to 15, so the triangle covers the whole buffer.
            FillTriangle(fb, {0, 0, depth}, {16, 0, depth}, {0, 16, depth}, color);
        };
        if (nearFirst) {
            // With the near one first, the depth test has to reject the later triangle; in the
            // other branch the later triangle has to replace what is there.
            draw(2, nearColor);
            draw(1, farColor);
        } else {
            draw(1, farColor);
            draw(2, nearColor);
        }
        EXPECT_EQ(fb.At(1, 1), nearColor) << nearFirst;
        EXPECT_EQ(fb.DepthAt(1, 1), 2) << nearFirst;
    }
}

TEST(RasterizerTest, DegenerateAndOffScreenTrianglesDrawNothing) {
    FrameBuffer fb;
    fb.Resize(8, 8);
    fb.Clear(Color::White());
    const uint32_t red = PackColor(Color::Red());
    FillTriangle(fb, {1, 1, 1}, {5, 5, 1}, {3, 3, 1}, red);          // a line
    FillTriangle(fb, {-20, -20, 1}, {-10, -20, 1}, {-10, -5, 1}, red);  // off screen
    FillTriangle(fb, {0, 0, 1}, {NAN, 4, 1}, {4, 4, 1}, red);         // not a number
    // All 64 pixels of the 8 by 8 buffer are still untouched after the three calls.
    EXPECT_EQ(CountColor(fb, kWhite), 64);
    // One that reaches far past every edge is clipped to the buffer.
    FillTriangle(fb, {-1000, -1000, 1}, {1000, -1000, 1}, {0, 1000, 1}, red);
    EXPECT_GT(CountColor(fb, red), 30);
}

// Asked about one pixel, the coverage gives the depth the rasteriser writes there, bit for bit, and
// nothing where it writes nothing. The target is 37 wide so spans run through both the four-wide
// and the one-at-a-time loops; depths slope in both directions as perspective ones do.
TEST(RasterizerTest, CoverageOfOnePixelIsWhatFillingWrites) {
    constexpr int kW = 37, kH = 23;
    // Cases that should leave the buffer empty set drawsSome to false.
    struct Case {
        const char* name;
        RasterVertex a, b, c;
        bool drawsSome = true;
    };
    const Case cases[] = {
        {"sloped", {1.3f, 0.7f, 0.11f}, {35.2f, 4.1f, 0.023f}, {9.6f, 21.4f, 0.31f}},
        {"flat top", {0.5f, 2, 0.5f}, {30.5f, 2, 0.2f}, {16, 20, 0.9f}},
        {"flat bottom", {16, 1, 0.5f}, {2, 18.5f, 0.25f}, {36, 18.5f, 0.75f}},
        {"past every edge", {-40, -30, -3.5f}, {90, -5, -1.25f}, {-10, 60, -7}},
        {"sliver", {3, 3, 1}, {33.7f, 3.4f, 2}, {3.2f, 4.1f, 1.5f}},
        {"a line", {1, 1, 1}, {5, 5, 1}, {3, 3, 1}, false},
        {"off screen", {-20, -20, 1}, {-10, -20, 1}, {-10, -5, 1}, false},
        {"not a number", {0, 0, 1}, {NAN, 4, 1}, {4, 4, 1}, false},
    };
    for (const Case& c : cases) {
        FrameBuffer fb;
        fb.Resize(kW, kH);
        fb.Clear(Color::White());
        FillTriangle(fb, c.a, c.b, c.c, PackColor(Color::Red()));
        const TriangleCoverage coverage(c.a, c.b, c.c, kW, kH);
        int covered = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const float drawn = fb.DepthAt(x, y), asked = coverage.DepthAt(x, y);
                // Negative infinity marks a pixel without a surface. Zero could not, as one case
                // has depths down to -7 that still count as drawn.
                covered += asked > -INFINITY;
                // Comparing bytes is stricter than ==, which would let 0 and -0 pass as equal. It
                // also covers untouched pixels, where both sides must hold the same empty value.
                ASSERT_EQ(std::memcmp(&drawn, &asked, sizeof drawn), 0)
                    << c.name << " at " << x << "," << y << ": drawn " << drawn << ", asked " << asked;
            }
        }
        // Without this, a case would also pass if filling and coverage agreed on drawing nothing
        // at all.
        EXPECT_EQ(covered > 0, c.drawsSome) << c.name;
    }
}

TEST(FrameBufferTest, DownsampleAveragesBlocks) {
    FrameBuffer fb;
    fb.Resize(4, 2);
    fb.Clear(Color::Black());
    // The slanted side runs from (0,0) to (1,2). The centre (0.5, 0.5) lies to its right and is
    // filled here; (0.5, 1.5) lies to its left and is left to the second triangle.
    FillTriangle(fb, {0, 0, 1}, {1, 0, 1}, {1, 2, 1}, PackColor(Color::White()));  // one pixel of four
    FillTriangle(fb, {0, 0, 1}, {1, 2, 1}, {0, 2, 1}, PackColor(Color::White()));  // a second
    std::vector<uint32_t> out;
    fb.Downsample(2, out);
    ASSERT_EQ(out.size(), 2u);
    // Two white and two black pixels average to 510 / 4 = 127.5, which must round up.
    EXPECT_EQ(out[0] & 0xff, 128u);  // half the block is white
    EXPECT_EQ(out[1], 0xff000000u);
}

TEST(PngFileTest, WritesAndReadsBackTheSamePixels) {
    TempDir dir;
    // Different colours, one partial alpha and unequal sides make swapped channels, a lost alpha
    // or exchanged width and height show up.
    const uint32_t pixels[6] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0x80ffffffu, 0xff000000u, 0xff123456u};
    std::string error;
    ASSERT_TRUE(WritePng(dir.path() / "a.png", 3, 2, pixels, error)) << error;
    int w = 0, h = 0;
    std::vector<uint32_t> back;
    ASSERT_TRUE(ReadPng(dir.path() / "a.png", w, h, back, error)) << error;
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, std::vector<uint32_t>(pixels, pixels + 6));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png.partial"));
}

TEST(PngFileTest, FailuresNameTheFile) {
    TempDir dir;
    const uint32_t pixel = 0xffffffffu;
    std::string error;
    // The folder "missing" is not created, so the file cannot be opened for writing.
    EXPECT_FALSE(WritePng(dir.path() / "missing" / "a.png", 1, 1, &pixel, error));
    EXPECT_NE(error.find("missing/a.png"), std::string::npos) << error;
    int w, h;
    std::vector<uint32_t> out;
    std::filesystem::path notPng = dir.path() / "b.png";
    FILE* f = std::fopen(notPng.c_str(), "w");
    std::fputs("not a png", f);
    std::fclose(f);
    EXPECT_FALSE(ReadPng(notPng, w, h, out, error));
    EXPECT_NE(error.find("b.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace hf::test
