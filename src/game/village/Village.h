#pragma once
// A village: its structures in building order.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Structure;

class Village : public hf::Component {
public:
    std::vector<hf::Ref<Structure>> structures;
};
