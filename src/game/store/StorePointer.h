#pragma once
// A pointing hand towards the store on every third level (2, 5, 8, ...).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace ZarnokGame::StoreSystem {

class StorePointer : public hf::Component {
public:
    hf::Ref<hf::GameObject> hand;

    void Start() override;
};

}  // namespace ZarnokGame::StoreSystem
