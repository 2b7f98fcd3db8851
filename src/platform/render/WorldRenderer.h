#pragma once
// Draws the world of the loaded scenes through a camera into a FrameBuffer, in software: every
// enabled ShapeRenderer on an active object as a flat-shaded solid (a fixed light from the upper
// left plus sky light, back faces culled, depth buffered, clipped at the near plane), a soft blob
// shadow under figure-sized shapes that cast one (one per figure: the lowest of its shapes), translucent shapes after the opaque ones, then the particles
// of every live ParticleSystem as camera-facing discs. What needs text or icons (icons on shapes,
// world-space canvases) goes to a DrawList, far to near, leaving out what solid shapes hide.
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/WorldView.h"
#include "platform/ui/UIEvents.h"

namespace hf {

class Engine;
class ShapeRenderer;

/// A world triangle as the rasteriser takes it, for a renderer elsewhere (a GPU) to draw instead.
struct WorldTriangle {
    RasterVertex a, b, c;
    uint32_t argb = 0;
    RasterBlend blend = RasterBlend::Opaque;
};

struct WorldStats {
    int shapes = 0;     ///< shapes drawn (not culled)
    int triangles = 0;  ///< triangles rasterised
    int particles = 0;
};

class WorldRenderer {
public:
    /// Direction towards the light, world space.
    Vec3 lightDirection = Vec3{-0.45f, 0.85f, -0.35f}.Normalized();
    float ambient = 0.42f;  ///< light every face gets
    float diffuse = 0.48f;  ///< added by facing the light
    float sky = 0.16f;      ///< added by facing up

    /// Draws into `target` (already sized and cleared) through `view` (sized to the target).
    /// Overlay items go to `overlay` in pixels of a target `1 / supersample` the size. `worldItems`
    /// are the draw items of world-space canvases, in canvas order.
    void Render(Engine& engine, const WorldView& view, FrameBuffer& target, int supersample,
                const std::vector<UIDrawItem>& worldItems, float unscaledTime, DrawList& overlay);

    const WorldStats& stats() const { return stats_; }

    /// When set, triangles are appended here in draw order instead of rasterised into the target
    /// (whose depth buffer then stays clear); what hides icons and world canvases is worked out
    /// from the captured triangles, with the answer the rasteriser's depth buffer would give.
    std::vector<WorldTriangle>* capture = nullptr;

private:
    struct Translucent {
        const ShapeRenderer* shape;
        float depth;
    };
    /// The pixel whose depth decides whether a solid shape hides an overlay item.
    struct Probe {
        int x = -1, y = -1;  // off the target: never hidden
        float depth = 0;     // the item's own depth value there
        float stored = 0;    // what the world left in the depth buffer there
    };
    struct OverlayItem {
        float depth;  // camera z; drawn far to near
        int order;
        int kind;     // 0 icon, 1 world canvas
        uint32_t codepoint;
        Rect rect;
        size_t first, count;  // world canvas: range of worldItems
        Probe probe;
    };

    void DrawShape(const ShapeRenderer& shape, RasterBlend blend);
    void CollectIcon(const ShapeRenderer& shape);
    void DrawShadow(const ShapeRenderer& shape);
    void DrawParticles(Engine& engine);
    void Fill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, uint32_t argb, RasterBlend blend);
    void DrawPolygon(const Vec3* cameraPoints, size_t count, uint32_t argb, RasterBlend blend);
    uint32_t Shade(Vec3 cameraNormal, Color color) const;
    Probe ProbeAt(Vec3 cameraPoint) const;
    void ProbeCaptured(size_t firstTriangle);
    void DropHidden(size_t firstTriangle);
    void CollectWorldCanvases(const std::vector<UIDrawItem>& items);
    void EmitOverlays(const std::vector<UIDrawItem>& items, float unscaledTime, DrawList& overlay);

    const WorldView* view_ = nullptr;
    FrameBuffer* target_ = nullptr;
    int supersample_ = 1;
    Vec3 lightCamera_, upCamera_;
    WorldStats stats_;
    std::vector<Vec3> cameraPoints_;
    std::vector<RasterVertex> projected_;
    std::vector<Translucent> translucent_;
    std::vector<OverlayItem> overlayItems_;
    std::vector<uint32_t> cellStart_, cellItems_;  // overlay items binned by the probe's screen cell
};

}  // namespace hf
