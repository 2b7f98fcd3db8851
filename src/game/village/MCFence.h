#pragma once
// A fence post with a rail towards each neighbour: SetFence shows exactly the rails asked for.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MCFence : public hf::Component {
public:
    hf::Ref<hf::GameObject> east;
    hf::Ref<hf::GameObject> west;
    hf::Ref<hf::GameObject> north;
    hf::Ref<hf::GameObject> south;

    void SetFence(bool eastOn, bool westOn, bool northOn, bool southOn);
};
