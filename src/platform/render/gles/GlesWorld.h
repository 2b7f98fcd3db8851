#pragma once
// Draws a frame's world triangles on the GPU through OpenGL ES 3 (WebGL 2 in the browser) into an
// offscreen target and reads the image back, so everything after the world (the 2D pass, the
// screenshot, the overlays) stays as it is. Needs a current context on the calling thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/SceneRenderer.h"

namespace hf {

class GlesWorld {
public:
    GlesWorld() = default;
    GlesWorld(const GlesWorld&) = delete;
    GlesWorld& operator=(const GlesWorld&) = delete;
    ~GlesWorld();

    /// Compiles the shaders; false with the reason in `error` if the context cannot run them.
    bool Init(std::string& error);
    /// Fills `image` (frame size / factor, 0xAARRGGBB, rows top to bottom). False on a GL error.
    bool Draw(const WorldFrame& frame, std::vector<uint32_t>& image);
    /// "OpenGL ES 3.0 Mesa ..." as the driver names itself.
    std::string Describe() const;
    /// Frees the GL objects (the context they were made in must be current); Init starts over.
    void Release();

private:
    struct Vertex {
        float x, y, depth;
        uint8_t rgba[4];
    };

    bool Target(int width, int height);

    unsigned program_ = 0, vao_ = 0, vbo_ = 0;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int sizeLocation_ = -1;
    int width_ = 0, height_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint8_t> pixels_;
};

}  // namespace hf
