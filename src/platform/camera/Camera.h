#pragma once
// The rendering camera: it sits at its object's transform and looks along the transform's forward
// (+Z), with +Y up on the screen. Perspective (vertical field of view) or orthographic (half
// height). Screen points are in pixels, bottom-left origin, y up; the aspect comes from the
// screen size: the one passed in, or `screenSize`, which the front end keeps up to date (default:
// the reference portrait phone). As a Viewport it answers the pointer's questions; Input owns its
// viewport, so hand it a CameraViewport, which asks the main camera.
//
// Camera space: x right, y up, z forward (the depth in front of the camera, world units).
// Clip space: after dividing by w, x and y lie in [-1, 1] across the view and z runs from -1 at the
// near plane to 1 at the far plane.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/Viewport.h"

namespace hf {

class Camera : public Component, public Viewport {
public:
    bool orthographic = false;
    float fieldOfView = 60;       ///< vertical, degrees, in (0, 180)
    float orthographicSize = 5;   ///< half the view's height, world units
    float nearClipPlane = 0.3f;   ///< world units, > 0
    float farClipPlane = 1000;    ///< world units, > near
    Vec2 screenSize{1125, 2436};  ///< pixels
    Color backgroundColor = Color::Rgb(0x3a6ea5);

    /// Width over height of the screen.
    float aspect() const;
    /// World to camera space (ignores the transform's scale).
    Mat4 ViewMatrix() const;
    /// Camera to clip space.
    Mat4 ProjectionMatrix() const;

    /// x and y in pixels; z the depth in front of the camera. A perspective camera gives x = y = 0
    /// for points at or behind it (z <= 0).
    Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToScreenPoint(world, screenSize); }
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screen) const override;
    /// The ray from the camera through a screen point: from the camera's position (perspective) or
    /// from the point's place on the camera plane (orthographic).
    PointerRay ScreenPointToRay(Vec2 screenPoint) const { return ScreenPointToRay(screenPoint, screenSize); }
    PointerRay ScreenPointToRay(Vec2 screenPoint, Vec2 screen) const override;
    /// The world point at depth `screenPoint.z` in front of the camera under a screen point.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;

    /// The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    float TanHalfFov() const;
    /// Camera-space direction (perspective, z = 1) or offset (orthographic, z = 0) under a screen point.
    Vec3 ScreenToCameraSpace(Vec2 screenPoint, Vec2 screen) const;
};

}  // namespace hf
