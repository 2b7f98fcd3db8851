#pragma once
// The label over a structure under construction: how many blocks it still needs.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class ResourceDisplay3D : public hf::Component {
public:
    hf::Ref<hf::Text> resourceText;

    void SetResourceText(int remaining);
};
