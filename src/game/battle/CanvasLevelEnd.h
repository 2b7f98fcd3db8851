#pragma once
// Animates a level-end panel when it becomes enabled: the panel grows to full height and the
// button slides up to 400, each over 0.5 s; the background pattern drifts diagonally.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hf {
class RawImage;
}

class CanvasLevelEnd : public hf::Component {
public:
    hf::Ref<hf::GameObject> panel;   ///< its local y scale is tweened to 1
    hf::Ref<hf::GameObject> button;  ///< a RectTransform: its anchored y is tweened to 400
    float scrollSpeed = 0.5f;
    hf::Ref<hf::RawImage> image;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};
