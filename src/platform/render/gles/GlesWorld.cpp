/*
 * Turns one frame's triangles into a downsampled CPU image through an offscreen framebuffer. Init
 * must succeed first, since it builds the program and vertex layout that Draw relies on. Draw then
 * has Target fit the framebuffer to the frame, rescales depths, uploads the vertices, issues one
 * draw call per run of equal blend mode, reads the pixels back and averages them down by the
 * frame's factor. The GL object names are shared state in which zero means absent, and Release
 * returns them all to that.
 */
#include "platform/render/gles/GlesWorld.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hf {
namespace {

// Pixels in, y down; depth arrives already mapped to 0..1 (nearer is larger, as on the CPU).
// The image is drawn upside down in GL terms so that reading it back gives rows top to bottom.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 size;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
out vec4 tint;
void main() {
    gl_Position = vec4(position.x / size.x * 2.0 - 1.0, position.y / size.y * 2.0 - 1.0, position.z * 2.0 - 1.0, 1.0);
    tint = color;
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 tint;
out vec4 fragment;
void main() { fragment = tint; }
)";

// Returns the shader's name, or 0 after deleting the failed shader and putting the stage and
// driver log in `error`. The caller owns a returned shader.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled, so it is a valid string even if the driver writes no log; a longer log is
        // cut to 511 characters.
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlesWorld::~GlesWorld() { Release(); }

void GlesWorld::Release() {
    // The tests mean that an object holding no GL objects makes no GL calls here, so it can be
    // destroyed without a current context.
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    // Zeroing the names makes a second Release harmless and makes Draw refuse to run until Init
    // succeeds again.
    fbo_ = color_ = depth_ = vbo_ = vao_ = program_ = 0;
    width_ = height_ = 0;
}

bool GlesWorld::Init(std::string& error) {
    Release();
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader attached to a program is only marked for deletion, so it lives until the program
    // goes and needs no separate bookkeeping.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("shader program: ") + log;
        Release();
        return false;
    }
    sizeLocation_ = glGetUniformLocation(program_, "size");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the two attribute layouts and the buffer they read from, so Draw
    // only has to bind it. The GL_ARRAY_BUFFER binding itself is not part of that record, which is
    // why Draw binds the buffer again before uploading.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glBindVertexArray(0);
    if (glGetError() != GL_NO_ERROR) {
        error = "vertex setup failed";
        Release();
        return false;
    }
    return true;
}

std::string GlesWorld::Describe() const {
    // glGetString gives null when it fails, for instance with no current context, and a
    // std::string must not be built from null.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
}

bool GlesWorld::Target(int width, int height) {
    // Storage is reallocated only when the frame size changes; the framebuffer and renderbuffer
    // names are kept across sizes.
    if (fbo_ && width == width_ && height == height_) return true;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    width_ = width;
    height_ = height;
    return true;
}

bool GlesWorld::Draw(const WorldFrame& frame, std::vector<uint32_t>& image) {
    // An empty triangle list is still drawn and gives a plain background image; only a null one is
    // refused.
    if (!program_ || !frame.triangles || frame.width <= 0 || frame.height <= 0) return false;
    const int factor = std::max(frame.factor, 1);
    if (!Target(frame.width, frame.height)) return false;

    // Depths are 1/z or -z in no fixed range: spread this frame's over the depth buffer's.
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    // Non-finite depths stay out of the range, because a single infinity would leave no usable
    // scale for the others.
    for (const WorldTriangle& t : *frame.triangles)
        for (const RasterVertex* v : {&t.a, &t.b, &t.c})
            if (std::isfinite(v->depth)) {
                lo = std::min(lo, v->depth);
                hi = std::max(hi, v->depth);
            }
    // Maps lo to 0.001 and hi to 0.999. With depths from 0.1 to 0.5 the scale is 2.495, so 0.3
    // becomes 0.5. When all depths are equal or none is finite the scale is 0, which avoids
    // dividing by zero.
    const float scale = hi > lo ? 0.998f / (hi - lo) : 0;
    vertices_.clear();
    vertices_.reserve(frame.triangles->size() * 3);
    for (const WorldTriangle& t : *frame.triangles) {
        // Reorders 0xAARRGGBB into the byte order of the vertex attribute: 0x80FF4020 becomes 255,
        // 64, 32, 128. Outside Alpha blending the stored alpha is ignored and 255 used.
        const uint8_t rgba[4] = {uint8_t(t.argb >> 16), uint8_t(t.argb >> 8), uint8_t(t.argb),
                                 uint8_t(t.blend == RasterBlend::Alpha ? t.argb >> 24 : 255)};
        for (const RasterVertex* v : {&t.a, &t.b, &t.c}) {
            // Finite depths start at 0.001 rather than 0 so that the farthest one still passes
            // GL_GREATER against the cleared 0. A non-finite depth gets 0, the cleared value
            // itself.
            const float d = std::isfinite(v->depth) ? 0.001f + (v->depth - lo) * scale : 0;
            vertices_.push_back({v->x, v->y, d, {rgba[0], rgba[1], rgba[2], rgba[3]}});
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, frame.width, frame.height);
    // The scissor test would also crop the clear, and the depth mask below must be on because
    // glClear leaves depth untouched while it is off.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClearDepthf(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Nearer is larger, hence the clear to 0 and GREATER. At equal depth the triangle drawn first
    // stays.
    glDepthFunc(GL_GREATER);
    glUseProgram(program_);
    glUniform2f(sizeLocation_, float(frame.width), float(frame.height));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);

    // Runs of one blend mode, in the order the world was drawn: translucent faces blend over what
    // is behind them without hiding what comes later, and the image stays opaque.
    const auto& tris = *frame.triangles;
    // Triangles are never reordered, only grouped with equal neighbours. Two opaque, one Alpha and
    // one more opaque triangle make three calls, covering vertices 0 to 5, 6 to 8 and 9 to 11.
    for (size_t begin = 0; begin < tris.size();) {
        const RasterBlend blend = tris[begin].blend;
        size_t end = begin + 1;
        while (end < tris.size() && tris[end].blend == blend) ++end;
        if (blend == RasterBlend::Alpha) {
            glEnable(GL_BLEND);
            // Colour uses the source alpha, while the GL_ZERO, GL_ONE pair keeps the target's
            // alpha at the 1 it was cleared to.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glDrawArrays(GL_TRIANGLES, GLint(begin * 3), GLsizei((end - begin) * 3));
        begin = end;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);

    pixels_.resize(size_t(frame.width) * size_t(frame.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) return false;

    // Integer division drops leftover edge pixels: a width of 101 with factor 2 gives 50 columns
    // and the last source column is unused.
    const int w = frame.width / factor, h = frame.height / factor;
    image.resize(size_t(w) * size_t(h));
    // Adding half of n before dividing rounds to nearest. With factor 2, samples 10, 11, 11 and 11
    // sum to 43, and (43 + 2) / 4 gives 11 where plain division would give 10.
    const uint32_t n = uint32_t(factor * factor), half = n / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const uint8_t* p = &pixels_[(size_t(y * factor + sy) * size_t(frame.width) + size_t(x * factor)) * 4];
                for (int sx = 0; sx < factor; ++sx, p += 4) {
                    r += p[0];
                    g += p[1];
                    b += p[2];
                }
            }
            image[size_t(y) * size_t(w) + size_t(x)] =
                0xff000000u | ((r + half) / n) << 16 | ((g + half) / n) << 8 | ((b + half) / n);
        }
    return true;
}

}  // namespace hf
