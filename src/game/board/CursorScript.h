#pragma once
// An on-screen pointer picture (for recordings and demonstrations) that follows the pointer and
// changes picture while the button is held.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace hf {
class Image;
}

class CursorScript : public hf::Component {
public:
    /// Screen pixels from the pointer to the picture's pivot.
    static constexpr hf::Vec2 kOffset{60, 100};

    hf::Ref<hf::GameObject> cursorCanvas;
    /// The picture; its RectTransform should be anchored at the canvas's bottom-left corner.
    hf::Ref<hf::Image> cursor;
    /// Sprite names: at rest and while pressed.
    std::string defaultCursor;
    std::string onClick;

    void Update() override;
};
