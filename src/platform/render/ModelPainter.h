#pragma once
// Draws a ModelImage into the 2D pass: its shapes as shaded polygons, far faces first.
#include "platform/render/CanvasPainter.h"

namespace hf {

class ModelImage;

void PaintModel(const ModelImage& image, const UIDrawItem& item, const PointMap& map, float unscaledTime,
                DrawList& out);

}  // namespace hf
