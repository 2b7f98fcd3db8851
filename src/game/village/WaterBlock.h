#pragma once
// Flowing water: scrolls its surface's texture sideways, frame time x speed x 0.05 per frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RawImage.h"

class WaterBlock : public hf::Component {
public:
    hf::Ref<hf::RawImage> waterRenderer;
    float speed = 1;

    void Update() override;
};
