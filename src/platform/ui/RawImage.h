#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace hf {

/// A texture drawn over the element's rectangle through `uvRect` (texture coordinates, so a moving
/// rectangle scrolls a repeating pattern).
class RawImage : public Graphic {
public:
    std::string texture;  ///< texture name for the renderer
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace hf
